import { expect, test } from '@playwright/test';

test('a deep link to the BMI calculator loads directly and survives a reload', async ({ page }) => {
  await page.goto('/calc/bmi');
  await expect(page.locator('.calc-page__title')).toHaveText('BMI计算器');
  await expect(page.locator('.calc-page__version')).toHaveText('v1.0.0');
  await expect(page.locator('.calc-page__badge')).toHaveText(['common', 'endocrine']);

  await page.reload();
  await expect(page).toHaveURL(/\/calc\/bmi$/);
  await expect(page.locator('.calc-page__title')).toHaveText('BMI计算器');
});

test('an unknown tool id shows the not-found block, whose button goes home', async ({ page }) => {
  await page.goto('/calc/none');
  await expect(page.locator('.calc-page--not-found')).toContainText('未找到该计算器');
  await page.getByRole('button', { name: '← 返回首页' }).click();
  await expect(page).toHaveURL(/\/$/);
  await expect(page.locator('.home__title')).toBeVisible();
});

for (const address of ['/calc/', '/index.html', '/no/such/screen']) {
  test(`${address} shows the not-found screen, whose button goes home`, async ({ page }) => {
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(address);
    await expect(page.locator('#root > .app > .not-found h1')).toHaveText('页面不存在');
    await page.getByRole('button', { name: '← 返回首页' }).click();
    await expect(page).toHaveURL(/\/$/);
    await expect(page.locator('.home__title')).toBeVisible();
    expect(errors).toEqual([]);
  });
}

test('the back button returns to the screen shown before', async ({ page }) => {
  await page.goto('/calc/none');
  await page.evaluate(() => {
    history.pushState(null, '', '/calc/bmi');
    dispatchEvent(new PopStateEvent('popstate'));
  });
  await expect(page.locator('.calc-page__title')).toHaveText('BMI计算器');
  await page.locator('.calc-page__back').click();
  await expect(page).toHaveURL(/\/calc\/none$/);
  await expect(page.locator('.calc-page--not-found')).toBeVisible();
});

test('the evidence under a form opens on a click and names where the tool departs from its score', async ({
  page,
}) => {
  await page.goto('/calc/sofa');
  const evidence = page.locator('.evidence');
  const header = evidence.getByRole('button', { name: /依据与说明/ });
  // The form comes first, the evidence below it, the disclaimer last.
  await expect(page.locator('.calc-page__content > *')).toHaveClass([
    'calc-page__desc',
    'sofa-calculator',
    'collapsible evidence collapsible--collapsed',
    'calc-page__disclaimer',
  ]);
  await expect(header).toHaveAttribute('aria-expanded', 'false');
  await expect(evidence.locator('.collapsible__badge')).toHaveText(/^与原始量表有\d+处差异$/);
  await expect(evidence.locator('.collapsible__body')).toBeHidden();

  await header.click();
  await expect(evidence.locator('.collapsible__body')).toBeVisible();
  await expect(evidence.locator('.evidence__heading')).toHaveText([
    '文献来源',
    '适用范围',
    '与原始量表的差异',
  ]);
  await expect(evidence.locator('.collapsible__body')).toContainText('Intensive Care Med. 1996');
});
