import { expect, test } from '@playwright/test';

const BLUE = 'rgb(25, 118, 210)';
const WHITE = 'rgb(255, 255, 255)';

test('ticked items and chosen buttons give the score card, its pill painted by level', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^Morse跌倒评估$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/morse$/);

  const form = page.locator('.morse-calculator');
  const result = form.locator('.score-result');
  const score = result.locator('.score-result__score');
  const pill = result.locator('.score-result__level');
  const advice = result.locator('.score-result__advice');
  const row = (caption: string) => form.getByRole('group', { name: caption });

  // On opening: 0 points, low risk on the normal pair.
  await expect(score).toHaveText('0');
  await expect(score).toHaveCSS('font-size', '64px');
  await expect(score).toHaveCSS('font-weight', '800');
  await expect(score).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(25, 118, 210), rgb(13, 71, 161))',
  );
  await expect(result.locator('.score-result__suffix')).toHaveText('分');
  await expect(result).toHaveCSS('background-color', WHITE);
  await expect(result).toHaveCSS('text-align', 'center');
  await expect(pill).toHaveText('低风险');
  await expect(pill).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(pill).toHaveCSS('color', 'rgb(22, 101, 52)');
  await expect(advice).toHaveCSS('background-color', 'rgb(255, 243, 224)');
  await expect(advice.locator('.score-result__advice-caption')).toHaveText('预防措施');
  await expect(advice.locator('.score-result__advice-caption')).toHaveCSS(
    'color',
    'rgb(230, 81, 0)',
  );
  await expect(advice.locator('.score-result__advice-text')).toHaveText('标准预防措施');
  await expect(result.locator('.score-result__reference')).toHaveText(
    '参考：Morse Fall Scale (Morse et al., 1989)',
  );

  // The checkboxes are 18 px squares in the form's blue.
  const fall = form.getByRole('checkbox', { name: '1. 跌倒史（近3个月）(+25)' });
  await expect(fall).toHaveCSS('width', '18px');
  await expect(fall).toHaveCSS('height', '18px');
  await expect(fall).toHaveCSS('accent-color', BLUE);

  // Each row's buttons share its width; the chosen one is filled blue with white text.
  for (const [caption, count] of [
    ['3. 辅助行走工具', 3],
    ['5. 步态', 3],
    ['6. 精神状态', 2],
  ] as const) {
    const widths = await row(caption)
      .getByRole('button')
      .evaluateAll((buttons) => buttons.map((button) => button.getBoundingClientRect().width));
    expect(widths).toHaveLength(count);
    for (const width of widths) expect(width).toBeCloseTo(widths[0], 0);
  }
  const none = row('3. 辅助行走工具').getByRole('button', { name: '不需要/卧床 (+0)' });
  const furniture = row('3. 辅助行走工具').getByRole('button', { name: '扶靠家具 (+30)' });
  await expect(none).toHaveCSS('background-color', BLUE);
  await expect(none).toHaveCSS('color', WHITE);
  await expect(furniture).toHaveCSS('background-color', WHITE);

  // A fall alone: 25, the lowest moderate score, painted with the mild pair.
  await form.getByText('1. 跌倒史（近3个月）(+25)').click();
  await expect(fall).toBeChecked();
  await expect(score).toHaveText('25');
  await expect(pill).toHaveText('中风险');
  await expect(pill).toHaveCSS('background-color', 'rgb(236, 252, 203)');
  await expect(pill).toHaveCSS('color', 'rgb(77, 124, 15)');
  await expect(advice.locator('.score-result__advice-text')).toHaveText('高危预防措施');

  // Support on furniture as well: 55, high risk on the severe pair.
  await furniture.click();
  await expect(furniture).toHaveCSS('background-color', BLUE);
  await expect(none).toHaveCSS('background-color', WHITE);
  await expect(score).toHaveText('55');
  await expect(pill).toHaveText('高风险');
  await expect(pill).toHaveCSS('background-color', 'rgb(254, 226, 226)');
  await expect(pill).toHaveCSS('color', 'rgb(185, 28, 28)');
  await expect(advice.locator('.score-result__advice-text')).toHaveText('高危预防措施+特殊干预');

  // Back to no walking aid takes the 30 points away at once.
  await none.click();
  await expect(score).toHaveText('25');
  await expect(pill).toHaveText('中风险');
});
