import { defineConfig } from 'vitest/config';

// Benchmarks of the real executable; run with `make bench` (under xvfb-run).
export default defineConfig({
  test: {
    root: import.meta.dirname,
    include: ['**/*.bench.ts'],
    environment: 'node',
    testTimeout: 900_000,
    // One at a time: each bench times the machine, which another would load.
    fileParallelism: false,
  },
});
