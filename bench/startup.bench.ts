// Process start to page loaded, and the resident memory of the host and of
// the web engine's processes, for the real window; compared with the
// targets in targets.json.

import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { expect, test } from 'vitest';
import { Sandbox, WebDriver, executable } from '../tests/window/webdriver';

const runs = 5;

type Targets = {
  startToLoadedMs: number;
  hostRssMb: number;
  webRssMb: number;
  networkRssMb: number;
};

async function readProc(pid: number, file: string): Promise<string> {
  return readFile(`/proc/${pid}/${file}`, 'utf8');
}

// /proc/PID/stat field 22 is the start time in clock ticks since boot.
async function processStartEpochMs(pid: number): Promise<number> {
  const stat = await readProc(pid, 'stat');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  const startTicks = Number(fields[19]);
  const bootSeconds = Number(/^btime (\d+)$/m.exec(await readFile('/proc/stat', 'utf8'))![1]);
  const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));
  return bootSeconds * 1000 + (startTicks * 1000) / ticksPerSecond;
}

async function rssMb(pid: number): Promise<number> {
  const kb = Number(/^VmRSS:\s+(\d+) kB$/m.exec(await readProc(pid, 'status'))![1]);
  return Math.round(kb / 1024);
}

function newestPid(pattern: string): number {
  return Number(execFileSync('pgrep', ['-n', '-f', pattern], { encoding: 'utf8' }).trim());
}

function childPid(parent: number, name: string): number {
  return Number(
    execFileSync('pgrep', ['-n', '-P', String(parent), '-f', name], { encoding: 'utf8' }).trim(),
  );
}

const median = (values: number[]) =>
  [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

test('start to page loaded, and memory', async () => {
  const targets = JSON.parse(
    await readFile(path.join(import.meta.dirname, 'targets.json'), 'utf8'),
  ) as Targets;
  const sandbox = await Sandbox.create();
  const driver = await WebDriver.start(sandbox.env);
  const startToLoaded: number[] = [];
  let memory = { host: 0, web: 0, network: 0 };
  try {
    for (let run = 0; run < runs; run++) {
      const session = await driver.open();
      const loadedEpochMs = await session.waitFor(
        () =>
          session.execute<number>(
            `const [entry] = performance.getEntriesByType('navigation');
             return entry && entry.loadEventEnd > 0 ? performance.timeOrigin + entry.loadEventEnd : 0;`,
          ),
        (value) => value > 0,
      );
      const host = newestPid(`${executable} --automation`);
      startToLoaded.push(loadedEpochMs - (await processStartEpochMs(host)));
      memory = {
        host: await rssMb(host),
        web: await rssMb(childPid(host, 'WebKitWebProcess')),
        network: await rssMb(childPid(host, 'WebKitNetworkProcess')),
      };
      await session.close();
    }
  } finally {
    await driver.stop();
    await sandbox.remove();
  }

  const figures = {
    startToLoadedMs: Math.round(median(startToLoaded)),
    hostRssMb: memory.host,
    webRssMb: memory.web,
    networkRssMb: memory.network,
  };
  console.info(
    `start to page loaded, median of ${runs}: ${figures.startToLoadedMs} ms ` +
      `(runs: ${startToLoaded.map(Math.round).join(', ')} ms); RSS: host ${memory.host} MB, ` +
      `web ${memory.web} MB, network ${memory.network} MB`,
  );
  for (const key of Object.keys(targets) as (keyof Targets)[]) {
    expect(figures[key], key).toBeLessThanOrEqual(targets[key]);
  }
});
