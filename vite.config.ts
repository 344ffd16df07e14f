/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
import { availableParallelism } from 'node:os';
import preact from '@preact/preset-vite';

// The page lives in ui/; its build in ui/dist is what the host embeds.
export default defineConfig({
  root: 'ui',
  publicDir: 'public',
  plugins: [preact()],
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    // One script bundle and one stylesheet: the host serves a fixed set of documents.
    cssCodeSplit: false,
    assetsInlineLimit: 0,
    rollupOptions: {
      output: {
        inlineDynamicImports: true,
        entryFileNames: 'assets/index-[hash].js',
        assetFileNames: 'assets/index-[hash][extname]',
      },
    },
  },
  test: {
    root: '.',
    // The main process mostly waits while tests run, so every core gets a worker.
    maxWorkers: availableParallelism(),
    server: { deps: { inline: ['zustand', 'wouter-preact'] } },
    // Tool forms carry their own rules as text (`*.css?inline`); tests need that text.
    css: { include: [/\.css\?inline$/] },
    // Calculations and stores need no DOM: starting jsdom for them would cost more
    // than running them. A `.test.ts` that does need one says
    // `// @vitest-environment jsdom` at its top.
    projects: [
      {
        extends: true,
        test: { name: 'logic', include: ['ui/**/*.test.ts'], environment: 'node' },
      },
      {
        extends: true,
        test: {
          name: 'components',
          include: ['ui/**/*.test.tsx'],
          environment: 'jsdom',
          setupFiles: ['ui/test-setup.ts'],
          // Forms are typed into key by key; on a loaded two-core machine a long
          // form can pass the default five seconds without anything being wrong.
          testTimeout: 20_000,
        },
      },
    ],
  },
});
