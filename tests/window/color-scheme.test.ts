import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { afterEach, expect, test } from 'vitest';
import { Sandbox, WebDriver, type Session } from './webdriver';

let sandbox: Sandbox | undefined;
let driver: WebDriver | undefined;
let session: Session | undefined;

afterEach(async () => {
  try {
    await session?.close().catch(() => {});
    await driver?.stop();
  } finally {
    await sandbox?.remove();
  }
});

/** The window's theme when GNOME's interface settings hold `colorScheme`. */
async function themeUnder(colorScheme: string) {
  sandbox = await Sandbox.create();
  // GLib's keyfile backend reads GNOME's settings from this file instead of dconf.
  const settings = path.join(sandbox.env.XDG_CONFIG_HOME, 'glib-2.0', 'settings');
  await mkdir(settings, { recursive: true });
  await writeFile(
    path.join(settings, 'keyfile'),
    `[org/gnome/desktop/interface]\ncolor-scheme='${colorScheme}'\n`,
  );
  driver = await WebDriver.start({ ...sandbox.env, GSETTINGS_BACKEND: 'keyfile' });
  session = await driver.open();
  await session.find('.home__title');
  return session.execute<{ attribute: string | null; prefersDark: boolean }>(
    `return {
       attribute: document.documentElement.getAttribute('data-theme'),
       prefersDark: matchMedia('(prefers-color-scheme: dark)').matches,
     }`,
  );
}

test.each([
  ['prefer-dark', 'dark'],
  ['default', 'light'],
])('the desktop scheme %s gives the window %s', async (colorScheme, theme) => {
  expect(await themeUnder(colorScheme)).toEqual({
    attribute: theme,
    prefersDark: theme === 'dark',
  });
});
