import { expect, test } from '@playwright/test';

const BLUE = 'rgb(25, 118, 210)';
const WHITE = 'rgb(255, 255, 255)';

test.use({ timezoneId: 'Asia/Shanghai' });

test('a preset counts down, pauses and resumes on a full second; a custom minute ends in the completion panel; leaving cancels it', async ({
  page,
}) => {
  await page.clock.install({ time: new Date('2026-12-15T06:00:00Z') });
  await page.goto('/');
  // From here on time moves only when the test runs it forward.
  await page.clock.pauseAt(new Date('2026-12-15T06:05:09Z'));
  const card = page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^危急值倒计时$/ }) });
  await card.click();
  await expect(page).toHaveURL(/\/calc\/countdown$/);

  const form = page.locator('.countdown-calculator');
  const presets = form.locator('.preset-btn');
  const panel = form.locator('.countdown-display');
  const time = panel.locator('.time-display');
  const complete = form.locator('.countdown-complete');
  const button = (name: string) => form.getByRole('button', { name, exact: true });

  // Eight presets in two columns; a preset under the pointer turns blue.
  await expect(presets).toHaveCount(8);
  const [first, second, third] = await Promise.all(
    [0, 1, 2].map(async (index) => (await presets.nth(index).boundingBox())!),
  );
  expect(second.y).toBe(first.y);
  expect(second.x).toBeGreaterThan(first.x);
  expect(third.x).toBe(first.x);
  expect(third.y).toBeGreaterThan(first.y);
  await expect(form.locator('.presets-title')).toHaveCSS('font-weight', '600');
  await presets.first().hover();
  await expect(presets.first()).toHaveCSS('border-top-color', BLUE);
  await expect(presets.first()).toHaveCSS('background-color', 'rgb(240, 247, 255)');
  await expect(panel).toHaveCount(0);
  await expect(complete).toHaveCount(0);
  await expect(form.locator('.reference-note')).toHaveCSS('background-color', 'rgb(245, 245, 245)');

  await button('危急值口头通知').click();
  await expect(time).toHaveText('15:00');
  await expect(time).toHaveCSS('font-size', '64px');
  await expect(time).toHaveCSS('color', BLUE);
  await expect(time).toHaveCSS('font-family', /monospace/);
  await expect(panel.locator('.task-name')).toHaveText('危急值口头通知');
  await expect(form.getByPlaceholder('任务名称')).toHaveValue('危急值口头通知');
  await expect(panel.locator('.start-time')).toHaveText('开始时间: 14:05:09');
  await expect(panel.locator('.progress-fill')).toHaveCSS(
    'background-image',
    'linear-gradient(90deg, rgb(25, 118, 210), rgb(66, 165, 245))',
  );
  await expect(button('暂停')).toHaveCSS('background-color', 'rgb(255, 152, 0)');
  await expect(button('暂停')).toHaveCSS('color', WHITE);
  await expect(button('停止')).toHaveCSS('background-color', 'rgb(244, 67, 54)');

  await page.clock.runFor(1500);
  await expect(time).toHaveText('14:59');
  await button('暂停').click();
  await expect(button('继续')).toHaveCSS('background-color', 'rgb(76, 175, 80)');
  await page.clock.runFor(10_000);
  await expect(time).toHaveText('14:59');
  await button('继续').click();
  await page.clock.runFor(999);
  await expect(time).toHaveText('14:59');
  await page.clock.runFor(1);
  await expect(time).toHaveText('14:58');

  // A custom minute, unnamed once 停止 has cleared the name, ends in the completion panel.
  await button('停止').click();
  await expect(panel).toHaveCount(0);
  await expect(complete).toHaveCount(0);
  await form.getByPlaceholder('分钟').fill('1');
  await button('开始').click();
  await expect(time).toHaveText('01:00');
  await expect(panel.locator('.task-name')).toHaveText('自定义任务');
  await page.clock.runFor(59_000);
  await expect(time).toHaveText('00:01');
  await page.clock.runFor(1000);
  await expect(panel).toHaveCount(0);
  await expect(complete.locator('.complete-text')).toHaveText('自定义任务 已完成');
  await expect(complete).toHaveCSS('background-color', 'rgb(232, 245, 233)');
  await expect(complete.locator('.complete-text')).toHaveCSS('color', 'rgb(46, 125, 50)');

  // A countdown does not outlive its screen.
  await button('成分血').click();
  await expect(time).toHaveText('3:00:00');
  await page.goBack();
  await expect(page).toHaveURL(/\/$/);
  // The visit put the tool under "最近使用" too; either card opens it.
  await card.first().click();
  await expect(page).toHaveURL(/\/calc\/countdown$/);
  await expect(form.getByPlaceholder('任务名称')).toHaveValue('');
  await expect(form.getByPlaceholder('分钟')).toHaveValue('');
  await expect(panel).toHaveCount(0);
  await expect(complete).toHaveCount(0);
});

test.describe('under an English system locale', () => {
  test.use({ locale: 'en-US' });

  test('the start time is the 24-hour clock all the same', async ({ page }) => {
    await page.clock.install({ time: new Date('2026-12-15T12:40:00Z') });
    await page.goto('/calc/countdown');
    await page.clock.pauseAt(new Date('2026-12-15T12:46:29Z'));
    expect(await page.evaluate(() => new Date().toLocaleTimeString())).toBe('8:46:29 PM');
    await page.getByRole('button', { name: '急会诊', exact: true }).click();
    await expect(page.locator('.countdown-display .start-time')).toHaveText('开始时间: 20:46:29');
  });
});
