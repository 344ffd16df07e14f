import { expect, test, type Page } from '@playwright/test';

async function openFromHome(page: Page) {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^检验危急值速查$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/critical$/);
  return page.locator('.critical-calculator');
}

const BLUE = 'rgb(25, 118, 210)';
const RED = 'rgb(220, 53, 69)';

test('all 40 tests open under 全部, a group tab narrows them, and each part has its look', async ({
  page,
}) => {
  const form = await openFromHome(page);
  const tab = (name: string) => form.locator('.category-tabs').getByRole('button', { name });
  const cards = form.locator('.critical-item:not([hidden])');
  const card = (name: string) =>
    cards.filter({ has: page.locator('.item-name', { hasText: new RegExp(`^${name}$`) }) });

  await expect(tab('全部')).toHaveClass(/\bactive\b/);
  await expect(tab('全部')).toHaveCSS('background-color', BLUE);
  await expect(tab('全部')).toHaveCSS('color', 'rgb(255, 255, 255)');
  await expect(tab('血气')).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  const warning = form.locator('.warning-note');
  await expect(warning).toHaveText(
    '⚠️ 发现危急值应立即复检，确认后及时通知临床，并记录通知时间及接获人',
  );
  await expect(warning).toHaveCSS('color', 'rgb(230, 81, 0)');
  await expect(warning).toHaveCSS('background-color', 'rgb(255, 243, 224)');
  await expect(cards).toHaveCount(40);
  await expect(cards.first().locator('.item-name')).toHaveText('白细胞(WBC)');
  await expect(cards.last().locator('.item-name')).toHaveText('尿pH');

  const wbc = card('白细胞\\(WBC\\)');
  await expect(wbc.locator('.item-name')).toHaveCSS('font-size', '14px');
  await expect(wbc.locator('.item-name')).toHaveCSS('font-weight', '600');
  await expect(wbc.locator('.item-name')).toHaveCSS('color', 'rgb(51, 51, 51)');
  await expect(wbc.locator('.range-low')).toHaveText('↓ 2');
  await expect(wbc.locator('.range-low')).toHaveCSS('color', BLUE);
  await expect(wbc.locator('.range-low')).toHaveCSS('font-weight', '600');
  await expect(wbc.locator('.range-high')).toHaveText('↑ 20');
  await expect(wbc.locator('.range-high')).toHaveCSS('color', RED);
  await expect(wbc.locator('.range-high')).toHaveCSS('font-size', '14px');
  await expect(wbc.locator('.unit')).toHaveText('×10⁹/L');
  await expect(wbc.locator('.unit')).toHaveCSS('font-size', '12px');
  await expect(wbc.locator('.unit')).toHaveCSS('color', 'rgb(136, 136, 136)');
  // The name sits left of the thresholds on the same card.
  const nameBox = await wbc.locator('.item-name').boundingBox();
  const rangeBox = await wbc.locator('.item-range').boundingBox();
  expect(nameBox!.x + nameBox!.width).toBeLessThan(rangeBox!.x);

  await tab('血气').click();
  await expect(tab('血气')).toHaveCSS('background-color', BLUE);
  await expect(tab('全部')).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  await expect(cards).toHaveCount(7);
  await expect(cards.locator('.item-name')).toHaveText([
    'pH',
    'PaCO₂',
    'PaO₂',
    'HCO₃⁻',
    'BE',
    'SaO₂',
    '乳酸',
  ]);
  await expect(card('pH').locator('.item-range')).toHaveText('↓ 7↑ 7.6');
  await expect(card('pH').locator('.unit')).toBeHidden();
  await expect(card('BE').locator('.item-range')).toHaveText('↓ -10↑ 10mmol/L');
  await expect(card('乳酸').locator('.range-low')).toHaveCount(0);
  await expect(card('乳酸').locator('.range-high')).toHaveText('↑ 10');

  await tab('生化').click();
  await expect(cards).toHaveCount(16);
  await expect(card('ALT').locator('.item-range')).toHaveText('↑ 500U/L');
  await expect(card('白蛋白\\(Alb\\)').locator('.item-range')).toHaveText('↓ 20g/L');
});

test('in a narrow window the tab row scrolls sideways instead of wrapping', async ({ page }) => {
  await page.setViewportSize({ width: 320, height: 600 });
  const form = await openFromHome(page);
  const row = form.locator('.category-tabs');
  const tabs = row.getByRole('button');

  await expect(tabs).toHaveCount(6);
  await expect(row).toHaveCSS('flex-wrap', 'nowrap');
  await expect(row).toHaveCSS('overflow-x', 'auto');
  await expect(row).toHaveCSS('scrollbar-width', 'none');
  const tops = await tabs.evaluateAll((buttons) =>
    buttons.map((button) => button.getBoundingClientRect().top),
  );
  expect(new Set(tops).size).toBe(1);
  const { scrollWidth, clientWidth } = await row.evaluate((element) => ({
    scrollWidth: element.scrollWidth,
    clientWidth: element.clientWidth,
  }));
  expect(scrollWidth).toBeGreaterThan(clientWidth);
  // The page itself stays within the window; only the row scrolls.
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(320);

  await row.evaluate((element) => element.scrollBy({ left: element.scrollWidth }));
  await expect.poll(() => row.evaluate((element) => element.scrollLeft)).toBeGreaterThan(0);
  await expect(tabs.last()).toBeInViewport();
  await tabs.last().click();
  await expect(tabs.last()).toHaveText('尿液');
  await expect(form.locator('.critical-item:not([hidden])')).toHaveCount(5);
});
