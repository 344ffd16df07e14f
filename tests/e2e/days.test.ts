import { expect, test } from '@playwright/test';

test('picking both dates shows the day count, and each rule recounts it', async ({ page }) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^住院天数计算$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/days$/);
  const form = page.locator('.days-calculator');
  const result = form.locator('.result-section');
  const count = result.locator('.result-value .value');
  const rule = (name: string) => form.getByRole('button', { name });

  await expect(rule('纯住院天数')).toHaveCSS('background-color', 'rgb(25, 118, 210)');
  await form.getByLabel('入院日期').fill('2023-12-30');
  await expect(result).toHaveCount(0);
  await form.getByLabel('出院日期').fill('2024-01-02');

  await expect(count).toHaveText('3');
  await expect(count).toHaveCSS('font-size', '72px');
  await expect(count).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(25, 118, 210), rgb(13, 71, 161))',
  );
  await expect(result.locator('.unit')).toHaveText('天');
  await expect(result.locator('.result-type')).toHaveText('纯住院天数');
  await expect(result.locator('.result-note')).toHaveText('医保报销通常使用"纯住院天数"计算');
  await expect(result.locator('.result-reference')).toHaveText(
    '参考：《医疗机构管理条例》及医保相关规定',
  );
  await expect(result).toHaveCSS('background-color', 'rgb(255, 255, 255)');

  await rule('包含首尾日').click();
  await expect(count).toHaveText('4');
  await expect(rule('包含首尾日')).toHaveCSS('color', 'rgb(255, 255, 255)');
  await expect(rule('纯住院天数')).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  await rule('不含首尾日').click();
  await expect(count).toHaveText('2');

  await form.getByLabel('出院日期').fill('2023-12-01');
  await expect(count).toHaveText('0');

  await form.getByLabel('出院日期').fill('');
  await expect(result).toHaveCount(0);
});

test('narrow windows stack the rule buttons', async ({ page }) => {
  await page.goto('/calc/days');
  const buttons = page.locator('.days-calculator .option-buttons').getByRole('button');
  const rows = () =>
    buttons.evaluateAll(
      (all) => new Set(all.map((button) => button.getBoundingClientRect().top)).size,
    );
  // The form arrives with the tool's chunk, after the page has loaded.
  await expect(buttons).toHaveCount(3);
  expect(await rows()).toBe(1);
  await page.setViewportSize({ width: 479, height: 600 });
  expect(await rows()).toBe(3);
});

for (const [zoneId, from, to] of [
  ['America/New_York', '2024-03-09', '2024-03-11'],
  ['Europe/Berlin', '2024-03-30', '2024-04-01'],
]) {
  test.describe(`in ${zoneId}, where the clocks go forward between ${from} and ${to}`, () => {
    test.use({ timezoneId: zoneId });

    test('the stay counts whole calendar days', async ({ page }) => {
      await page.goto('/calc/days');
      const hoursBetweenLocalMidnights = await page.evaluate(
        ([a, b]) => (new Date(`${b}T00:00`).getTime() - new Date(`${a}T00:00`).getTime()) / 3.6e6,
        [from, to],
      );
      // Proves the page runs in a zone with the change, where local days are not 24 hours.
      expect(hoursBetweenLocalMidnights).toBe(47);
      await page.getByLabel('入院日期').fill(from);
      await page.getByLabel('出院日期').fill(to);
      await expect(page.locator('.result-value .value')).toHaveText('2');
      await page.getByRole('button', { name: '包含首尾日' }).click();
      await expect(page.locator('.result-value .value')).toHaveText('3');
    });
  });
}
