import { expect, test } from '@playwright/test';

test('weight and height give the surface strip, a dose the result, and the method re-reads the dose', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^儿童用药换算$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/pediatric$/);

  const form = page.locator('.pediatric-calculator');
  const strip = form.locator('.bsa-info');
  const result = form.locator('.result-section');
  const method = (name: string) => form.locator('.method-selector').getByRole('button', { name });

  await expect(method('按体重 (mg/kg)')).toHaveCSS('background-color', 'rgb(25, 118, 210)');
  await expect(method('按体重 (mg/kg)')).toHaveCSS('color', 'rgb(255, 255, 255)');
  await expect(form.locator('.freq-btn.active')).toHaveText('每日2次');
  await expect(form.locator('label[for="pediatric-weight"]')).toHaveCSS('font-size', '13px');
  await expect(form.locator('label[for="pediatric-weight"]')).toHaveCSS('font-weight', '700');

  await page.locator('#pediatric-weight').fill('36');
  await page.locator('#pediatric-height').fill('100');
  await expect(strip.locator('.bsa-value')).toHaveText('体表面积(BSA): 1.00 m²');
  await expect(strip.locator('.bsa-formula')).toHaveText('√(身高×体重÷3600)');
  await expect(strip).toHaveCSS('background-color', 'rgb(227, 242, 253)');
  await expect(result).toHaveCount(0);

  await page.locator('#pediatric-weight').fill('20');
  await page.locator('#pediatric-height').fill('110');
  await page.locator('#pediatric-dose').fill('10');
  await expect(strip.locator('.bsa-value')).toHaveText('体表面积(BSA): 0.78 m²');
  const values = result.locator('.result-value');
  await expect(values).toHaveText(['100 mg', '200 mg']);
  await expect(values.first()).toHaveCSS('font-size', '28px');
  await expect(values.first()).toHaveCSS('font-weight', '700');
  await expect(values.first()).toHaveCSS('color', 'rgb(25, 118, 210)');
  await expect(result.locator('.result-item-sm')).toHaveText(['mg/kg/日10', 'mg/㎡/日255.84']);
  await expect(result.locator('.result-secondary')).toHaveCSS(
    'background-color',
    'rgb(248, 249, 250)',
  );
  await expect(result.locator('.result-reference')).toHaveText(
    '参考：《中国国家处方集（儿童版）》',
  );

  await method('按体表面积 (mg/㎡)').click();
  await form.getByRole('button', { name: '每日3次' }).click();
  await page.locator('#pediatric-dose').fill('300');
  await expect(form.locator('label[for="pediatric-dose"]')).toHaveText('每日剂量 (mg/㎡/日)');
  await expect(values).toHaveText(['78.17 mg', '234.52 mg']);
  await expect(result.locator('.result-item-sm')).toHaveText(['mg/kg/日11.73', 'mg/㎡/日300']);

  await page.locator('#pediatric-dose').fill('0');
  await expect(result).toHaveCount(0);
  await expect(strip).toBeVisible();
});
