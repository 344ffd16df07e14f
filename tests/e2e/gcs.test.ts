import { expect, test } from '@playwright/test';

const WHITE = 'rgb(255, 255, 255)';
const SELECTED = 'linear-gradient(135deg, rgb(0, 123, 255), rgb(0, 86, 179))';

test('choosing the three responses grades the total and paints the pill from the palette', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({
      has: page.locator('.calculator-card__title', { hasText: /^GCS格拉斯哥昏迷量表$/ }),
    })
    .click();
  await expect(page).toHaveURL(/\/calc\/gcs$/);

  const form = page.locator('.gcs-calculator');
  const result = form.locator('.score-result');
  const total = result.locator('.score-result__score');
  const pill = result.locator('.score-result__level');
  const formula = result.locator('.gcs-formula');
  const badges = form.locator('.gcs-card__badge');
  const option = (caption: string, value: number) =>
    form
      .getByRole('group', { name: caption })
      .getByRole('button', { name: new RegExp(`^${value} `) });

  // On opening: a fully responsive patient, mild painted with the normal pair.
  await expect(badges).toHaveText(['4 / 4', '5 / 5', '6 / 6']);
  await expect(total).toHaveText('15');
  await expect(total).toHaveCSS('font-size', '72px');
  await expect(total).toHaveCSS('font-weight', '800');
  await expect(total).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(51, 51, 51), rgb(102, 102, 102))',
  );
  await expect(result.locator('.score-result__caption')).toHaveText('总分 (3-15)');
  await expect(pill).toHaveText('轻度/清醒');
  await expect(pill).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(pill).toHaveCSS('color', 'rgb(22, 101, 52)');
  await expect(formula).toHaveText('E4 + V5 + M6 = 15');
  await expect(formula).toHaveCSS('background-color', 'rgb(245, 245, 245)');
  await expect(formula).toHaveCSS('font-family', /monospace/);
  await expect(result.locator('.score-result__reference')).toHaveText(
    '参考：Teasdale G, Jennett B. Lancet. 1974',
  );

  const eye = option('眼睁开 (E)', 2);
  await eye.click();
  await option('言语反应 (V)', 3).click();
  await option('运动反应 (M)', 4).click();
  await expect(badges).toHaveText(['2 / 4', '3 / 5', '4 / 6']);
  await expect(total).toHaveText('9');
  await expect(pill).toHaveText('中等昏迷');
  await expect(pill).toHaveCSS('background-color', 'rgb(255, 237, 213)');
  await expect(pill).toHaveCSS('color', 'rgb(194, 65, 12)');
  await expect(result.locator('.score-result__interpretation')).toHaveText(
    '中度意识障碍，需密切监测和积极治疗',
  );
  await expect(formula).toHaveText('E2 + V3 + M4 = 9');

  // The chosen button takes the blue gradient, white text and a white bar; the others stay white.
  await expect(eye).toHaveAttribute('aria-pressed', 'true');
  await expect(eye).toHaveCSS('background-image', SELECTED);
  await expect(eye).toHaveCSS('color', WHITE);
  await expect(eye.locator('.gcs-options__bar')).toHaveCSS('background-color', WHITE);
  await expect(option('眼睁开 (E)', 4)).toHaveCSS('background-image', 'none');
  await expect(option('眼睁开 (E)', 4).locator('.gcs-options__bar')).toHaveCSS(
    'background-color',
    'rgb(0, 123, 255)',
  );

  // The verbal 3 bar fills 60 % of its button inside the border, along its bottom edge.
  const { share, gapBelow } = await option('言语反应 (V)', 3).evaluate((button) => {
    const bar = button.querySelector('.gcs-options__bar')!.getBoundingClientRect();
    const box = button.getBoundingClientRect();
    const border = getComputedStyle(button);
    const inner =
      box.width - parseFloat(border.borderLeftWidth) - parseFloat(border.borderRightWidth);
    const innerBottom = box.bottom - parseFloat(border.borderBottomWidth);
    return { share: bar.width / inner, gapBelow: innerBottom - bar.bottom };
  });
  expect(share).toBeCloseTo(0.6, 3);
  expect(gapBelow).toBeCloseTo(0, 1);

  await option('言语反应 (V)', 2).click();
  await expect(total).toHaveText('8');
  await expect(pill).toHaveText('严重昏迷');
  await expect(pill).toHaveCSS('background-color', 'rgb(254, 226, 226)');
  await expect(pill).toHaveCSS('color', 'rgb(185, 28, 28)');
});

test('option buttons take as many columns of at least 140 px as fit', async ({ page }) => {
  await page.goto('/calc/gcs');
  const columns = () =>
    page
      .locator('.gcs-options')
      .first()
      .evaluate((grid) => getComputedStyle(grid).gridTemplateColumns.split(' ').map(parseFloat));

  for (const width of await columns()) expect(width).toBeGreaterThanOrEqual(140);
  const wide = (await columns()).length;
  await page.setViewportSize({ width: 360, height: 600 });
  await expect.poll(async () => (await columns()).length).toBeLessThan(wide);
  for (const width of await columns()) expect(width).toBeGreaterThanOrEqual(140);
});
