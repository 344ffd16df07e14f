import { expect, test } from '@playwright/test';

test('a clearance with its stage, colours and formula; the unit switch reads the same number', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^肌酐清除率计算器$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/creatinine$/);

  const form = page.locator('.creatinine-calculator');
  const result = form.locator('.creatinine-result');
  const value = result.locator('.result-display__value');
  const chip = result.locator('.result-display__category');
  const creatinine = form.getByRole('spinbutton', { name: '血肌酐' });
  const option = (name: string) => form.getByRole('button', { name, exact: true });

  await expect(result).toHaveCount(0);
  await expect(option('男性')).toHaveCSS('background-color', 'rgb(24, 144, 255)');
  await expect(form.getByRole('spinbutton', { name: '身高' })).toBeHidden();

  await form.getByRole('spinbutton', { name: '年龄' }).fill('65');
  await form.getByRole('spinbutton', { name: '体重' }).fill('70');
  await creatinine.fill('1.2');
  await expect(value).toHaveText('60.8mL/min');
  await expect(value).toHaveCSS('color', 'rgb(34, 197, 94)');
  await expect(chip).toHaveText('G2: 肾功能轻度下降');
  await expect(chip).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(chip).toHaveCSS('color', 'rgb(22, 101, 52)');
  await expect(chip).toHaveCSS('border-top-color', 'rgb(34, 197, 94)');
  await expect(result.locator('.result-display')).toHaveCSS(
    'background-color',
    'rgb(246, 255, 237)',
  );

  const tiles = result.locator('.ckd-stage');
  await expect(tiles).toHaveCount(5);
  await expect(result.locator('.stage-active .ckd-stage__id')).toHaveText('G2');
  await expect(result.locator('.stage-active')).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(230, 247, 255), rgb(186, 231, 255))',
  );
  await expect(tiles.nth(0)).toHaveCSS('background-color', 'rgb(250, 250, 250)');
  await expect(tiles.nth(0)).toHaveCSS('border-left-color', 'rgb(34, 197, 94)');
  await expect(tiles.nth(4)).toHaveCSS('border-left-color', 'rgb(220, 38, 38)');
  await expect(tiles.nth(4)).toHaveCSS('border-left-width', '4px');
  // Five tiles of at least 160 px in a 600 px form leave three to a row.
  await expect(result.locator('.ckd-stages__grid')).toHaveCSS(
    'grid-template-columns',
    /^(\d+(\.\d+)?px ){2}\d+(\.\d+)?px$/,
  );
  const formula = result.locator('.creatinine-formula__text');
  await expect(formula).toHaveText('Ccr = [(140-65) × 体重 70kg] / (72 × SCr 1.2mg/dL)');
  await expect(formula).toHaveCSS('font-family', /monospace/);
  await expect(result.locator('.creatinine-formula')).toHaveCSS(
    'background-color',
    'rgb(248, 249, 250)',
  );

  // The unit switch keeps the typed number and reads it in the new unit.
  await creatinine.fill('80');
  await expect(value).toHaveText('0.9mL/min');
  await expect(value).toHaveCSS('animation-name', 'pulse');
  await expect(chip).toHaveCSS('background-color', 'rgb(254, 202, 202)');
  await option('μmol/L').click();
  await expect(creatinine).toHaveValue('80');
  await expect(value).toHaveText('81mL/min');
  await expect(formula).toHaveText('Ccr = [(140-65) × 体重 70kg] / (72 × SCr 0.9mg/dL)');

  // Above 0, yet 0.00 mg/dL: refused under the field rather than divided by.
  await creatinine.fill('0.3');
  await expect(result).toHaveCount(0);
  const message = form.locator('.input-field__error');
  await expect(message).toHaveText('血肌酐需大于0');
  await expect(message).toHaveCSS('color', 'rgb(255, 77, 79)');
  await expect(creatinine).toHaveCSS('border-top-color', 'rgb(255, 77, 79)');
});

test('ideal weight: the height is asked for, checked, and kept while hidden', async ({ page }) => {
  await page.goto('/calc/creatinine');
  const form = page.locator('.creatinine-calculator');
  const result = form.locator('.creatinine-result');
  const value = result.locator('.result-display__value');
  const height = form.getByRole('spinbutton', { name: '身高' });
  const option = (name: string) => form.getByRole('button', { name, exact: true });

  await form.getByRole('spinbutton', { name: '年龄' }).fill('65');
  await form.getByRole('spinbutton', { name: '体重' }).fill('70');
  await form.getByRole('spinbutton', { name: '血肌酐' }).fill('1.2');
  await option('理想体重(IBW)').click();
  await expect(form.getByRole('spinbutton', { name: '实际体重(参考)' })).toHaveValue('70');
  await expect(result).toHaveCount(0);

  await height.fill('170');
  await expect(value).toHaveText('57.2mL/min');
  await expect(value).toHaveCSS('color', 'rgb(245, 158, 11)');
  await expect(result.locator('.creatinine-formula__text')).toHaveText(
    'Ccr = [(140-65) × IBW 65.9kg] / (72 × SCr 1.2mg/dL)',
  );

  // A woman of 101 cm would have an ideal weight below 0 kg.
  await option('女性').click();
  await height.fill('101');
  await expect(result).toHaveCount(0);
  await expect(form.getByText('身高过低，无法计算理想体重')).toBeVisible();

  await height.fill('99');
  await expect(form.getByText('身高需在100-250cm之间')).toBeVisible();
  await option('实际体重').click();
  await expect(height).toBeHidden();
  await expect(form.locator('.input-field__error:visible')).toHaveCount(0);
  await expect(value).toHaveText('51.6mL/min');
  await option('理想体重(IBW)').click();
  await expect(height).toHaveValue('99');
  await expect(form.getByText('身高需在100-250cm之间')).toBeVisible();
});

test('a creatinine in μmol/L typed under mg/dL is asked about above the result, which one press reads in μmol/L', async ({
  page,
}) => {
  await page.goto('/calc/creatinine');
  const form = page.locator('.creatinine-calculator');
  const creatinine = form.getByRole('spinbutton', { name: '血肌酐' });
  const value = form.locator('.result-display__value');
  const check = form.locator('.creatinine-unit-check');
  await form.getByRole('spinbutton', { name: '年龄' }).fill('65');
  await form.getByRole('spinbutton', { name: '体重' }).fill('70');
  await creatinine.fill('98');

  // The result stays, and the warning stands over it rather than in small print under the field.
  await expect(value).toHaveText('0.7mL/min');
  await expect(check.locator('.creatinine-unit-check__text')).toHaveText(
    '数值超出常见范围，请确认单位',
  );
  await expect(check.locator('.creatinine-unit-check__text')).toHaveCSS('color', 'rgb(180, 83, 9)');
  await expect(check).toHaveCSS('border-top-color', 'rgb(245, 158, 11)');
  await expect(creatinine).toHaveCSS('border-top-color', 'rgb(245, 158, 11)');
  await expect(form.locator('.input-field__warning')).toHaveCount(0);
  const checkBox = await check.boundingBox();
  const resultBox = await form.locator('.creatinine-result').boundingBox();
  expect(checkBox!.y + checkBox!.height).toBeLessThanOrEqual(resultBox!.y);

  await form.getByRole('button', { name: '按μmol/L计算' }).click();
  await expect(form.getByRole('button', { name: 'μmol/L', exact: true })).toHaveAttribute(
    'aria-pressed',
    'true',
  );
  await expect(creatinine).toHaveValue('98');
  await expect(value).toHaveText('65.7mL/min');
  await expect(form.locator('.creatinine-formula__text')).toHaveText(
    'Ccr = [(140-65) × 体重 70kg] / (72 × SCr 1.11mg/dL)',
  );
  await expect(check).toHaveCount(0);
  await expect(creatinine).toBeFocused();
});

test('a warning that offers no other unit stays under the field, in amber', async ({ page }) => {
  await page.goto('/calc/creatinine');
  const form = page.locator('.creatinine-calculator');
  const creatinine = form.getByRole('spinbutton', { name: '血肌酐' });
  await form.getByRole('spinbutton', { name: '年龄' }).fill('65');
  await form.getByRole('spinbutton', { name: '体重' }).fill('70');
  await creatinine.fill('0.1');

  const warning = form.locator('.input-field__warning');
  await expect(warning).toHaveText('数值超出常见范围，请确认单位');
  await expect(warning).toHaveCSS('color', 'rgb(180, 83, 9)');
  await expect(creatinine).toHaveCSS('border-top-color', 'rgb(245, 158, 11)');
  await expect(form.locator('.creatinine-unit-check')).toHaveCount(0);
  await expect(form.locator('.result-display__value')).toHaveText('729.2mL/min');
});
