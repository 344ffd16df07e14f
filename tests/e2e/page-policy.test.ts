import { expect, test, type Page } from '@playwright/test';

// Collects the page's content security policy violations from the first
// script on, before any of the page's own.
async function watchViolations(page: Page) {
  await page.addInitScript(() => {
    const seen: string[] = [];
    Object.defineProperty(window, 'quorvexViolations', { value: seen });
    document.addEventListener('securitypolicyviolation', (event) => {
      seen.push(`${event.effectiveDirective} ${event.blockedURI}`);
    });
  });
  return () =>
    page.evaluate(() => (window as unknown as { quorvexViolations: string[] }).quorvexViolations);
}

test('the page document carries its policy and is never framed', async ({ page }) => {
  const response = await page.goto('/calc/bmi');
  const headers = response!.headers();
  expect(headers['content-security-policy']).toContain("script-src 'self';");
  expect(headers['content-security-policy']).toContain("frame-ancestors 'none'");
  expect(headers['x-frame-options']).toBe('DENY');
  expect(headers['x-content-type-options']).toBe('nosniff');
});

test('the home screen and a tool run without a policy violation', async ({ page }) => {
  const violations = await watchViolations(page);
  await page.goto('/');
  await expect(page.locator('.home__title')).toHaveText('Quorvex');
  await page.getByPlaceholder('搜索工具名称、简写...').fill('bmi');
  await page.locator('.calculator-card', { hasText: 'BMI计算器' }).click();
  await page.locator('#height').fill('170');
  await page.locator('#weight').fill('65');
  await expect(page.locator('.result-section .value')).toHaveText('22.5');
  await page.goto('/calc/sofa');
  await expect(page.locator('.calc-page__title')).toBeVisible();
  expect(await violations()).toEqual([]);
});

test('an injected inline script does not run', async ({ page }) => {
  const violations = await watchViolations(page);
  await page.goto('/');
  await expect(page.locator('.home__title')).toHaveText('Quorvex');
  await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.quorvexInlineRan = true';
    document.body.append(script);
  });
  await expect.poll(violations).toEqual([expect.stringMatching(/^script-src-elem inline$/)]);
  expect(await page.evaluate(() => 'quorvexInlineRan' in window)).toBe(false);
});
