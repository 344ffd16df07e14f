import { expect, test, type Page } from '@playwright/test';

const APP = 'Quorvex助手';
const focused = (page: Page) => page.locator(':focus');

/** Every text the live region is given from now on, in order. */
async function recordAnnouncements(page: Page) {
  await page.evaluate(() => {
    const region = document.querySelector('[aria-live="polite"]');
    if (!region) throw new Error('no live region');
    const said: string[] = [];
    (window as unknown as { said: string[] }).said = said;
    new MutationObserver(() => said.push(region.textContent ?? '')).observe(region, {
      childList: true,
      characterData: true,
      subtree: true,
    });
  });
  return () => page.evaluate(() => (window as unknown as { said: string[] }).said);
}

test('BMI from its home card: title, focused heading, one announcement, focus back on the card', async ({
  page,
}) => {
  await page.goto('/');
  await expect(page).toHaveTitle(APP);
  await page.locator('.calculator-card', { hasText: 'BMI计算器' }).click();

  await expect(page).toHaveTitle(`BMI计算器 - ${APP}`);
  await expect(page.getByRole('heading', { level: 1, name: 'BMI计算器' })).toBeFocused();
  expect(await page.evaluate(() => window.scrollY)).toBe(0);

  const said = await recordAnnouncements(page);
  // The page's clock is the test's from here: a result is said once it has
  // held for a second, and the test moves time on rather than waiting it out.
  await page.clock.install();
  await page.locator('#height').pressSequentially('170', { delay: 80 });
  await page.locator('#weight').pressSequentially('65', { delay: 80 });
  await page.clock.runFor(1000);
  await expect.poll(said).toEqual(['22.5 kg/m² 正常']);
  // Nothing more once it has been said, however long the result stays.
  await page.clock.runFor(60_000);
  expect(await said()).toEqual(['22.5 kg/m² 正常']);
  await expect(page.locator('[aria-live="polite"]')).toHaveText('22.5 kg/m² 正常');
  await page.clock.resume();

  await page.getByRole('button', { name: '← 返回' }).click();
  await expect(page).toHaveTitle(APP);
  // BMI is now also a recent tool above the list; the card that opened it is the list's.
  const card = focused(page);
  await expect(card).toHaveClass('calculator-card');
  await expect(card).toContainText('BMI计算器');
  await expect(
    page.locator('.home__section', { hasText: '常用工具' }).locator('.calculator-card:focus'),
  ).toHaveCount(1);
});

test('Esc and history back give focus to the control that opened each screen', async ({ page }) => {
  await page.goto('/');
  // A recent tool opened by the keyboard, after its first use from the list (its screen seen, then back).
  await page.locator('.calculator-card', { hasText: 'GCS格拉斯哥昏迷量表' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'GCS格拉斯哥昏迷量表' })).toBeVisible();
  await page.goBack();
  await page.locator('.home__section', { hasText: '最近使用' }).locator('.calculator-card').focus();
  await page.keyboard.press('Enter');
  await expect(page.getByRole('heading', { level: 1 })).toBeFocused();
  await expect(page).toHaveTitle(`GCS格拉斯哥昏迷量表 - ${APP}`);
  await page.keyboard.press('Escape');
  await expect(
    page.locator('.home__section', { hasText: '最近使用' }).locator('.calculator-card:focus'),
  ).toContainText('GCS格拉斯哥昏迷量表');

  for (const [button, title] of [
    ['⚙️ 设置', '设置'],
    ['🔗 网络资源导航', '医护常用网站资源'],
  ]) {
    await page.getByRole('button', { name: button }).click();
    await expect(page).toHaveTitle(`${title} - ${APP}`);
    await expect(page.getByRole('heading', { level: 1, name: title })).toBeFocused();
    await page.goBack();
    await expect(page).toHaveTitle(APP);
    await expect(page.getByRole('button', { name: button })).toBeFocused();
  }
});

test('a screen reached by its address is named and focused; forward does not restore an opener', async ({
  page,
}) => {
  await page.goto('/unit-convert');
  await expect(page).toHaveTitle(`检验单位换算 - ${APP}`);
  await expect(page.getByRole('heading', { level: 1, name: '检验单位换算' })).toBeFocused();

  await page.goto('/calc/none');
  await expect(page).toHaveTitle(`未找到该计算器 - ${APP}`);
  await expect(page.getByRole('heading', { name: '未找到该计算器' })).toBeFocused();

  await page.goto('/calc/drip');
  await page.getByRole('button', { name: '← 返回' }).click();
  await page.goForward();
  await expect(page.getByRole('heading', { level: 1, name: 'IV滴速计算器' })).toBeFocused();
});
