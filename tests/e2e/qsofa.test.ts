import { expect, test } from '@playwright/test';

test('the screen opens on normal signs, and two signs give the high-risk card', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^qSOFA评分$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/qsofa$/);

  const form = page.locator('.qsofa-calculator');
  const result = form.locator('.score-result');
  const score = result.locator('.score-result__score');
  const pill = result.locator('.score-result__level');
  const rate = form.getByRole('spinbutton', { name: '呼吸频率（次/分）' });
  const pressure = form.getByRole('spinbutton', { name: '收缩压（mmHg）' });
  const option = (name: string) => form.locator('.radio-option', { hasText: name });

  await expect(rate).toHaveValue('20');
  await expect(pressure).toHaveValue('120');
  await expect(score).toHaveText('0');
  await expect(score).toHaveCSS('font-size', '64px');
  await expect(score).toHaveCSS('font-weight', '800');
  await expect(score).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(25, 118, 210), rgb(13, 71, 161))',
  );
  await expect(result.locator('.score-result__suffix')).toHaveText('/ 3');
  await expect(result).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  await expect(pill).toHaveText('低风险');
  await expect(pill).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(pill).toHaveCSS('color', 'rgb(22, 101, 52)');
  await expect(result.locator('.score-result__fact')).toHaveText('院内死亡率约3%');
  await expect(result.locator('.score-result__reference')).toHaveText(
    '参考：Seymour et al., JAMA 2016 (Sepsis-3)',
  );
  await expect(option('> 100 mmHg')).toHaveCSS('background-color', 'rgb(227, 242, 253)');
  await expect(option('> 100 mmHg')).toHaveCSS('border-top-color', 'rgb(24, 144, 255)');
  await expect(option('≤ 100 mmHg (+1)')).toHaveCSS('background-color', 'rgb(248, 249, 250)');

  // A typed 70 is replaced by the band's own value.
  await pressure.fill('70');
  await expect(form.getByRole('radio', { name: '≤ 100 mmHg (+1)' })).toBeChecked();
  await form.getByText('> 100 mmHg').click();
  await expect(pressure).toHaveValue('120');

  await form.getByText('GCS < 15（意识改变）(+1)').click();
  await form.getByText('≤ 100 mmHg (+1)').click();
  await expect(pressure).toHaveValue('100');
  await expect(score).toHaveText('2');
  await expect(pill).toHaveText('高风险');
  await expect(pill).toHaveCSS('background-color', 'rgb(254, 226, 226)');
  await expect(pill).toHaveCSS('color', 'rgb(185, 28, 28)');
  await expect(result.locator('.score-result__fact-value')).toHaveText('10-20%');
  const advice = result.locator('.score-result__advice');
  await expect(advice).toHaveCSS('background-color', 'rgb(255, 243, 224)');
  await expect(advice.locator('.score-result__advice-caption')).toHaveText('临床建议');
  await expect(advice.locator('.score-result__advice-caption')).toHaveCSS(
    'color',
    'rgb(230, 81, 0)',
  );
  await expect(advice.locator('.score-result__advice-text')).toHaveText(
    '怀疑脓毒症，立即评估SOFA评分，考虑收入ICU',
  );

  await rate.fill('22');
  await expect(score).toHaveText('3');

  // Out of range: the message, a red border, and no card.
  await rate.fill('101');
  await expect(form.getByText('呼吸频率需在0-100次/分')).toBeVisible();
  await expect(rate).toHaveCSS('border-top-color', 'rgb(255, 77, 79)');
  await expect(result).toHaveCount(0);
  await rate.fill('');
  await expect(form.locator('.error-text')).toHaveCount(0);
  await expect(form.getByRole('radio', { name: '< 22 次/分' })).not.toBeChecked();
  await expect(form.getByRole('radio', { name: '≥ 22 次/分 (+1)' })).not.toBeChecked();
});

test('band choices stack on a narrow window and stand in a row from 480 px', async ({ page }) => {
  await page.goto('/calc/qsofa');
  const choices = page.locator('.qsofa-calculator .radio-options').first();
  const score = page.locator('.qsofa-calculator .score-result__score');

  await expect(choices).toHaveCSS('flex-direction', 'row');
  await expect(choices).toHaveCSS('flex-wrap', 'wrap');
  await page.setViewportSize({ width: 480, height: 600 });
  await expect(choices).toHaveCSS('flex-direction', 'row');
  await expect(score).toHaveCSS('font-size', '64px');
  await page.setViewportSize({ width: 479, height: 600 });
  await expect(choices).toHaveCSS('flex-direction', 'column');
  await expect(score).toHaveCSS('font-size', '48px');
});
