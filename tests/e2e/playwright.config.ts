import { defineConfig } from '@playwright/test';
import { chromiumLaunchOptions } from './chromium';

// Runs against the real executable serving its embedded documents
// (`quorvex --serve 127.0.0.1:0`), in Debian's Chromium.
export default defineConfig({
  testDir: '.',
  testMatch: '**/*.test.ts',
  globalSetup: './serve-quorvex.ts',
  fullyParallel: false,
  workers: 2,
  retries: 0,
  reporter: [['list']],
  use: {
    baseURL: process.env.QUORVEX_URL,
    viewport: { width: 800, height: 600 },
    locale: 'zh-CN',
    launchOptions: chromiumLaunchOptions,
  },
});
