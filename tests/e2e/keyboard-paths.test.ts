import { expect, test, type Page } from '@playwright/test';

/** Presses Tab until `done` holds for the focused element; the number of presses. */
async function tabsUntil(page: Page, done: string, limit = 120): Promise<number> {
  for (let presses = 1; presses <= limit; presses += 1) {
    await page.keyboard.press('Tab');
    if (await page.evaluate((selector) => !!document.activeElement?.matches(selector), done)) {
      return presses;
    }
  }
  throw new Error(`no focus on ${done} within ${limit} Tab presses`);
}

test('the skip link comes first on home and takes focus to the first tool card', async ({
  page,
}) => {
  await page.goto('/');
  await page.locator('.calculator-card').first().waitFor();
  const skip = page.getByRole('link', { name: '跳到计算器列表' });
  await expect(skip).not.toBeInViewport();
  await page.keyboard.press('Tab');
  await expect(skip).toBeFocused();
  await expect(skip).toBeInViewport();
  await page.keyboard.press('Enter');
  await expect(page.locator('.calculator-card').first()).toBeFocused();
  await expect(page).toHaveURL(/\/$/);

  // Without it, the department bar is one stop: the first card is at most six presses away.
  await page.reload();
  await page.locator('.calculator-card').first().waitFor();
  expect(await tabsUntil(page, '.calculator-card')).toBeLessThanOrEqual(6);
});

test('GCS: each response is one Tab stop; arrows move within it and Space chooses', async ({
  page,
}) => {
  await page.goto('/calc/gcs');
  const form = page.locator('.gcs-calculator');
  const group = (caption: string) => form.getByRole('group', { name: caption });
  const total = form.locator('.score-result__score');
  await expect(total).toHaveText('15');

  // From the page's start, the three responses take three stops, each on its chosen option.
  await tabsUntil(page, '.gcs-calculator button');
  await expect(group('眼睁开 (E)').getByRole('button', { name: /^4 / })).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(group('言语反应 (V)').getByRole('button', { name: /^5 / })).toBeFocused();
  await page.keyboard.press('Tab');
  await expect(group('运动反应 (M)').getByRole('button', { name: /^6 / })).toBeFocused();

  // Arrows wrap within the group and choose nothing by themselves.
  const motor = group('运动反应 (M)');
  await page.keyboard.press('ArrowRight');
  await expect(motor.getByRole('button', { name: /^5 / })).toBeFocused();
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  await expect(motor.getByRole('button', { name: /^1 / })).toBeFocused();
  await page.keyboard.press('Home');
  await expect(motor.getByRole('button', { name: /^6 / })).toBeFocused();
  await page.keyboard.press('End');
  await expect(total).toHaveText('15');
  await page.keyboard.press('Space');
  await expect(motor.getByRole('button', { name: /^1 / })).toHaveAttribute('aria-pressed', 'true');
  await expect(total).toHaveText('10');

  // Leaving and coming back lands on the chosen option again.
  await page.keyboard.press('Shift+Tab');
  await page.keyboard.press('Tab');
  await expect(motor.getByRole('button', { name: /^1 / })).toBeFocused();
});
