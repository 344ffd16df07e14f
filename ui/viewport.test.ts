import { readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, expect, it } from 'vitest';

const page = readFileSync(path.join(import.meta.dirname, 'index.html'), 'utf8');

/** The settings of the page's viewport tag, as name → value. */
function viewportOf(html: string): Map<string, string> {
  const tag = /<meta\s+name="viewport"\s+content="([^"]*)"/.exec(html);
  if (!tag) throw new Error('the page has no viewport tag');
  return new Map(
    tag[1].split(',').map((setting) => {
      const [name, value = ''] = setting.split('=').map((part) => part.trim().toLowerCase());
      return [name, value];
    }),
  );
}

describe('the page document', () => {
  it('lets the user zoom: no user-scalable=no, no maximum scale under 2', () => {
    const viewport = viewportOf(page);
    expect(viewport.get('width')).toBe('device-width');
    expect(['no', '0']).not.toContain(viewport.get('user-scalable'));
    const maximum = viewport.get('maximum-scale');
    if (maximum !== undefined) expect(Number(maximum)).toBeGreaterThanOrEqual(2);
  });
});
