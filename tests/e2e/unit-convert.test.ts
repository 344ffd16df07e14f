import { expect, test } from '@playwright/test';

test('a glucose value converts both ways, a tab starts afresh, and the table opens', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^单位换算$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/unit-convert$/);

  const form = page.locator('.unit-convert-calculator');
  const tab = (name: string) => form.getByRole('button', { name, exact: true });
  const value = form.getByRole('spinbutton', { name: '数值' });
  const fromMenu = form.getByRole('combobox', { name: '原单位' });
  const toMenu = form.getByRole('combobox', { name: '目标单位' });
  const result = form.locator('.result-display');

  await expect(tab('血糖')).toHaveCSS('background-color', 'rgb(0, 123, 255)');
  await expect(tab('血糖')).toHaveCSS('color', 'rgb(255, 255, 255)');
  await expect(tab('血糖')).toHaveCSS('border-top-left-radius', '20px');
  await expect(tab('肌酐')).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  await expect(result).toHaveText('—');

  await value.fill('7.5');
  await expect(result).toHaveText('135.14');
  await expect(result).toHaveCSS('background-color', 'rgb(248, 249, 250)');
  await expect(result).toHaveCSS('font-weight', '600');
  await expect(result).toHaveCSS('font-size', '18px');
  await expect(value).toHaveCSS('font-size', '18px');
  await expect(toMenu).toHaveCSS('min-width', '70px');
  // The 800 px window keeps the row side by side.
  await expect(form.locator('.input-row')).toHaveCSS('flex-direction', 'row');

  await form.getByRole('button', { name: '交换单位' }).click();
  await expect(fromMenu).toHaveValue('mg/dL');
  await expect(toMenu).toHaveValue('mmol/L');
  await expect(result).toHaveText('0.42');

  // Choosing the other side's unit swaps the two back.
  await fromMenu.selectOption('mmol/L');
  await expect(toMenu).toHaveValue('mg/dL');
  await expect(result).toHaveText('135.14');

  await tab('体温').click();
  await expect(value).toHaveValue('');
  await expect(result).toHaveText('—');
  await value.fill('37');
  await expect(fromMenu.locator('option:checked')).toHaveText('℃');
  await expect(result).toHaveText('98.6');
  await tab('体温').click();
  await expect(value).toHaveValue('');
  await expect(result).toHaveText('—');

  const toggle = form.getByRole('button', { name: '显示换算表' });
  await toggle.click();
  const table = form.locator('.conversion-table');
  await expect(table.locator('tbody tr')).toHaveCount(6);
  await expect(table.locator('.td-category')).toHaveText([
    '血糖',
    '肌酐',
    '血尿素氮',
    '胆固醇',
    '血气',
    '体温',
  ]);
  await expect(table.locator('th').first()).toHaveCSS('background-color', 'rgb(24, 144, 255)');
  await expect(table.locator('th').first()).toHaveCSS('color', 'rgb(255, 255, 255)');
  await expect(table).toHaveCSS('font-size', '13px');
  await expect(table.locator('.td-category').first()).toHaveCSS('font-weight', '700');
  await form.getByRole('button', { name: '隐藏换算表' }).click();
  await expect(table).toHaveCount(0);
});

test('below 600 px the conversion row stacks with the swap button centred', async ({ page }) => {
  await page.setViewportSize({ width: 560, height: 600 });
  await page.goto('/calc/unit-convert');
  const form = page.locator('.unit-convert-calculator');
  await expect(form.locator('.input-row')).toHaveCSS('flex-direction', 'column');
  await expect(form.locator('.swap-btn')).toHaveCSS('align-self', 'center');
  await expect(form.locator('.swap-btn')).toHaveCSS('font-size', '20px');
});
