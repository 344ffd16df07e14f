// @vitest-environment jsdom
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { applyTheme, effectiveTheme } from './theme';

const headScript = readFileSync(path.resolve(import.meta.dirname, '../public/theme.js'), 'utf8');

/** A desktop colour scheme whose changes can be played to its listeners. */
function fakeScheme(dark: boolean) {
  const listeners = new Set<() => void>();
  const scheme = {
    matches: dark,
    addEventListener: (_type: string, listener: () => void) => listeners.add(listener),
    removeEventListener: (_type: string, listener: () => void) => listeners.delete(listener),
  };
  return {
    scheme: scheme as unknown as MediaQueryList,
    listeners,
    change(toDark: boolean) {
      scheme.matches = toDark;
      listeners.forEach((listener) => listener());
    },
  };
}

const root = document.documentElement;
const settings = (theme: unknown, version: unknown = 0) =>
  JSON.stringify({ state: { theme, defaultDepartment: 'all', resultDecimal: 2 }, version });

/** The attribute the head script leaves, for what storage holds and the desktop's scheme. */
function runHeadScript(stored: string | null, systemDark: boolean | undefined) {
  localStorage.clear();
  if (stored !== null) localStorage.setItem('quorvex-settings', stored);
  root.removeAttribute('data-theme');
  const withScheme = window as { matchMedia?: unknown };
  withScheme.matchMedia =
    systemDark === undefined
      ? undefined
      : (query: string) => ({ matches: systemDark && query === '(prefers-color-scheme: dark)' });
  window.eval(headScript);
  return root.getAttribute('data-theme');
}

afterEach(() => {
  localStorage.clear();
  root.removeAttribute('data-theme');
});

describe('the theme at start', () => {
  it.each([
    // stored text, desktop dark, theme in force, setting the store reads back
    [settings('light'), true, 'light', 'light'],
    [settings('dark'), false, 'dark', 'dark'],
    [settings('contrast'), true, 'contrast', 'contrast'],
    [settings('system'), true, 'dark', 'system'],
    [settings('system'), false, 'light', 'system'],
    [null, true, 'dark', undefined],
    [null, false, 'light', undefined],
    ['{"state":', true, 'dark', undefined],
    ['null', false, 'light', undefined],
    ['"dark"', false, 'light', undefined],
    ['{"state":null,"version":0}', false, 'light', undefined],
    [settings('purple'), true, 'dark', 'purple'],
    [settings(7), false, 'light', 7],
    [settings('dark', 1), false, 'light', undefined],
    [settings('dark', '1'), false, 'dark', 'dark'],
    [JSON.stringify({ state: { theme: 'dark' } }), false, 'dark', 'dark'],
  ])('stored %s with a dark desktop %s: %s', (stored, systemDark, expected, setting) => {
    expect(runHeadScript(stored, systemDark)).toBe(expected);
    // The frame, taking over, keeps the same value.
    expect(effectiveTheme(setting, systemDark)).toBe(expected);
  });

  it('counts a web engine without matchMedia as a light desktop', () => {
    expect(runHeadScript(settings('system'), undefined)).toBe('light');
    expect(runHeadScript(settings('dark'), undefined)).toBe('dark');
  });

  it('counts storage that refuses access as nothing stored', () => {
    const storage = Object.getOwnPropertyDescriptor(window, 'localStorage')!;
    Object.defineProperty(window, 'localStorage', {
      configurable: true,
      get() {
        throw new DOMException('denied', 'SecurityError');
      },
    });
    try {
      (window as { matchMedia?: unknown }).matchMedia = () => ({ matches: true });
      window.eval(headScript);
      expect(root.getAttribute('data-theme')).toBe('dark');
    } finally {
      Object.defineProperty(window, 'localStorage', storage);
    }
  });
});

describe('applyTheme', () => {
  it('follows the desktop while the setting is "system", until stopped', () => {
    const desktop = fakeScheme(false);
    const stop = applyTheme('system', root, desktop.scheme);
    expect(root.getAttribute('data-theme')).toBe('light');
    desktop.change(true);
    expect(root.getAttribute('data-theme')).toBe('dark');
    desktop.change(false);
    expect(root.getAttribute('data-theme')).toBe('light');

    stop();
    expect(desktop.listeners.size).toBe(0);
    desktop.change(true);
    expect(root.getAttribute('data-theme')).toBe('light');
  });

  it.each(['light', 'dark', 'contrast'] as const)(
    'holds "%s" whatever the desktop does',
    (setting) => {
      const desktop = fakeScheme(setting === 'light');
      applyTheme(setting, root, desktop.scheme);
      desktop.change(setting !== 'light');
      expect(root.getAttribute('data-theme')).toBe(setting);
      expect(desktop.listeners.size).toBe(0);
    },
  );

  it('treats a desktop without a scheme query as light', () => {
    applyTheme('system', root, null);
    expect(root.getAttribute('data-theme')).toBe('light');
  });
});
