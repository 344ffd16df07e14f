import { expect, test } from '@playwright/test';

test('a full set of readings shows the score card, and one value out of range withdraws it', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^APACHE II 评分$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/apache2$/);
  const form = page.locator('.apache2-calculator');
  const result = form.locator('.score-result');
  const badges = form.locator('.collapsible__badge');
  await expect(result).toHaveCount(0);
  await expect(badges).toHaveText(['—', '—', '—', '—', 'GCS 15']);

  const readings: [string, string][] = [
    ['age', '67'],
    ['temperature', '38.6'],
    ['heartRate', '118'],
    ['systolicBP', '95'],
    ['diastolicBP', '55'],
    ['respiratoryRate', '28'],
    ['fio2', '0.6'],
    ['pao2', '150'],
    ['arterialPH', '7.30'],
    ['sodium', '133'],
    ['potassium', '4.2'],
    ['creatinine', '2.1'],
    ['hematocrit', '33'],
    ['wbc', '17.5'],
    ['gcs', '12'],
  ];
  for (const [name, text] of readings) await page.locator(`#apache2-${name}`).fill(text);
  await form.getByRole('button', { name: '急诊手术' }).click();
  await expect(form.getByRole('button', { name: '急诊手术' })).toHaveCSS(
    'background-color',
    'rgb(24, 144, 255)',
  );

  // Temperature 2, MAP 68 → 2, heart rate 2, breathing 1, ratio 250 → 2, pH 2,
  // creatinine 3, white cells 2, GCS 2: APS 18, age 5, emergency surgery 5.
  const score = result.locator('.score-result__score');
  await expect(score).toHaveText('28');
  await expect(score).toHaveCSS('font-size', '64px');
  await expect(result).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(102, 126, 234), rgb(118, 75, 162))',
  );
  await expect(result.locator('.apache2-breakdown__value')).toHaveText(['18', '5', '5']);
  await expect(result.locator('.score-result__fact-value')).toHaveText('30-55%');
  await expect(result.locator('.score-result__fact-detail')).toHaveText('约 42%');
  await expect(badges).toHaveText([
    '67岁',
    '38.6°C / 118bpm',
    'PaO₂ 150',
    'pH 7.30 / Na⁺ 133',
    'GCS 12',
  ]);

  await page.locator('#apache2-sodium').fill('260');
  await expect(result).toHaveCount(0);
  await expect(form.getByText('血钠需在50-250mEq/L之间')).toBeVisible();
  await expect(page.locator('#apache2-sodium')).toHaveCSS('border-top-color', 'rgb(255, 77, 79)');
});

test('a collapsed section keeps its fields and turns its arrow', async ({ page }) => {
  await page.goto('/calc/apache2');
  await page.locator('#apache2-pao2').fill('85');
  const header = page.getByRole('button', { name: /^氧合状态/ });
  await header.click();
  await expect(page.locator('#apache2-pao2')).toBeHidden();
  await expect(header.locator('.collapsible__arrow')).toHaveCSS(
    'transform',
    'matrix(0, -1, 1, 0, 0, 0)',
  );
  await header.click();
  await expect(page.locator('#apache2-pao2')).toHaveValue('85');
});

test('a creatinine in μmol/L and a haematocrit as a fraction are offered in the fields’ units', async ({
  page,
}) => {
  await page.goto('/calc/apache2');
  const form = page.locator('.apache2-calculator');
  const readings: [string, string][] = [
    ['age', '30'],
    ['temperature', '37'],
    ['heartRate', '80'],
    ['systolicBP', '110'],
    ['diastolicBP', '70'],
    ['respiratoryRate', '16'],
    ['fio2', '0.6'],
    ['pao2', '300'],
    ['arterialPH', '7.4'],
    ['sodium', '140'],
    ['potassium', '4'],
    ['creatinine', '98'],
    ['hematocrit', '0.42'],
    ['wbc', '8'],
  ];
  for (const [name, text] of readings) await page.locator(`#apache2-${name}`).fill(text);
  await expect(
    form.getByText('仅适用于入院前已有严重器官功能不全', { exact: false }),
  ).toBeVisible();
  await expect(form.getByText('肌酐需在0.1-15mg/dL之间')).toBeVisible();
  await expect(form.getByText('红细胞压积需在5-80%之间')).toBeVisible();
  await expect(form.locator('.score-result')).toHaveCount(0);

  await form.getByRole('button', { name: '按μmol/L换算为 1.1 mg/dL' }).click();
  await expect(page.locator('#apache2-creatinine')).toHaveValue('1.1');
  await form.getByRole('button', { name: '按L/L换算为 42%' }).click();
  await expect(page.locator('#apache2-hematocrit')).toHaveValue('42');
  await expect(form.locator('.error-text')).toHaveCount(0);
  await expect(form.locator('.score-result__score')).toHaveText('0');
});
