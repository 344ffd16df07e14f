import { defineConfig } from 'vitest/config';

// The real window, driven by WebKitWebDriver; run under xvfb-run.
export default defineConfig({
  test: {
    root: import.meta.dirname,
    include: ['**/*.test.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
  },
});
