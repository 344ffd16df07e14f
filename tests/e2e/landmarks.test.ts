import { expect, test } from '@playwright/test';
import { toolIds } from './results.fixture';

const screens = [
  '/',
  '/settings',
  '/nav',
  '/unit-convert',
  '/abbrev',
  '/no/such/screen',
  '/calc/none',
  ...toolIds.map((id) => `/calc/${id}`),
];

for (const address of screens) {
  test(`${address} has exactly one main landmark`, async ({ page }) => {
    await page.goto(address);
    // A screen from its own chunk draws once the chunk is in; a tool's form
    // and the disclaimer under it come last.
    await expect(page.getByRole('heading').first()).toBeVisible();
    if (address.startsWith('/calc/') && address !== '/calc/none') {
      await expect(page.locator('.calc-page__disclaimer')).toBeVisible();
    }
    expect(await page.locator('main, [role="main"]').count()).toBe(1);
  });
}
