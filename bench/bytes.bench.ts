// The documents each screen loads, raw and as the host stores them (Brotli
// quality 11), from a fresh page load per route. Run with `make bench`.

import { brotliCompressSync, constants } from 'node:zlib';
import { expect, test } from 'vitest';
import { calculatorRegistry } from '../ui/frame/registry';
import { printTable, servedChromium } from './page';

const served = servedChromium();

const brotliSize = (bytes: Buffer) =>
  brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;

const kb = (bytes: number) => (bytes / 1024).toFixed(1);

test('bytes per route', async () => {
  const routes = [
    '/',
    ...calculatorRegistry.map(({ meta }) => `/calc/${meta.id}`),
    '/unit-convert',
    '/abbrev',
    '/nav',
    '/settings',
  ];
  const rows: string[][] = [];
  for (const route of routes) {
    const page = await served.browser.newPage();
    const bodies: Promise<Buffer>[] = [];
    page.on('response', (response) => bodies.push(response.body()));
    await page.goto(served.baseURL + route);
    // The screen is drawn once its chunks are in: a tool's disclaimer follows its form.
    const drawn = route.startsWith('/calc/') ? '.calc-page__disclaimer' : '.app > *';
    await page.locator(drawn).first().waitFor({ state: 'attached' });
    await page.waitForLoadState('networkidle');
    const documents = await Promise.all(bodies);
    await page.close();
    const raw = documents.reduce((sum, body) => sum + body.length, 0);
    const brotli = documents.reduce((sum, body) => sum + brotliSize(body), 0);
    expect(documents.length).toBeGreaterThan(1);
    rows.push([route, String(documents.length), kb(raw), kb(brotli)]);
  }
  printTable('Documents per route (KB)', ['route', 'documents', 'raw', 'Brotli'], rows);
});
