import { expect, test, type Page } from '@playwright/test';

/** Opens the creatinine calculator with a clearance under 15: a critical value. */
async function criticalClearance(page: Page) {
  await page.goto('/calc/creatinine');
  const form = page.locator('.creatinine-calculator');
  await form.getByRole('spinbutton', { name: '年龄' }).fill('65');
  await form.getByRole('spinbutton', { name: '体重' }).fill('70');
  await form.getByRole('spinbutton', { name: '血肌酐' }).fill('80');
  const value = form.locator('.result-display__value');
  await expect(value).toHaveText('0.9mL/min');
  return value;
}

test('a critical value pulses three times, then rests at full opacity', async ({ page }) => {
  const value = await criticalClearance(page);
  await expect(value).toHaveCSS('animation-name', 'pulse');
  await expect(value).toHaveCSS('animation-iteration-count', '3');
  await expect(value).toHaveCSS('animation-duration', '1.5s');
  // Three cycles of 1.5 s. Each cycle starts and ends at full opacity, so the
  // opacity alone cannot tell a finished pulse from one in flight: wait for
  // the animation's own end, then the value rests at full opacity.
  await value.evaluate((element) =>
    Promise.all(element.getAnimations().map((animation) => animation.finished)),
  );
  expect(await value.evaluate((element) => element.getAnimations().length)).toBe(0);
  await expect(value).toHaveCSS('opacity', '1');
});

test.describe('with reduced motion asked for', () => {
  test.beforeEach(async ({ page }) => {
    await page.emulateMedia({ reducedMotion: 'reduce' });
  });

  test('the critical value does not pulse', async ({ page }) => {
    const value = await criticalClearance(page);
    await expect(value).toHaveCSS('animation-name', 'none');
    await expect(value).toHaveCSS('opacity', '1');
  });

  test('a home card neither lifts on hover nor moves in a transition', async ({ page }) => {
    await page.goto('/');
    const card = page.locator('.calculator-card').first();
    await card.hover();
    await expect(card).toHaveCSS('box-shadow', /rgba\(0, 0, 0, 0\.1\)/);
    await expect(card).toHaveCSS('transform', 'none');
    await expect(card).toHaveCSS('transition-duration', '0s');
  });

  test('a resource card does not shrink while pressed', async ({ page }) => {
    await page.goto('/nav');
    const card = page.locator('.nav-card').first();
    const box = (await card.boundingBox())!;
    // Pressed but not released, so the link does not open.
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await expect(card).toHaveCSS('transform', 'none');
    await page.mouse.move(0, 0);
    await page.mouse.up();
  });

  test('the IBW result appears in place, without rising in', async ({ page }) => {
    await page.goto('/calc/ibw');
    const form = page.locator('.ibw-calculator');
    await form.getByLabel('身高 (cm)').fill('170');
    await form.getByLabel('体重 (kg)').fill('69.3');
    await form.getByRole('button', { name: '计算' }).click();
    const result = form.locator('.result-section');
    await expect(result).toBeVisible();
    await expect(result).toHaveCSS('animation-name', 'none');
  });

  test('the scroll buttons jump rather than glide', async ({ page }) => {
    await page.goto('/calc/apache2');
    // The frame is drawn before the form's chunk arrives; the page has its
    // full height only once the form is there.
    await expect(page.locator('.apache2-calculator')).toBeVisible();
    await expect(page.locator('.calc-page__disclaimer')).toBeVisible();
    const bottom = await page.evaluate(
      () => document.documentElement.scrollHeight - window.innerHeight,
    );
    expect(bottom).toBeGreaterThan(600);
    // Every offset the window passes through: a glide passes through many.
    await page.evaluate(() => {
      const offsets: number[] = [];
      Object.assign(window, { offsets });
      window.addEventListener('scroll', () => offsets.push(window.scrollY));
    });
    const offsets = () => page.evaluate(() => (window as unknown as { offsets: number[] }).offsets);

    await page.getByTitle('滚动到底部').click();
    await expect.poll(() => page.evaluate(() => window.scrollY)).toBe(bottom);
    await page.getByTitle('滚动到顶部').click();
    // A scroll event follows its scroll by up to a frame, so the offsets seen
    // are waited for; a glide would add offsets between the two and never match.
    await expect.poll(async () => [...new Set(await offsets())]).toEqual([bottom, 0]);
  });
});
