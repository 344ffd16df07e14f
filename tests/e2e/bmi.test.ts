import { expect, test } from '@playwright/test';

test('typing height and weight shows the index and its class', async ({ page }) => {
  await page.goto('/calc/bmi');
  const result = page.locator('.result-section');
  await expect(result).toHaveCount(0);

  await page.locator('#height').fill('170');
  await page.locator('#weight').fill('65');
  await expect(result.locator('.value')).toHaveText('22.5');
  await expect(result.locator('.unit')).toHaveText('kg/m²');
  await expect(result.locator('.bmi-category')).toHaveText('正常');
  await expect(result.locator('.bmi-category')).toHaveCSS('background-color', 'rgb(220, 252, 231)');

  await page.locator('#weight').fill('23.95');
  await page.locator('#height').fill('100');
  await expect(result.locator('.value')).toHaveText('24');
  await expect(result.locator('.bmi-category')).toHaveText('超重');

  await page.locator('#height').fill('30');
  await page.locator('#weight').fill('60');
  await expect(page.getByText('身高需在50-250cm之间')).toBeVisible();
  await expect(result.locator('.value')).toHaveText('666.7');

  await page.locator('#weight').fill('');
  await expect(result).toHaveCount(0);
});
