/**
 * Which colour theme is in force, and keeping `data-theme` on the document
 * root in step with it. The head script ui/public/theme.js sets the first
 * value before the page is painted, by the same rule (a test holds the two
 * together); from then on the frame keeps it up to date.
 */
export type ThemeSetting = 'system' | 'light' | 'dark' | 'contrast';
/** "contrast" is the light layout in shades that reach AA contrast. */
export type EffectiveTheme = 'light' | 'dark' | 'contrast';

export const DARK_SCHEME_QUERY = '(prefers-color-scheme: dark)';

const isFixed = (setting: unknown): setting is EffectiveTheme =>
  setting === 'light' || setting === 'dark' || setting === 'contrast';

/** "light", "dark" and "contrast" hold as chosen; "system" and anything unknown follow the desktop. */
export function effectiveTheme(setting: unknown, systemDark: boolean): EffectiveTheme {
  if (isFixed(setting)) return setting;
  return systemDark ? 'dark' : 'light';
}

/**
 * Marks `root` with the theme in force for `setting`; while the desktop's
 * scheme decides, follows its changes. Returns the function that stops following.
 */
export function applyTheme(
  setting: unknown,
  root: HTMLElement = document.documentElement,
  scheme: MediaQueryList | null = window.matchMedia?.(DARK_SCHEME_QUERY) ?? null,
): () => void {
  const apply = () =>
    root.setAttribute('data-theme', effectiveTheme(setting, scheme?.matches ?? false));
  apply();
  if (isFixed(setting) || !scheme) return () => {};
  scheme.addEventListener('change', apply);
  return () => scheme.removeEventListener('change', apply);
}
