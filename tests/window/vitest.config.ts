import { defineConfig } from 'vitest/config';

// The real window, driven by WebKitWebDriver; run under xvfb-run.
export default defineConfig({
  test: {
    root: import.meta.dirname,
    include: ['**/*.test.ts'],
    environment: 'node',
    fileParallelism: false,
    // Above the sum of the bounded waits in webdriver.ts, so a stuck step
    // fails with its own message rather than a bare timeout.
    testTimeout: 120_000,
    hookTimeout: 120_000,
  },
});
