import { expect, test, type Locator, type Page } from '@playwright/test';

const search = (page: Page) => page.getByPlaceholder('搜索工具名称、简写...');
const focusedCard = (page: Page) => page.locator('.calculator-card:focus .calculator-card__title');

test.describe('home screen', () => {
  test('"/" and Ctrl+K focus the search from anywhere; "/" types in a field', async ({ page }) => {
    await page.goto('/');
    await page.locator('.dept-nav__item').nth(2).focus();
    await page.keyboard.press('/');
    await expect(search(page)).toBeFocused();
    await expect(search(page)).toHaveValue('');

    await page.keyboard.type('a/b');
    await expect(search(page)).toHaveValue('a/b');

    await search(page).fill('sofa');
    await page.locator('.calculator-card').first().focus();
    await page.keyboard.press('Control+k');
    await expect(search(page)).toBeFocused();
    // The text is selected, so typing replaces it.
    await page.keyboard.type('bmi');
    await expect(search(page)).toHaveValue('bmi');
  });

  test('↓ and ↑ walk the shown cards from the search box; Enter opens one', async ({ page }) => {
    await page.goto('/');
    await page.keyboard.press('Control+k');
    await page.keyboard.type('评分');
    await page.keyboard.press('ArrowDown');
    await expect(focusedCard(page)).toHaveText('SOFA评分');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await expect(focusedCard(page)).toHaveText('疼痛评分工具');
    await page.keyboard.press('ArrowUp');
    await expect(focusedCard(page)).toHaveText('MEWS评分');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    await expect(search(page)).toBeFocused();

    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await expect(page).toHaveURL(/\/calc\/mews$/);
  });

  test('the settings button sits in the top left corner, level with the resources button', async ({
    page,
  }) => {
    for (const width of [800, 360]) {
      await page.setViewportSize({ width, height: 600 });
      await page.goto('/');
      const settings = (await page.getByRole('button', { name: '⚙️ 设置' }).boundingBox())!;
      const resources = (await page.locator('.home__nav-btn').boundingBox())!;
      const title = (await page.locator('.home__title').boundingBox())!;
      expect(settings.y).toBeCloseTo(resources.y, 0);
      expect(settings.x).toBeCloseTo(width - resources.x - resources.width, 0);
      // Neither button covers the title.
      for (const button of [settings, resources]) {
        const apart =
          button.x + button.width <= title.x ||
          button.x >= title.x + title.width ||
          button.y + button.height <= title.y;
        expect(apart, `at ${width} px`).toBe(true);
      }
    }
  });
});

test.describe('Esc goes back', () => {
  for (const path of ['/calc/bmi', '/nav', '/unit-convert', '/abbrev', '/settings']) {
    test(`from ${path}`, async ({ page }) => {
      await page.goto('/');
      await page.evaluate((to) => {
        history.pushState(null, '', to);
        dispatchEvent(new PopStateEvent('popstate'));
      }, path);
      await expect(page.locator('.home')).toHaveCount(0);
      await page.keyboard.press('Escape');
      await expect(page).toHaveURL(/\/$/);
      await expect(page.locator('.home__title')).toBeVisible();
    });
  }

  test('not while a field holds a typed value; from an emptied field it does', async ({ page }) => {
    await page.goto('/');
    await page.locator('.calculator-card', { hasText: 'BMI计算器' }).click();
    const height = page.getByLabel('身高 (cm)');
    await height.fill('170');
    await page.keyboard.press('Escape');
    await expect(page).toHaveURL(/\/calc\/bmi$/);
    await expect(height).toHaveValue('170');

    await height.fill('');
    await page.keyboard.press('Escape');
    await expect(page).toHaveURL(/\/$/);
  });

  test('not while the confirmation is open: there Esc closes it', async ({ page }) => {
    await page.goto('/');
    await page.getByRole('button', { name: '⚙️ 设置' }).click();
    await page.getByRole('button', { name: '清除最近使用' }).click();
    await expect(page.getByRole('alertdialog')).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(page.getByRole('alertdialog')).toHaveCount(0);
    await expect(page).toHaveURL(/\/settings$/);
    await page.keyboard.press('Escape');
    await expect(page).toHaveURL(/\/$/);
  });
});

test.describe('Tab shows a focus ring', () => {
  const ring = (page: Page) =>
    page.evaluate(() => {
      const style = getComputedStyle(document.activeElement!);
      return `${style.outlineStyle} ${style.outlineWidth} ${style.outlineColor}`;
    });
  const tabTo = async (page: Page, control: Locator) => {
    await control.focus();
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Tab');
    await expect(control).toBeFocused();
  };
  const PRIMARY_RING = 'solid 2px rgb(24, 144, 255)';

  test('on the home screen', async ({ page }) => {
    await page.goto('/');
    await tabTo(page, page.getByRole('button', { name: '⚙️ 设置' }));
    expect(await ring(page)).toBe(PRIMARY_RING);
    await tabTo(page, page.locator('.dept-nav__item--active'));
    expect(await ring(page)).toBe(PRIMARY_RING);
  });

  // Tools that draw a ring of their own (pain, CHA₂DS₂-VASc) keep its colour. An option
  // group is one Tab stop, on its chosen option.
  for (const [path, control, expected] of [
    ['/calc/childpugh', '.option-btn[aria-pressed="true"]', PRIMARY_RING],
    ['/calc/ibw', '.calc-btn', PRIMARY_RING],
    ['/calc/ibw', '.gender-toggle__option[aria-pressed="true"]', /^solid 2px /],
    ['/calc/pain', '.pain-scales__btn[aria-pressed="true"]', /^solid 2px /],
    ['/calc/cha2ds2', '.checkbox-label input', /^solid 2px /],
  ] as const) {
    test(`on ${control} of ${path}`, async ({ page }) => {
      await page.goto(path);
      await tabTo(page, page.locator(control).last());
      expect(await ring(page)).toMatch(expected);
    });
  }
});
