import { expect, test } from '@playwright/test';

test('four vital signs and AVPU give the score card, coloured by alert level', async ({ page }) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^MEWS评分$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/mews$/);

  const form = page.locator('.mews-calculator');
  const result = form.locator('.score-result');
  const score = result.locator('.score-result__score');
  const pill = result.locator('.score-result__level');
  const avpu = (name: string) => form.getByRole('button', { name });

  await expect(result).toHaveCount(0);
  await page.locator('#mews-systolicBP').fill('120');
  await page.locator('#mews-heartRate').fill('80');
  await page.locator('#mews-respiratoryRate').fill('12');
  await expect(result).toHaveCount(0);
  await page.locator('#mews-temperature').fill('37');

  await expect(score).toHaveText('0');
  await expect(score).toHaveCSS('font-size', '56px');
  await expect(score).toHaveCSS('font-weight', '800');
  await expect(score).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(25, 118, 210), rgb(13, 71, 161))',
  );
  await expect(result).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  await expect(pill).toHaveText('正常');
  await expect(pill).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(pill).toHaveCSS('color', 'rgb(22, 101, 52)');
  const advice = result.locator('.score-result__advice');
  await expect(advice).toHaveCSS('background-color', 'rgb(255, 243, 224)');
  await expect(advice.locator('.score-result__advice-caption')).toHaveText('处理建议');
  await expect(advice.locator('.score-result__advice-caption')).toHaveCSS(
    'color',
    'rgb(230, 81, 0)',
  );
  await expect(result.locator('.score-result__reference')).toHaveText(
    '参考：MEWS - Subbe et al., 2001',
  );

  // The four AVPU buttons share the row equally; the chosen one is filled blue.
  const widths = await form
    .locator('.option-btn')
    .evaluateAll((buttons) => buttons.map((button) => button.getBoundingClientRect().width));
  expect(widths).toHaveLength(4);
  for (const width of widths) expect(width).toBeCloseTo(widths[0], 0);
  await expect(avpu('A 清醒')).toHaveCSS('background-color', 'rgb(25, 118, 210)');
  await expect(avpu('A 清醒')).toHaveCSS('color', 'rgb(255, 255, 255)');

  await avpu('U 无反应').click();
  await expect(avpu('U 无反应')).toHaveCSS('background-color', 'rgb(25, 118, 210)');
  await expect(avpu('A 清醒')).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  await expect(score).toHaveText('3');
  await expect(pill).toHaveText('警惕');
  await expect(pill).toHaveCSS('background-color', 'rgb(236, 252, 203)');
  await expect(pill).toHaveCSS('color', 'rgb(77, 124, 15)');

  // 35.95 °C is below 36: 2 points.
  await page.locator('#mews-temperature').fill('35.95');
  await expect(score).toHaveText('5');
  await expect(pill).toHaveText('危险');
  await expect(pill).toHaveCSS('background-color', 'rgb(255, 237, 213)');
  await expect(pill).toHaveCSS('color', 'rgb(194, 65, 12)');

  // A systolic pressure of 0 is scored, with no message.
  await page.locator('#mews-systolicBP').fill('0');
  await expect(score).toHaveText('8');
  await expect(pill).toHaveText('极度危险');
  await expect(pill).toHaveCSS('background-color', 'rgb(254, 226, 226)');
  await expect(pill).toHaveCSS('color', 'rgb(185, 28, 28)');
  await expect(result.locator('.score-result__advice-text')).toHaveText('紧急处理，考虑ICU');
  await expect(form.locator('.error-text')).toHaveCount(0);

  await page.locator('#mews-heartRate').fill('');
  await expect(result).toHaveCount(0);
});
