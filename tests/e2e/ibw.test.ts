import { expect, test } from '@playwright/test';

test('计算 shows both weights and the index, and the result stays until the next 计算', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^理想体重计算$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/ibw$/);
  const form = page.locator('.ibw-calculator');
  const result = form.locator('.result-section');
  const index = result.locator('.bmi-value');
  const weights = result.locator('.weight-card__value');
  const sex = (name: string) => form.locator('.gender-toggle').getByRole('button', { name });
  const calculate = form.getByRole('button', { name: '计算' });

  await expect(sex('男')).toHaveCSS('background-color', 'rgb(25, 118, 210)');
  await expect(calculate).toHaveCSS('background-color', 'rgb(25, 118, 210)');
  await form.getByLabel('身高 (cm)').fill('170');
  await form.getByLabel('体重 (kg)').fill('69.3');
  await expect(result).toHaveCount(0);
  await calculate.click();

  // An index of 23.98 shows as 24 in the orange of 超重 while its class is 正常.
  await expect(index).toHaveText('24');
  await expect(index).toHaveCSS('color', 'rgb(255, 152, 0)');
  await expect(index).toHaveCSS('font-size', '56px');
  await expect(result.locator('.bmi-category')).toHaveText('正常');
  await expect(weights).toHaveText(['66 kg', '67.3 kg']);
  await expect(result.locator('.weight-card.adjusted')).toHaveCSS(
    'border-top-color',
    'rgb(25, 118, 210)',
  );
  await expect(result).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(102, 126, 234), rgb(118, 75, 162))',
  );

  await sex('女').click();
  await form.getByLabel('体重 (kg)').fill('80');
  await form.getByLabel('身高 (cm)').fill('160');
  await expect(index).toHaveText('24');
  await calculate.click();
  await expect(index).toHaveText('31.2');
  await expect(index).toHaveCSS('color', 'rgb(244, 67, 54)');
  await expect(weights).toHaveText(['52.4 kg', '63.4 kg']);

  // Too short for an ideal weight above 0 kg: 计算 leaves the result as it was.
  await form.getByLabel('身高 (cm)').fill('100');
  await calculate.click();
  await expect(weights).toHaveText(['52.4 kg', '63.4 kg']);
  await form.getByLabel('身高 (cm)').fill('');
  await calculate.click();
  await expect(index).toHaveText('31.2');
});

test('narrow windows stack the two fields', async ({ page }) => {
  await page.goto('/calc/ibw');
  const row = page.locator('.ibw-calculator .input-row');
  await expect(row).toHaveCSS('flex-direction', 'row');
  await expect(row).toHaveCSS('column-gap', '12px');
  await page.setViewportSize({ width: 479, height: 600 });
  await expect(row).toHaveCSS('flex-direction', 'column');
});
