import { expect, test } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

// The host injects this script into every page; here it runs with a stand-in
// for the host bridge that records what it is handed.
const interceptor = readFile(
  path.resolve(import.meta.dirname, '../../src/shell/click_interceptor.js'),
  'utf8',
);

test('opens the directory from home, searches, and hands a site to the host', async ({ page }) => {
  await page.addInitScript(() => {
    const handed: unknown[] = [];
    Object.assign(window, {
      handed,
      webkit: {
        messageHandlers: {
          quorvex: {
            postMessage: (message: unknown) => {
              handed.push(message);
              return Promise.resolve(null);
            },
          },
        },
      },
    });
  });
  await page.addInitScript({ content: await interceptor });

  await page.goto('/');
  await page.getByRole('button', { name: '🔗 网络资源导航' }).click();
  await expect(page).toHaveURL(/\/nav$/);
  await expect(page.locator('.nav-title')).toHaveText('医护常用网站资源');
  await expect(page.locator('.nav-card')).toHaveCount(55);

  await page.getByPlaceholder('搜索名称、拼音缩写、URL...').fill('pm');
  await expect(page.locator('.category-title')).toHaveText(['📚科研资源']);
  await expect(page.locator('.nav-card-title')).toHaveText(['PubMed']);

  const pages = page.context().pages().length;
  await page.locator('.nav-card', { hasText: 'PubMed' }).click();
  await expect
    .poll(() => page.evaluate(() => (window as unknown as { handed: unknown[] }).handed))
    .toEqual([{ cmd: 'open_external_url', args: { url: 'https://pubmed.ncbi.nlm.nih.gov/' } }]);
  // The window stays on the directory, with the search as it was.
  await expect(page).toHaveURL(/\/nav$/);
  await expect(page.getByPlaceholder('搜索名称、拼音缩写、URL...')).toHaveValue('pm');
  expect(page.context().pages()).toHaveLength(pages);

  await page.getByRole('button', { name: '返回' }).click();
  await expect(page).toHaveURL(/\/$/);
});
