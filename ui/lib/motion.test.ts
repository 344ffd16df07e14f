import { afterEach, describe, expect, it, vi } from 'vitest';
import { scrollBehavior } from './motion';

afterEach(() => {
  vi.unstubAllGlobals();
});

/** A desktop whose only matching media query is `matching`. */
const desktopMatching = (matching: string) => (query: string) => ({ matches: query === matching });

describe('scrollBehavior', () => {
  it.each([
    ['asks for reduced motion', desktopMatching('(prefers-reduced-motion: reduce)'), 'instant'],
    [
      'has no motion preference',
      desktopMatching('(prefers-reduced-motion: no-preference)'),
      'smooth',
    ],
    ['only prefers a dark scheme', desktopMatching('(prefers-color-scheme: dark)'), 'smooth'],
    ['has no matchMedia', undefined, 'smooth'],
  ])('scrolls so on a desktop that %s', (_, matchMedia, behavior) => {
    vi.stubGlobal('window', { matchMedia });
    expect(scrollBehavior()).toBe(behavior);
  });

  it('follows a change of the setting without a reload', () => {
    let reduce = false;
    vi.stubGlobal('window', { matchMedia: () => ({ matches: reduce }) });
    expect(scrollBehavior()).toBe('smooth');
    reduce = true;
    expect(scrollBehavior()).toBe('instant');
  });
});
