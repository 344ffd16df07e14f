import { expect, test } from '@playwright/test';

test('the abbreviation screen opens by its address and narrows by category, search and letter', async ({
  page,
}) => {
  await page.goto('/abbrev');
  const screen = page.locator('.abbrev-page');
  const items = screen.locator('.abbrev-page__item');
  await expect(screen.getByRole('heading', { name: '医学缩写速查' })).toBeVisible();
  await expect(screen).toHaveCSS('max-width', '1000px');
  await expect(items).toHaveCount(300);

  // Far down the full list: the letter link scrolls to the first card of that letter.
  await expect(screen.locator('#W').first()).not.toBeInViewport();
  await screen.locator('.abbrev-page__letter', { hasText: /^W$/ }).click();
  await expect(page).toHaveURL(/\/abbrev#W$/);
  await expect(screen.locator('#W').first()).toBeInViewport();

  const prefix = screen.getByRole('button', { name: '前缀', exact: true });
  await prefix.click();
  await expect(prefix).toHaveClass(/abbrev-page__cat--active/);
  await expect(items).toHaveCount(41);
  await expect(items.first().locator('.abbrev-page__badge')).toHaveCSS(
    'color',
    'rgb(19, 194, 194)',
  );

  await screen.getByPlaceholder('搜索缩写或全称...').fill('hyper');
  await expect(items.locator('.abbrev-page__abbrev')).toHaveText(['hyper-']);
  await expect(screen.locator('.abbrev-page__letter')).toHaveText(['H']);

  await screen.getByPlaceholder('搜索缩写或全称...').fill('zzzz');
  await expect(screen.locator('.abbrev-page__list')).toHaveText('未找到相关缩写');
  await expect(screen.locator('.abbrev-page__index')).toHaveCount(0);
});
