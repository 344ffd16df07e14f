import { expect, test, type Page } from '@playwright/test';

const NO_VALUE = ['—', '—', '—', '—', '—', '—'];

async function enterNearNormal(page: Page) {
  await page.locator('#sofa-pao2').fill('80');
  await page.locator('#sofa-platelets').fill('150');
  await page.locator('#sofa-bilirubin').fill('1.2');
  await page.locator('#sofa-map').fill('70');
  await page.locator('#sofa-creatinine').fill('1.0');
}

test('entering an assessment shows the score card, and failing organs raise it', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^SOFA评分$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/sofa$/);
  const form = page.locator('.sofa-calculator');
  const result = form.locator('.score-result');
  const badges = form.locator('.collapsible__badge');
  const total = result.locator('.score-result__score');
  const pill = result.locator('.score-result__level');

  await expect(result).toHaveCount(0);
  await expect(badges).toHaveText(NO_VALUE);

  await enterNearNormal(page);
  await expect(total).toHaveText('1');
  await expect(total).toHaveCSS('font-size', '72px');
  await expect(result).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(44, 62, 80), rgb(52, 152, 219))',
  );
  await expect(pill).toHaveText('正常');
  await expect(pill).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(result.locator('.score-result__fact-value')).toHaveText('<10%');
  await expect(badges).toHaveText([
    '381 (P/F)',
    '150 ×10⁹/L',
    '1.2 mg/dL ≈ 20.5 μmol/L',
    '70 mmHg',
    'GCS 15',
    '1.0 mg/dL ≈ 88 μmol/L',
  ]);
  await expect(result.locator('.score-result__reference')).toHaveText(
    '参考: Vincent JL, et al. Int Care Med. 1996',
  );

  // Oliguria scores the kidney 4 whatever the creatinine.
  await page.locator('#sofa-urineOutput').fill('499');
  await expect(total).toHaveText('5');
  await expect(pill).toHaveText('轻度器官功能障碍');

  // A GCS of 2 is out of range: the message shows and the score still counts it.
  await page.locator('#sofa-norepinephrine').fill('0.51');
  await page.locator('#sofa-gcs').fill('2');
  await page.locator('#sofa-platelets').fill('19');
  await expect(form.getByText('GCS 需在 3-15 分')).toBeVisible();
  await expect(page.locator('#sofa-gcs')).toHaveCSS('border-top-color', 'rgb(220, 53, 69)');
  await expect(total).toHaveText('17');
  await expect(pill).toHaveText('极重度器官功能障碍');
  await expect(pill).toHaveCSS('background-color', 'rgb(254, 202, 202)');
  await expect(pill).toHaveCSS('color', 'rgb(153, 27, 27)');
  await expect(result.locator('.score-result__fact-value')).toHaveText('>60%');
  await expect(result.locator('.sofa-organ').nth(3)).toHaveCSS(
    'border-left-color',
    'rgb(220, 38, 38)',
  );

  await page.locator('#sofa-map').fill('');
  await expect(result).toHaveCount(0);
  await expect(badges).toHaveText(NO_VALUE);
});

test('a collapsed section keeps its values', async ({ page }) => {
  await page.goto('/calc/sofa');
  await enterNearNormal(page);
  await page.locator('#sofa-urineOutput').fill('499');
  const renal = page.getByRole('button', { name: /肾脏 \(肌酐 \+ 尿量\)/ });

  await renal.click();
  await expect(page.locator('#sofa-creatinine')).toBeHidden();
  await expect(page.locator('#sofa-urineOutput')).toBeHidden();
  await expect(page.locator('.score-result__score')).toHaveText('5');
  await renal.click();
  await expect(page.locator('#sofa-creatinine')).toHaveValue('1.0');
  await expect(page.locator('#sofa-urineOutput')).toHaveValue('499');
});

test('narrow windows put paired fields and organ tiles in one column', async ({ page }) => {
  await page.goto('/calc/sofa');
  await enterNearNormal(page);
  const columns = (selector: string) =>
    page
      .locator(selector)
      .evaluate((element) => getComputedStyle(element).gridTemplateColumns.split(' ').length);

  for (const selector of ['.sofa-pair >> nth=0', '.sofa-drugs', '.sofa-organs']) {
    expect(await columns(selector)).toBe(2);
  }
  await page.setViewportSize({ width: 480, height: 600 });
  for (const selector of ['.sofa-pair >> nth=0', '.sofa-drugs', '.sofa-organs']) {
    expect(await columns(selector)).toBe(1);
  }
});

test.describe('in Beijing at 07:30, before UTC midnight has passed', () => {
  test.use({ timezoneId: 'Asia/Shanghai' });

  test('the assessment date defaults to the local date', async ({ page }) => {
    await page.clock.setFixedTime(new Date('2024-05-31T23:30:00Z'));
    await page.goto('/calc/sofa');
    await expect(page.getByLabel('评估日期')).toHaveValue('2024-06-01');
  });
});

test('a bilirubin typed from a report in μmol/L is offered in mg/dL, and the liver follows', async ({
  page,
}) => {
  await page.goto('/calc/sofa');
  await enterNearNormal(page);
  const bilirubin = page.locator('#sofa-bilirubin');
  const liver = page.locator('.sofa-organ').nth(2);
  await expect(page.locator('#sofa-bilirubin-hint')).toHaveText(
    '化验单多以μmol/L报告：μmol/L ÷ 17.1 = mg/dL（如17.1 μmol/L＝1.0 mg/dL）',
  );

  await bilirubin.fill('15');
  await expect(liver.locator('.sofa-organ__score')).toHaveText('4 分');
  await expect(page.locator('#sofa-bilirubin-warning')).toHaveText('数值超出常见范围，请确认单位');
  const badge = page.locator('.collapsible__badge').nth(2);
  await expect(badge).toHaveText('15 mg/dL ≈ 256.5 μmol/L');

  await page.getByRole('button', { name: '按μmol/L换算为 0.9 mg/dL' }).click();
  await expect(bilirubin).toHaveValue('0.9');
  await expect(bilirubin).toBeFocused();
  await expect(liver.locator('.sofa-organ__score')).toHaveText('0 分');
  await expect(liver.locator('.sofa-organ__detail')).toHaveText('胆红素正常 (≤1.2)');
  await expect(badge).toHaveText('0.9 mg/dL ≈ 15.4 μmol/L');
  await expect(page.locator('#sofa-bilirubin-warning')).toHaveCount(0);
  await expect(page.locator('.score-result__score')).toHaveText('1');
});
