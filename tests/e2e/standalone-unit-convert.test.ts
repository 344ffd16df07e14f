import { expect, test } from '@playwright/test';

test('the conversion screen opens by its address, converts both ways and loads a related tool', async ({
  page,
}) => {
  await page.goto('/unit-convert');
  const screen = page.locator('.unit-convert-page');
  await expect(screen.getByRole('heading', { name: '检验单位换算' })).toBeVisible();
  await expect(screen).toHaveCSS('max-width', '800px');

  const [from, to] = [screen.getByRole('combobox').nth(0), screen.getByRole('combobox').nth(1)];
  await screen.getByRole('button', { name: '肌酐', exact: true }).click();
  await screen.getByPlaceholder('输入数值').fill('100');
  await from.selectOption('μmol/L');
  await to.selectOption('mg/dL');
  await expect(screen.locator('.unit-convert-page__value')).toHaveText('1.13');
  await expect(screen.locator('.unit-convert-page__formula')).toHaveText(
    '换算公式: mg/dL = μmol/L ÷ 88.42',
  );
  await expect(screen.locator('.unit-convert-page__value')).toHaveCSS('color', 'rgb(82, 196, 26)');

  await screen.getByRole('button', { name: '交换单位' }).press('Enter');
  await expect(from).toHaveValue('mg/dL');
  await expect(screen.locator('.unit-convert-page__value')).toHaveText('8842');

  await screen.locator('.calculator-card', { hasText: 'BMI计算器' }).click();
  await expect(page).toHaveURL(/\/calc\/bmi$/);
  await expect(page.locator('.bmi-calculator')).toBeVisible();
});
