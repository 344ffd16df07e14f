import { expect, test } from '@playwright/test';

test('abbreviations narrow by search, category and letter, and bookmarks survive a reload', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^医学缩略词速查$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/abbrev$/);

  const form = page.locator('.abbrev-lookup');
  const summary = form.locator('.results-summary');
  // A search hides the cards it leaves out; only the shown ones count.
  const abbreviations = form.locator('.abbrev-item:not([hidden]) .abbrev-abbr');
  const letter = (name: string) =>
    form.locator('.alphabet-index').getByRole('button', { name, exact: true });
  const category = (name: string) => form.getByRole('button', { name, exact: true });
  const search = form.getByPlaceholder('搜索缩略词或全称...');

  await expect(summary).toHaveText('搜索结果: 300 / 300 个');
  // Rows whose abbreviation starts with a blank sit under their letter: no blank group.
  await expect(form.locator('.letter-group')).toHaveCount(24);
  await expect(abbreviations.first()).toHaveText('-algia');
  await expect(form).toHaveCSS('max-width', '800px');
  await expect(category('全部')).toHaveCSS('background-color', 'rgb(59, 130, 246)');
  await expect(letter('全')).toHaveCSS('background-color', 'rgb(59, 130, 246)');
  await expect(letter('A')).toHaveCSS('width', '28px');
  await expect(search).toHaveCSS('font-size', '16px');

  // The browser's own collation: digits one by one, so Q12H comes before Q4H.
  await search.fill('hours');
  await expect(abbreviations).toHaveText(['Q12H', 'Q4H', 'Q6H', 'Q8H']);
  await expect(summary).toHaveText('搜索结果: 4 / 300 个');
  await form.locator('.clear-btn').click();

  await category('词缀').click();
  await expect(category('词缀')).toHaveCSS('background-color', 'rgb(236, 72, 153)');
  await letter('A').click();
  await expect(abbreviations).toHaveText(['a-/an-', 'ab-', 'ad-', 'ante-', 'anti-']);
  await expect(summary).toHaveText('字母 "A" 开头: 5 个');
  await expect(form.locator('.abbrev-item:not([hidden]) .abbrev-category').first()).toHaveCSS(
    'background-color',
    'rgb(236, 72, 153)',
  );
  await category('全部').click();
  await letter('A').click();

  await search.fill('tsh');
  const tshCards = form.locator('.abbrev-item:not([hidden])');
  // The list follows the search box a frame later; a card it hides stays in place.
  await expect(tshCards).toHaveCount(2);
  await tshCards.first().getByRole('button', { name: '添加收藏' }).click();
  await expect(tshCards.getByRole('button', { name: '取消收藏' })).toHaveCount(2);
  await expect(tshCards.locator('.bookmark-btn.active').first()).toHaveCSS(
    'color',
    'rgb(245, 158, 11)',
  );

  await page.reload();
  await expect(search).toHaveValue('');
  await form.getByRole('button', { name: '我的收藏' }).click();
  await expect(form.getByRole('button', { name: '我的收藏' })).toHaveCSS(
    'background-color',
    'rgb(254, 243, 199)',
  );
  await expect(abbreviations).toHaveText(['TSH', 'TSH']);
  await expect(summary).toHaveText('收藏条目: 2 个');
  expect(await page.evaluate(() => localStorage.getItem('quorvex_abbrev_bookmarks'))).toBe(
    '["TSH"]',
  );

  await form.getByRole('button', { name: '清除全部' }).click();
  await expect(form.locator('.empty-state')).toContainText('未找到匹配的缩略词');
  expect(await page.evaluate(() => localStorage.getItem('quorvex_abbrev_bookmarks'))).toBe('[]');
});

test('error-prone abbreviations carry their badge, reason and safer writing, and can be shown alone', async ({
  page,
}) => {
  await page.goto('/calc/abbrev');
  const form = page.locator('.abbrev-lookup');
  const summary = form.locator('.results-summary');
  const card = (abbreviation: string) =>
    form
      .locator('.abbrev-item:not([hidden])')
      .filter({ has: page.locator('.abbrev-abbr', { hasText: new RegExp(`^${abbreviation}$`) }) });

  await form.getByPlaceholder('搜索缩略词或全称...').fill('QOD');
  await expect(card('QOD').locator('.abbrev-warning-badge')).toHaveText('⚠ 易错');
  await expect(card('QOD').locator('.abbrev-warning__safer')).toContainText('隔日一次');
  await form.getByPlaceholder('搜索缩略词或全称...').fill('');

  await form.getByRole('button', { name: '只看易错缩写' }).click();
  await expect(summary).toHaveText('搜索结果: 12 / 300 个');
  await expect(form.locator('.abbrev-item:not([hidden]) .abbrev-warning-badge')).toHaveCount(12);
  await expect(card('CBC')).toHaveCount(0);
});

test('清除全部 can be undone for ten seconds, from the keyboard too, and then stays done', async ({
  page,
}) => {
  await page.addInitScript(() => {
    if (!sessionStorage.getItem('seeded')) {
      localStorage.setItem('quorvex_abbrev_bookmarks', '["TSH","CBC","NPO"]');
      sessionStorage.setItem('seeded', '1');
    }
  });
  await page.clock.install();
  await page.goto('/calc/abbrev');
  const form = page.locator('.abbrev-lookup');
  const toast = form.getByRole('status');
  const undo = toast.getByRole('button', { name: '撤销' });
  const stored = () => page.evaluate(() => localStorage.getItem('quorvex_abbrev_bookmarks'));

  await form.getByRole('button', { name: '清除全部' }).click();
  await expect(toast).toHaveText('已清除3个收藏撤销');
  await expect(toast).toHaveCSS('position', 'fixed');
  expect(await stored()).toBe('[]');
  // The pressed button is gone; the keyboard is on 撤销.
  await expect(undo).toBeFocused();
  await page.clock.runFor(9_000);
  await page.keyboard.press('Enter');
  await expect(form.locator('.abbrev-item .bookmark-btn.active')).toHaveCount(4);
  await expect(toast).toHaveText('');
  expect(await stored()).toBe('["TSH","CBC","NPO"]');
  await expect(form.getByRole('button', { name: '清除全部' })).toBeFocused();

  await page.keyboard.press('Enter');
  await expect(undo).toBeVisible();
  await page.clock.runFor(10_000);
  await expect(undo).toHaveCount(0);
  await expect(toast).toHaveText('');
  await page.reload();
  await expect(form.locator('.results-summary')).toHaveText('搜索结果: 300 / 300 个');
  await expect(form.locator('.abbrev-item .bookmark-btn.active')).toHaveCount(0);
  expect(await stored()).toBe('[]');
});
