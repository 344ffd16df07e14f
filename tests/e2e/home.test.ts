import { expect, test } from '@playwright/test';

test('starts on the home screen, searches, opens a card and comes back', async ({ page }) => {
  await page.goto('/');
  await expect(page.locator('.home__title')).toHaveText('Quorvex');
  await expect(page.locator('.dept-nav__item--active')).toHaveText(['全部']);
  await expect(page.locator('.home__section-title')).toHaveText(['常用工具']);

  await page.getByPlaceholder('搜索工具名称、简写...').fill('bmi');
  await expect(page.locator('.home__section-title')).toHaveText(['搜索结果 (1)']);
  await expect(page.locator('.dept-nav')).toHaveCount(0);

  await page.locator('.calculator-card', { hasText: 'BMI计算器' }).click();
  await expect(page).toHaveURL(/\/calc\/bmi$/);
  await expect(page.locator('.calc-page__title')).toHaveText('BMI计算器');

  await page.locator('.calc-page__back').click();
  await expect(page).toHaveURL(/\/$/);
  await expect(page.getByPlaceholder('搜索工具名称、简写...')).toHaveValue('bmi');
  await expect(page.locator('.home__section-title')).toHaveText(['搜索结果 (1)']);
});

test('opens a card from the keyboard', async ({ page }) => {
  await page.goto('/');
  await page.locator('.calculator-card', { hasText: 'BMI计算器' }).focus();
  await page.keyboard.press('Enter');
  await expect(page).toHaveURL(/\/calc\/bmi$/);
});

test('the recent section lists the tools used, across a reload', async ({ page }) => {
  await page.goto('/');
  await expect(page.locator('.home__section-title')).toHaveText(['常用工具']);
  await page.locator('.calculator-card', { hasText: 'BMI计算器' }).click();
  await expect(page.locator('.calc-page__title')).toHaveText('BMI计算器');

  await page.goto('/');
  await expect(page.locator('.home__section-title')).toHaveText(['最近使用', '常用工具']);
  await expect(
    page.locator('.home__section').first().locator('.calculator-card__title'),
  ).toHaveText(['BMI计算器']);
  const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('quorvex-history')!));
  expect(stored.version).toBe(0);
  expect(stored.state.history[0].calculatorId).toBe('bmi');
});
