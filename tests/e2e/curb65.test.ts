import { expect, test } from '@playwright/test';

test('the card shows once all five values are in range, and goes without a message when one is not', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^CURB-65评分$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/curb65$/);

  const form = page.locator('.curb65-calculator');
  const result = form.locator('.score-result');
  const score = result.locator('.score-result__score');
  const badge = result.locator('.score-result__level');
  const urea = form.getByPlaceholder('≤7 mmol/L 为0分，>7为1分');
  const rate = form.getByPlaceholder('<30 为0分，≥30 为1分');
  const systolic = form.getByPlaceholder('收缩压 mmHg');
  const diastolic = form.getByPlaceholder('舒张压 mmHg');
  const age = form.getByPlaceholder('<65岁 为0分，≥65岁 为1分');

  await expect(result).toHaveCount(0);
  await urea.fill('5');
  await rate.fill('18');
  await systolic.fill('120');
  await diastolic.fill('80');
  await expect(result).toHaveCount(0);

  await age.fill('64.9');
  await expect(score).toHaveText('0');
  await expect(score).toHaveCSS('font-size', '64px');
  await expect(score).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(25, 118, 210), rgb(13, 71, 161))',
  );
  await expect(result.locator('.score-result__suffix')).toHaveText('/ 5');
  await expect(badge).toHaveText('低危');
  await expect(badge).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(badge).toHaveCSS('color', 'rgb(22, 101, 52)');
  await expect(result.locator('.score-result__fact')).toHaveText('30天死亡率0.6-2.7%');
  await expect(result.locator('.score-result__reference')).toHaveText(
    '参考：CURB-65 Score - Lim et al., Thorax 2003',
  );

  // Both pressures stand on one line, each half the width left by the "/".
  const [systolicBox, diastolicBox] = [await systolic.boundingBox(), await diastolic.boundingBox()];
  expect(systolicBox?.y).toBe(diastolicBox?.y);
  expect(systolicBox?.width).toBe(diastolicBox?.width);
  await systolic.focus();
  await expect(systolic).toHaveCSS('border-top-color', 'rgb(25, 118, 210)');
  await expect(systolic).toHaveCSS('font-size', '16px');

  // A click on the text ticks the box.
  await form.getByText('有新出现的意识模糊/定向障碍 (+1)').click();
  await expect(page.locator('#confusion')).toBeChecked();
  await expect(page.locator('#confusion')).toHaveCSS('accent-color', 'rgb(25, 118, 210)');
  await urea.fill('-2');
  await expect(score).toHaveText('1');
  await urea.fill('7.1');
  await expect(score).toHaveText('2');
  await expect(badge).toHaveText('中危');
  await expect(badge).toHaveCSS('background-color', 'rgb(236, 252, 203)');
  await expect(badge).toHaveCSS('color', 'rgb(77, 124, 15)');
  await age.fill('65');
  await expect(score).toHaveText('3');
  await expect(badge).toHaveText('高危');
  await expect(badge).toHaveCSS('background-color', 'rgb(255, 237, 213)');
  await expect(badge).toHaveCSS('color', 'rgb(194, 65, 12)');
  await systolic.fill('80');
  await diastolic.fill('50');
  await expect(score).toHaveText('4');
  await expect(badge).toHaveText('极高危');
  await expect(badge).toHaveCSS('background-color', 'rgb(254, 226, 226)');
  await expect(badge).toHaveCSS('color', 'rgb(185, 28, 28)');
  const advice = result.locator('.score-result__advice');
  await expect(advice).toHaveCSS('background-color', 'rgb(255, 243, 224)');
  await expect(advice.locator('.score-result__advice-caption')).toHaveText('住院决策建议');
  await expect(advice.locator('.score-result__advice-caption')).toHaveCSS(
    'color',
    'rgb(230, 81, 0)',
  );
  await expect(advice.locator('.score-result__advice-text')).toHaveText('需住院治疗，建议ICU监护');

  await rate.fill('101');
  await expect(result).toHaveCount(0);
  await expect(rate).toHaveValue('101');
  await expect(form.locator('.error-text')).toHaveCount(0);
  // Still focused, the field keeps its blue border rather than the red of a range message.
  await expect(rate).toHaveCSS('border-top-color', 'rgb(25, 118, 210)');
  await rate.fill('30');
  await expect(score).toHaveText('5');
  await age.fill('121');
  await expect(result).toHaveCount(0);
  await age.fill('-0.5');
  await expect(score).toHaveText('4');
});
