/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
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
    include: ['ui/**/*.test.{ts,tsx}'],
    environment: 'jsdom',
    setupFiles: ['ui/test-setup.ts'],
    server: { deps: { inline: ['zustand', 'wouter-preact'] } },
    // Tool forms carry their own rules as text (`*.css?inline`); tests need that text.
    css: { include: [/\.css\?inline$/] },
  },
});
