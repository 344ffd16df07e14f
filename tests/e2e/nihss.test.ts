import { expect, test, type Locator, type Page } from '@playwright/test';

const BLUE = 'rgb(25, 118, 210)';
const GREY = 'rgb(153, 153, 153)';
const WHITE = 'rgb(255, 255, 255)';
const OPEN_HEADER = 'rgb(227, 242, 253)';
const CLOSED_HEADER = 'rgb(248, 249, 250)';
const CHOSEN = 'linear-gradient(135deg, rgb(25, 118, 210), rgb(21, 101, 192))';

/** The palette pairs, background then text. */
const NORMAL = ['rgb(220, 252, 231)', 'rgb(22, 101, 52)'];
const MODERATE = ['rgb(255, 237, 213)', 'rgb(194, 65, 12)'];
const SEVERE = ['rgb(254, 226, 226)', 'rgb(185, 28, 28)'];
const CRITICAL = ['rgb(254, 202, 202)', 'rgb(153, 27, 27)'];

async function expectPair(locator: Locator, [background, text]: string[]) {
  await expect(locator).toHaveCSS('background-color', background);
  await expect(locator).toHaveCSS('color', text);
}

function nihssForm(page: Page) {
  const form = page.locator('.nihss-calculator');
  const section = (title: string) =>
    form.locator('.collapsible').filter({
      has: page.locator('.nihss-item__name', { hasText: new RegExp(`^${title}$`) }),
    });
  const option = (title: string, value: number) =>
    section(title).locator('.nihss-option').nth(value);
  const result = form.locator('.score-result');
  return { form, section, option, result };
}

test('a stroke examination totals its items, grades them and paints each level', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({
      has: page.locator('.calculator-card__title', {
        hasText: /^NIHSS美国国立卫生研究院卒中量表$/,
      }),
    })
    .click();
  await expect(page).toHaveURL(/\/calc\/nihss$/);

  const { form, section, option, result } = nihssForm(page);
  const total = result.locator('.score-result__score');
  const severity = result.locator('.score-result__level');
  const tiles = result.locator('.nihss-breakdown__value');
  const arm = section('左侧上肢');
  const armScore = arm.locator('.collapsible__badge');

  // On opening: every item on A, no deficit.
  await expect(form.locator('.collapsible')).toHaveCount(15);
  await expect(form).toHaveCSS('max-width', '800px');
  await expect(form.locator('.nihss-intro')).toHaveCSS('background-color', OPEN_HEADER);
  await expect(total).toHaveText('0');
  await expect(total).toHaveCSS('font-size', '72px');
  await expect(total).toHaveCSS('font-weight', '800');
  await expect(total).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(25, 118, 210), rgb(13, 71, 161))',
  );
  await expect(severity).toHaveText('无神经功能缺损');
  await expectPair(severity, NORMAL);
  await expect(armScore).toHaveText('0/4');
  await expect(armScore).toHaveCSS('color', GREY);
  await expect(arm.locator('.collapsible__header')).toHaveCSS('background-color', OPEN_HEADER);
  await expect(option('左侧上肢', 0)).toHaveCSS('background-image', CHOSEN);
  await expect(option('左侧上肢', 0).locator('.nihss-option__key')).toHaveText('A');
  await expect(result.locator('.score-result__reference')).toHaveText(
    '参考：Brott T, et al. Stroke 1989',
  );

  // Drowsy, left arm without movement, left leg falling fast, partial facial palsy, mild aphasia.
  await option('1. 意识水平', 1).click();
  await option('左侧上肢', 3).click();
  await option('左侧下肢', 2).click();
  await option('6. 面瘫', 2).click();
  await option('13. 最佳语言', 1).click();
  await expect(total).toHaveText('9');
  await expect(severity).toHaveText('中度卒中');
  await expectPair(severity, MODERATE);
  await expect(tiles).toHaveText(['1', '0', '5', '0', '1']);
  await expect(armScore).toHaveText('3/4');
  await expect(armScore).toHaveCSS('color', BLUE);
  await expect(option('左侧上肢', 3)).toHaveCSS('background-image', CHOSEN);
  await expect(option('左侧上肢', 3)).toHaveCSS('color', WHITE);
  await expect(option('左侧上肢', 0)).toHaveCSS('background-image', 'none');
  await expect(option('左侧上肢', 0).locator('.nihss-option__key')).toHaveCSS('color', BLUE);
  await expect(option('左侧上肢', 0).locator('.nihss-option__key')).toHaveCSS('font-size', '20px');

  // A collapsed section keeps its score, in its header and in the total.
  const header = arm.locator('.collapsible__header');
  await header.click();
  await expect(option('左侧上肢', 3)).toBeHidden();
  await expect(header).toHaveCSS('background-color', CLOSED_HEADER);
  await expect(arm.locator('.collapsible__arrow')).toHaveText('▼');
  await expect(armScore).toHaveText('3/4');
  await expect(armScore).toHaveCSS('color', BLUE);

  // Amputation or fusion of the right leg counts 4: 16 is moderate-severe, in the severe pair.
  await option('右侧下肢', 4).click();
  await option('4. 眼球运动', 2).click();
  await option('5. 视野', 1).click();
  await expect(total).toHaveText('16');
  await expect(severity).toHaveText('中重度卒中');
  await expectPair(severity, SEVERE);
  await expect(tiles).toHaveText(['1', '0', '9', '0', '1']);

  // 21 is severe, which this form paints in the critical pair, as its guide chip.
  await option('12. 感觉', 2).click();
  await option('11. 肢体共济失调', 2).click();
  await option('14. 构音障碍', 1).click();
  await expect(total).toHaveText('21');
  await expect(severity).toHaveText('重度卒中');
  await expectPair(severity, CRITICAL);
  const chips = result.locator('.guide-severity');
  await expectPair(chips.nth(3), SEVERE);
  await expectPair(chips.nth(4), CRITICAL);

  await header.click();
  await expect(option('左侧上肢', 3)).toHaveCSS('background-image', CHOSEN);
});

test('the limb pairs stand side by side, and stack with the tiles in two columns at 600 px', async ({
  page,
}) => {
  await page.goto('/calc/nihss');
  const { section, result } = nihssForm(page);
  const box = async (title: string) => (await section(title).boundingBox())!;
  const tileColumns = () =>
    result
      .locator('.nihss-breakdown__tiles')
      .evaluate((grid) => getComputedStyle(grid).gridTemplateColumns.split(' ').length);

  let [left, right] = [await box('左侧上肢'), await box('右侧上肢')];
  expect(right.y).toBeCloseTo(left.y, 0);
  expect(right.x).toBeGreaterThan(left.x + left.width);
  expect(await tileColumns()).toBe(3);

  await page.setViewportSize({ width: 600, height: 600 });
  await expect(result.locator('.score-result__score')).toHaveCSS('font-size', '56px');
  [left, right] = [await box('左侧上肢'), await box('右侧上肢')];
  expect(right.x).toBeCloseTo(left.x, 0);
  expect(right.y).toBeGreaterThan(left.y + left.height);
  expect(await tileColumns()).toBe(2);
});
