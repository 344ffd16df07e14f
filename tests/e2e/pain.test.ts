import { expect, test } from '@playwright/test';

const BLUE = 'rgb(25, 118, 210)';
const WHITE = 'rgb(255, 255, 255)';
const DARK = 'rgb(51, 51, 51)';

test('a rating carries from NRS to VAS, VRS and FLACC keep their choices, only FLACC reads "/ 10"', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^疼痛评分工具$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/pain$/);

  const form = page.locator('.pain-calculator');
  const result = form.locator('.score-result');
  const score = result.locator('.score-result__score');
  const max = result.locator('.score-result__suffix');
  const level = result.locator('.score-result__level');
  const advice = result.locator('.score-result__advice');
  const slider = form.getByRole('slider');
  const scaleButton = (name: string) => form.getByRole('button', { name, exact: true });

  // On opening: NRS at 0, a white card with the gradient digits and a plain dark level.
  await expect(scaleButton('NRS')).toHaveCSS('background-color', BLUE);
  await expect(scaleButton('NRS')).toHaveCSS('color', WHITE);
  await expect(scaleButton('VAS')).toHaveCSS('background-color', WHITE);
  const widths = await form
    .locator('.pain-scales__btn')
    .evaluateAll((buttons) => buttons.map((button) => button.getBoundingClientRect().width));
  expect(new Set(widths.map(Math.round)).size).toBe(1);
  await expect(form.locator('.pain-card__caption')).toHaveText('NRS数字疼痛评分');
  await expect(form.locator('.pain-card__caption')).toHaveCSS('text-align', 'center');
  await expect(result).toHaveCSS('background-color', WHITE);
  await expect(result).toHaveCSS('background-image', 'none');
  await expect(score).toHaveText('0');
  await expect(score).toHaveCSS('font-size', '56px');
  await expect(score).toHaveCSS('font-weight', '800');
  await expect(score).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(25, 118, 210), rgb(13, 71, 161))',
  );
  await expect(max).toHaveCount(0);
  await expect(level).toHaveText('无痛');
  await expect(level).toHaveCSS('color', DARK);
  await expect(level).toHaveCSS('background-color', 'rgba(0, 0, 0, 0)');
  await expect(advice).toHaveCSS('background-color', 'rgb(255, 243, 224)');
  await expect(advice.locator('.score-result__advice-caption')).toHaveText('处理建议');
  await expect(advice.locator('.score-result__advice-caption')).toHaveCSS(
    'color',
    'rgb(230, 81, 0)',
  );
  await expect(result.locator('.score-result__reference')).toHaveText(
    '参考：疼痛评估量表 - NRS/VAS/VRS/FLACC',
  );

  // The slider moves in whole steps from the keyboard; its value shows in large blue digits.
  await slider.focus();
  for (let step = 0; step < 4; step += 1) await page.keyboard.press('ArrowRight');
  await expect(form.locator('.pain-rating__value')).toHaveText('4');
  await expect(form.locator('.pain-rating__value')).toHaveCSS('color', BLUE);
  await expect(score).toHaveText('4');
  await expect(level).toHaveText('中度痛');

  // The same 4 under VAS is mild.
  await scaleButton('VAS').click();
  await expect(form.locator('.pain-card__caption')).toHaveText('VAS视觉模拟评分');
  await expect(slider).toHaveValue('4');
  await expect(score).toHaveText('4');
  await expect(level).toHaveText('轻度痛');
  await expect(advice.locator('.score-result__advice-text')).toHaveText('观察或非阿片类');

  await scaleButton('VRS').click();
  const moderate = form.getByRole('button', { name: '2级 — 中度痛' });
  await moderate.click();
  await expect(moderate).toHaveCSS('background-color', 'rgb(227, 242, 253)');
  await expect(moderate).toHaveCSS('border-top-color', BLUE);
  await expect(moderate).toHaveCSS('color', BLUE);
  await expect(moderate).toHaveCSS('font-weight', '700');
  await expect(score).toHaveText('2');
  await expect(max).toHaveCount(0);
  await expect(advice.locator('.score-result__advice-text')).toHaveText('影响注意力，需止痛');

  await scaleButton('FLACC').click();
  const option = (row: string, points: string) =>
    form.getByRole('group', { name: row }).getByRole('button', { name: points, exact: true });
  for (const row of ['Face 表情', 'Leg 腿部', 'Activity 活动', 'Cry 哭闹', 'Consolability 安慰']) {
    await option(row, '2').click();
  }
  await expect(option('Cry 哭闹', '2')).toHaveCSS('background-color', BLUE);
  await expect(option('Cry 哭闹', '2')).toHaveCSS('color', WHITE);
  await expect(option('Cry 哭闹', '0')).toHaveCSS('background-color', WHITE);
  const { width, height } = (await option('Cry 哭闹', '1').boundingBox())!;
  expect(width).toBe(height);
  await expect(score).toHaveText('10');
  await expect(max).toHaveText('/ 10');
  await expect(max).toHaveCSS('color', 'rgb(153, 153, 153)');
  await expect(level).toHaveText('重度痛');
  await expect(advice.locator('.score-result__advice-text')).toHaveText('立即止痛处理');

  // Back to NRS and VRS: what was entered there is still there.
  await scaleButton('NRS').click();
  await expect(slider).toHaveValue('4');
  await expect(level).toHaveText('中度痛');
  await scaleButton('VRS').click();
  await expect(moderate).toHaveAttribute('aria-pressed', 'true');
  await scaleButton('FLACC').click();
  await expect(score).toHaveText('10');
});
