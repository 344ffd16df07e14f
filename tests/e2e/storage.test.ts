import { expect, test, type Page } from '@playwright/test';

// Stored text that parses but is nested so deep that writing it out again
// overflows the engine's stack. Left in place, it would block every later save.
const deep = '['.repeat(5000) + ']'.repeat(5000);

async function store(page: Page, key: string, text: string) {
  await page.goto('/');
  await page.evaluate(
    ([storedKey, storedText]) => localStorage.setItem(storedKey, storedText),
    [key, text],
  );
}

const stored = (page: Page, key: string) =>
  page.evaluate((storedKey) => JSON.parse(localStorage.getItem(storedKey) ?? 'null'), key);

function pageErrors(page: Page) {
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return errors;
}

test('settings holding a value that cannot be written back still save the next change', async ({
  page,
}) => {
  await store(page, 'quorvex-settings', `{"state":{"junk":${deep}}}`);
  const errors = pageErrors(page);
  await page.goto('/settings');
  await page.getByRole('button', { name: '深色', exact: true }).click();

  await expect
    .poll(() => stored(page, 'quorvex-settings'))
    .toEqual({
      state: { theme: 'dark', defaultDepartment: 'all', resultDecimal: 2 },
      version: 0,
    });
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  expect(errors).toEqual([]);
});

test('a history entry that cannot be written back costs neither the screen nor the other entries', async ({
  page,
}) => {
  const kept = { calculatorId: 'gcs', id: 'kept', timestamp: 1 };
  await store(
    page,
    'quorvex-history',
    `{"state":{"history":[{"calculatorId":"sofa","id":"deep","timestamp":2,"junk":${deep}},${JSON.stringify(kept)}]},"version":0}`,
  );
  const errors = pageErrors(page);
  await page.goto('/calc/bmi');
  await expect(page.getByRole('spinbutton', { name: /^身高/ })).toBeVisible();

  await expect
    .poll(async () => (await stored(page, 'quorvex-history'))?.state.history)
    .toEqual([expect.objectContaining({ calculatorId: 'bmi' }), kept]);
  expect(errors).toEqual([]);
});
