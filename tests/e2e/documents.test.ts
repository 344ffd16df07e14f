import { expect, test } from '@playwright/test';
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';

const dist = path.resolve(import.meta.dirname, '../../ui/dist');

async function builtDocuments(): Promise<string[]> {
  const entries = await readdir(dist, { recursive: true, withFileTypes: true });
  return entries
    .filter((entry) => entry.isFile())
    .map((entry) => '/' + path.relative(dist, path.join(entry.parentPath, entry.name)));
}

const contentTypes: Record<string, string> = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
};

test('every document of the page build is served byte for byte with its content type', async ({
  request,
}) => {
  const documents = await builtDocuments();
  expect(documents).toContain('/index.html');
  expect(documents.filter((name) => /^\/assets\/index-[\w-]+\.js$/.test(name))).toHaveLength(1);
  expect(documents.filter((name) => /^\/assets\/index-[\w-]+\.css$/.test(name))).toHaveLength(1);
  for (const name of documents) {
    const response = await request.get(name);
    expect(response.status(), name).toBe(200);
    expect(response.headers()['content-type'], name).toBe(contentTypes[path.extname(name)]);
    expect(Buffer.compare(await response.body(), await readFile(path.join(dist, name))), name).toBe(
      0,
    );
  }
});

test('the root, client routes and unknown paths are answered with the page document', async ({
  request,
}) => {
  const page = await readFile(path.join(dist, 'index.html'), 'utf8');
  for (const name of ['/', '/calc/bmi', '/calc/', '/nav', '/no/such/thing', '/calc/bmi?x=1']) {
    const response = await request.get(name);
    expect(response.status(), name).toBe(200);
    expect(response.headers()['content-type'], name).toBe('text/html; charset=utf-8');
    expect(await response.text(), name).toBe(page);
  }
});

test('the page document carries its head in order', async ({ request }) => {
  const html = await (await request.get('/')).text();
  const order = [
    '<!doctype html>',
    '<html lang="zh-CN">',
    '<meta charset="UTF-8"',
    '<link rel="icon" type="image/svg+xml"',
    'name="viewport" content="width=device-width, initial-scale=1.0"',
    'name="apple-mobile-web-app-capable" content="yes"',
    'name="apple-mobile-web-app-status-bar-style" content="default"',
    'name="format-detection" content="telephone=no"',
    '<title>Quorvex助手</title>',
    '<script type="module" crossorigin src="/assets/index-',
    '<link rel="stylesheet" crossorigin href="/assets/index-',
    '<div id="root"></div>',
  ];
  const positions = order.map((part) => html.indexOf(part));
  positions.forEach((position, i) => expect(position, order[i]).toBeGreaterThanOrEqual(0));
  expect([...positions].sort((a, b) => a - b)).toEqual(positions);
});
