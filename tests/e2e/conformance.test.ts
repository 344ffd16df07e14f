import { expect, test, type Page } from '@playwright/test';
import { screenNames } from './conformance';
import type { Named, NamedState, ScreenNames } from './conformance/names';
import { formOf } from './results.fixture';

// The classes, ids and texts each screen names are the page's interface:
// style overrides, the copied result and every test written against them
// find elements by them. One test per screen and state reads its table.

/** How long a row waits: its state has already been reached, so only a late redraw is waited for. */
const ROW_WAIT_MS = 2_000;

async function open(page: Page, screen: ScreenNames, state: NamedState) {
  if (state.stored) {
    await page.addInitScript((stored) => {
      for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
    }, state.stored);
  }
  await page.goto(screen.route);
  await page.locator(screen.ready).first().waitFor();
  if (state.steps) await state.steps(formOf(page));
}

// A text is matched as a person reads it: blanks collapsed, the whole text.
async function check(page: Page, { name, text, texts, count }: Named) {
  const found = page.locator(name);
  const options = { timeout: ROW_WAIT_MS };
  if (count !== undefined) await expect.soft(found, name).toHaveCount(count, options);
  if (texts !== undefined) await expect.soft(found, name).toHaveText(texts, options);
  if (text !== undefined) await expect.soft(found.first(), name).toHaveText(text, options);
  if (count === undefined && texts === undefined && text === undefined)
    await expect.soft(found.first(), name).toBeAttached(options);
}

for (const [screenName, screen] of Object.entries(screenNames)) {
  test.describe(screenName, () => {
    for (const state of screen.states) {
      test(state.state, async ({ page }) => {
        await open(page, screen, state);
        for (const named of state.names) await check(page, named);
      });
    }
  });
}
