/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
import { availableParallelism } from 'node:os';
import preact from '@preact/preset-vite';

/** A tool's chunk is named after its folder (`bmi`), any other after its module. */
function chunkName(facadeModuleId: string | null, name: string): string {
  const tool = facadeModuleId && /\/tools\/([^/]+)\/index\.ts$/.exec(facadeModuleId);
  return tool ? `tool-${tool[1]}` : name === 'index' ? 'shared' : name;
}

// The page lives in ui/; its build in ui/dist is what the host embeds.
export default defineConfig({
  root: 'ui',
  publicDir: 'public',
  plugins: [preact()],
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
    // Every engine the host runs on knows module preloading.
    modulePreload: { polyfill: false },
    rollupOptions: {
      output: {
        // The start script and stylesheet keep the names the host and its tests
        // look for; each tool and screen loaded later is a chunk named after its
        // folder or module, so no chunk takes the start script's name.
        entryFileNames: 'assets/index-[hash].js',
        chunkFileNames: (chunk) =>
          `assets/${chunkName(chunk.facadeModuleId, chunk.name)}-[hash].js`,
        assetFileNames: (asset) =>
          asset.names.includes('index.css')
            ? 'assets/index-[hash][extname]'
            : 'assets/[name]-[hash][extname]',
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
        // The host's own scripts (src/) are tested here too.
        test: {
          name: 'logic',
          include: ['ui/**/*.test.ts', 'src/**/*.test.ts'],
          environment: 'node',
        },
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
