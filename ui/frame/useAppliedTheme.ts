import { useLayoutEffect } from 'preact/hooks';
import { applyTheme } from '../lib/theme';
import { useSettingsStore } from './stores/settingsStore';

/** Keeps the document root's theme in step with the stored setting and the desktop's scheme. */
export function useAppliedTheme() {
  const theme = useSettingsStore((state) => state.theme);
  useLayoutEffect(() => applyTheme(theme), [theme]);
}
