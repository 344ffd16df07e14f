import { expect, test } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

// The home screen's script stays small however many tools there are: each
// tool comes in a chunk of its own when its screen opens.
const BUDGET_BYTES = 25 * 1024;
const dist = path.resolve(import.meta.dirname, '../../ui/dist');

/** Compressed as the host's embedding step stores documents: Brotli quality 11, text mode. */
const brotliSize = (bytes: Buffer) =>
  brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_MODE]: constants.BROTLI_MODE_TEXT,
    },
  }).length;

/** The script the page document starts and every chunk it imports statically, transitively. */
async function startScripts(): Promise<string[]> {
  const page = await readFile(path.join(dist, 'index.html'), 'utf8');
  const entry = /<script type="module"[^>]*src="\/([^"]+)"/.exec(page)?.[1];
  expect(entry, 'the page document starts a script').toBeDefined();
  const found = new Set<string>();
  const visit = async (name: string) => {
    if (found.has(name)) return;
    found.add(name);
    const code = await readFile(path.join(dist, name), 'utf8');
    // Static imports only; `import("./x.js")` is a chunk loaded later.
    for (const [, specifier] of code.matchAll(
      /\bimport\s*(?:[\w$*{}\s,]+?\s*from\s*)?["']([^"']+)["']/g,
    )) {
      await visit(path.posix.join(path.posix.dirname(name), specifier));
    }
  };
  await visit(entry!);
  return [...found];
}

test('the home screen script is at most 25 KB, Brotli-compressed', async () => {
  const scripts = await startScripts();
  const sizes = await Promise.all(
    scripts.map(async (name) => brotliSize(await readFile(path.join(dist, name)))),
  );
  const total = sizes.reduce((sum, size) => sum + size, 0);
  expect(total, `${scripts.join(', ')}: ${total} bytes`).toBeLessThanOrEqual(BUDGET_BYTES);
});
