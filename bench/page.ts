// What the page benchmarks share: the served executable, Debian's Chromium,
// and printing their tables.

import type { BrowserType } from '@playwright/test';
import startServing from '../tests/e2e/serve-quorvex';

/** `build/quorvex --serve` on a free loopback port: its address and how to stop it. */
export async function serveQuorvex(): Promise<{ baseURL: string; stop: () => Promise<void> }> {
  const stop = await startServing();
  return { baseURL: process.env.QUORVEX_URL!.replace(/\/$/, ''), stop };
}

export const launchBrowser = (type: BrowserType) =>
  type.launch({
    executablePath: '/usr/bin/chromium',
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });

export const median = (values: readonly number[]) =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

export function printTable(title: string, header: string[], rows: string[][]) {
  const widths = header.map((cell, column) =>
    Math.max(cell.length, ...rows.map((row) => row[column].length)),
  );
  const line = (cells: string[]) =>
    cells
      .map((cell, column) =>
        (column === 0 ? cell.padEnd : cell.padStart).call(cell, widths[column]),
      )
      .join('  ');
  process.stdout.write([title, line(header), ...rows.map(line)].join('\n') + '\n\n');
}
