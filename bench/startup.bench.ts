// Start-up time and memory of the real window against a bare WebKitGTK window
// (bench/bare_shell.cpp) on the same display, in one run, interleaved so all
// see the same load on the machine. The targets compare with the bare window
// with the real shell's engine settings, so that they measure what the page
// itself costs; the bare window as the engine comes is shown beside it.
//
// Start → painted: the bench reads its own epoch clock just before it spawns
// the process; two animation frames after the page's content is in the
// document, a probe posts performance.timeOrigin + performance.now() (also
// epoch based) to the host, which logs it on stdout (G_MESSAGES_DEBUG=quorvex).
// The real page carries no probe: the real shell puts one in when started with
// QUORVEX_FIRST_FRAME_PROBE set; the bare window's page has its own. All
// windows are started plainly, without WebDriver, and report the same way.
//
// Memory: the proportional set size (PSS, /proc/PID/smaps_rollup) of the host
// and of its web and network processes, a settle time after the first frame.
// PSS splits each shared page between the processes mapping it, so the sum is
// what the window adds to the machine; other WebKit windows running at the
// same time lower it a little for every window alike.

import { spawn, type ChildProcess } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, readdir, readFile, readlink, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'vitest';
import { executable } from '../tests/window/webdriver';
import { readTargets } from './page';

const rounds = 7;
const settleMs = 2_000;
const paintTimeoutMs = 30_000;

const bareShell = path.resolve(import.meta.dirname, '../build/bare_shell');
const shells = {
  bare: { program: bareShell, args: [] },
  'bare+hs': { program: bareShell, args: ['--host-settings'] },
  real: { program: executable, args: [] },
};
type ShellName = keyof typeof shells;
const shellNames = Object.keys(shells) as ShellName[];

type Targets = { startToPaintedRatio: number; pssRatio: number };

type Memory = { host: number; web: number; network: number };
type Run = { startToPaintedMs: number; pssMib: Memory };

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const epochNow = () => performance.timeOrigin + performance.now();

async function pssMib(pid: number): Promise<number> {
  const rollup = await readFile(`/proc/${pid}/smaps_rollup`, 'utf8');
  return Number(/^Pss:\s+(\d+) kB$/m.exec(rollup)![1]) / 1024;
}

/** The child processes of `parent`, by the base name of their program. */
async function children(parent: number): Promise<Map<string, number>> {
  const found = new Map<string, number>();
  for (const entry of await readdir('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = await readFile(`/proc/${entry}/stat`, 'utf8').catch(() => '');
    const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
    if (ppid !== parent) continue;
    const program = await readlink(`/proc/${entry}/exe`).catch(() => '');
    found.set(path.basename(program), Number(entry));
  }
  return found;
}

async function stop(child: ChildProcess, processes: number[]): Promise<void> {
  if (child.exitCode === null && child.signalCode === null) {
    const exited = once(child, 'exit');
    child.kill('SIGTERM');
    await exited;
  }
  // The engine's processes leave shortly after the host; wait so the next run
  // does not share the machine with them.
  const deadline = Date.now() + 10_000;
  for (const pid of processes) {
    while (Date.now() < deadline && (await readFile(`/proc/${pid}/stat`).catch(() => null))) {
      await sleep(20);
    }
  }
}

async function startOnce(name: ShellName, xdgRoot: string): Promise<Run> {
  const env = {
    ...process.env,
    XDG_DATA_HOME: path.join(xdgRoot, 'data'),
    XDG_CACHE_HOME: path.join(xdgRoot, 'cache'),
    XDG_CONFIG_HOME: path.join(xdgRoot, 'config'),
    G_MESSAGES_DEBUG: 'quorvex',
    QUORVEX_FIRST_FRAME_PROBE: '1',
  };
  const startEpochMs = epochNow();
  const child = spawn(shells[name].program, shells[name].args, {
    env,
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  let processes: number[] = [];
  try {
    const paintedEpochMs = await new Promise<number>((resolve, reject) => {
      let output = '';
      const timer = setTimeout(
        () => reject(new Error(`${name}: no first frame within ${paintTimeoutMs / 1000} s`)),
        paintTimeoutMs,
      );
      child.stdout!.on('data', (chunk: Buffer) => {
        output += chunk.toString();
        const match = /first frame at ([\d.]+)/.exec(output);
        if (match) {
          clearTimeout(timer);
          resolve(Number(match[1]));
        }
      });
      child.on('exit', (code, signal) => {
        clearTimeout(timer);
        reject(new Error(`${name} exited (${signal ?? code}) before its first frame`));
      });
    });
    await sleep(settleMs);
    const engine = await children(child.pid!);
    const web = engine.get('WebKitWebProcess');
    const network = engine.get('WebKitNetworkProcess');
    if (web === undefined || network === undefined) {
      throw new Error(`${name}: web or network process not found among ${[...engine.keys()]}`);
    }
    processes = [web, network];
    return {
      startToPaintedMs: paintedEpochMs - startEpochMs,
      pssMib: {
        host: await pssMib(child.pid!),
        web: await pssMib(web),
        network: await pssMib(network),
      },
    };
  } finally {
    await stop(child, processes);
  }
}

const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const total = (memory: Memory) => memory.host + memory.web + memory.network;
const verdict = (ratio: number, target: number) =>
  `${ratio.toFixed(2)} × (target ≤ ${target.toFixed(2)} ×: ${ratio <= target ? 'pass' : 'FAIL'})`;

test('start to first frame, and memory, against a bare WebKitGTK window', async () => {
  const targets = await readTargets<Targets>();
  // Each window keeps its own profile across its runs, as a user's does; one
  // untimed start each creates it and brings the programs into the page cache.
  const roots = Object.fromEntries(
    await Promise.all(
      shellNames.map(async (name) => [name, await mkdtemp(path.join(tmpdir(), 'quorvex-bench-'))]),
    ),
  ) as Record<ShellName, string>;
  const runs = Object.fromEntries(shellNames.map((name) => [name, []])) as unknown as Record<
    ShellName,
    Run[]
  >;
  const loads: string[] = [];
  try {
    for (const name of shellNames) await startOnce(name, roots[name]);
    for (let round = 0; round < rounds; round++) {
      for (const name of shellNames) {
        runs[name].push(await startOnce(name, roots[name]));
      }
      loads.push((await readFile('/proc/loadavg', 'utf8')).split(' ')[0]);
    }
  } finally {
    await Promise.all(
      Object.values(roots).map((root) => rm(root, { recursive: true, force: true })),
    );
  }

  const ms = (value: number) => `${Math.round(value)}`.padStart(5);
  const mib = (value: number) => value.toFixed(1).padStart(6);
  const lines = [
    `start → first frame (ms) and PSS (MiB), ${rounds} interleaved rounds (bare, bare+hs, real); 1-min load after each round: ${loads.join(' ')}`,
    'run  window   painted    host     web  network   total',
  ];
  for (let round = 0; round < rounds; round++) {
    for (const name of shellNames) {
      const { startToPaintedMs, pssMib: memory } = runs[name][round];
      lines.push(
        `${String(round + 1).padStart(3)}  ${name.padEnd(7)}  ${ms(startToPaintedMs)}   ` +
          `${mib(memory.host)}  ${mib(memory.web)}  ${mib(memory.network)}  ${mib(total(memory))}`,
      );
    }
  }
  const medians = Object.fromEntries(
    shellNames.map((name) => {
      const of = (pick: (run: Run) => number) => median(runs[name].map(pick));
      return [
        name,
        {
          painted: of((run) => run.startToPaintedMs),
          host: of((run) => run.pssMib.host),
          web: of((run) => run.pssMib.web),
          network: of((run) => run.pssMib.network),
          total: of((run) => total(run.pssMib)),
        },
      ];
    }),
  ) as Record<ShellName, Memory & { painted: number; total: number }>;
  for (const name of shellNames) {
    const m = medians[name];
    lines.push(
      `med  ${name.padEnd(7)}  ${ms(m.painted)}   ${mib(m.host)}  ${mib(m.web)}  ${mib(m.network)}  ${mib(m.total)}`,
    );
  }
  // The load of a shared machine drifts within a run; the median of each
  // round's own ratio cancels it, where a ratio of medians would not. The
  // range of those ratios shows how far single rounds stray.
  const ratios = (base: ShellName, pick: (run: Run) => number) =>
    runs.real.map((run, round) => pick(run) / pick(runs[base][round]));
  const roundRange = (values: number[]) =>
    `rounds ${Math.min(...values).toFixed(2)}–${Math.max(...values).toFixed(2)} ×`;
  const judged = (values: number[], target: number) =>
    `${verdict(median(values), target)}, ${roundRange(values)}`;
  const shown = (values: number[]) => `${median(values).toFixed(2)} ×, ${roundRange(values)}`;
  const painted = (run: Run) => run.startToPaintedMs;
  const pss = (run: Run) => total(run.pssMib);
  lines.push(
    `start → first frame, real/bare+hs: ${judged(ratios('bare+hs', painted), targets.startToPaintedRatio)}`,
    `PSS of the three processes, real/bare+hs: ${judged(ratios('bare+hs', pss), targets.pssRatio)}`,
    `real/bare as the engine comes (no target): first frame ${shown(ratios('bare', painted))}; ` +
      `PSS ${shown(ratios('bare', pss))}`,
  );
  console.info(lines.join('\n'));
});
