// Keystroke → next frame in the real window (WebKitGTK under Xvfb), per tool
// and in the home search, against a bare <input> in the bare WebKitGTK window
// (bench/bare_shell.cpp --input, with the real shell's engine settings)
// measured the same way in the same run, before and after the tools.
//
// Each key goes through the X server (bench/x_key_clock, as xdotool types),
// which gives the server's time of the press: the zero point. The page's
// event.timeStamp is no zero point here, since WebKitGTK's runs some
// milliseconds apart from its performance.now(). "Frame done" is the first
// task after the animation frame that follows the input event, read from the
// page's own epoch clock (performance.timeOrigin + performance.now()). Keys
// alternate between "1" and BackSpace, a third of a second apart, and the
// frame times are read only once each key's frame has long been drawn, so
// reading them never competes with the frame being timed. A slider (the pain
// scales) takes → and ← instead.
//
// The real window runs under WebDriver (to open each tool and focus its
// field); the bare one runs plainly.

import { spawn, type ChildProcessWithoutNullStreams } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { promisify } from 'node:util';
import { execFile } from 'node:child_process';
import { expect, test } from 'vitest';
import { Sandbox, WebDriver, type Session } from '../tests/window/webdriver';
import { calculatorRegistry } from '../ui/frame/registry';
import { median, printTable } from './page';

const KEYS = 21;
const KEY_GAP_MS = 330;
const build = path.resolve(import.meta.dirname, '../build');

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const run = promisify(execFile);

type Targets = { windowKeystrokeOverBareMs: number };

/** Presses keys through the X server and gives each press's server time (epoch ms). */
class KeyClock {
  private readonly times: AsyncIterator<string>;
  private constructor(private readonly child: ChildProcessWithoutNullStreams) {
    this.times = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
  }

  static start() {
    return new KeyClock(spawn(path.join(build, 'x_key_clock'), [], { stdio: 'pipe' }));
  }

  async press(key: string): Promise<number> {
    this.child.stdin.write(`${key}\n`);
    const { value, done } = await this.times.next();
    if (done) throw new Error('x_key_clock ended');
    return Number(value);
  }

  async stop() {
    this.child.stdin.end();
    await once(this.child, 'exit');
  }
}

async function focusWindow(title: string) {
  const { stdout } = await run('xdotool', ['search', '--sync', '--onlyvisible', '--name', title]);
  await run('xdotool', ['windowfocus', '--sync', stdout.trim().split('\n')[0]]);
}

/**
 * Types the keys and gives, per key, the time from the server's press to the
 * frame done after it, where `frames` reads every frame time the page has
 * reported so far.
 */
async function keyToFrame(
  page: string,
  keys: readonly [string, string],
  clock: KeyClock,
  frames: () => Promise<number[]>,
): Promise<number[]> {
  const pressed: number[] = [];
  for (let i = 0; i < KEYS; i++) {
    pressed.push(await clock.press(keys[i % 2]));
    await sleep(KEY_GAP_MS);
  }
  const drawn = await frames();
  expect(drawn.length, `${page}: one frame after every key`).toBe(KEYS);
  return pressed.map((at, i) => drawn[i] - at);
}

// Runs in the real page: the same probe as the bare window's.
const PROBE = `
  window.quorvexFrames = [];
  addEventListener('input', () => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => window.quorvexFrames.push(performance.timeOrigin + performance.now());
    channel.port2.postMessage(null);
  }), true);
`;

const TEXT_KEYS = ['1', 'BackSpace'] as const;
const RANGE_KEYS = ['Right', 'Left'] as const;

const FIELD = `.calc-page__content input:not([type="checkbox"]):not([type="radio"]):not([type="date"]),
  .search-bar__input`;

async function measureReal(session: Session, clock: KeyClock, address: string) {
  await session.navigate(address);
  // The field's type, once the screen is drawn; '' when it has none.
  const type = await session.waitFor(
    () =>
      session.execute<string | null>(
        `const ready = document.querySelector('.calc-page__disclaimer, .search-bar__input');
         return ready ? (document.querySelector(arguments[0])?.type ?? '') : null;`,
        FIELD,
      ),
    (found) => found !== null,
    30_000,
  );
  if (!type) return undefined;
  const field = await session.find(FIELD);
  await field.click();
  await session.execute(PROBE);
  await focusWindow('^Quorvex$');
  // A slider moves with the arrow keys; a text or number field takes a digit.
  const keys = type === 'range' ? RANGE_KEYS : TEXT_KEYS;
  return keyToFrame(address, keys, clock, () =>
    session.execute<number[]>('return window.quorvexFrames;'),
  );
}

async function measureBare(clock: KeyClock, profile: string) {
  const log = path.join(profile, 'bare.log');
  const child = spawn(
    'sh',
    ['-c', `exec "$0" --input --host-settings >"$1" 2>&1`, path.join(build, 'bare_shell'), log],
    {
      env: {
        ...process.env,
        XDG_DATA_HOME: path.join(profile, 'data'),
        XDG_CACHE_HOME: path.join(profile, 'cache'),
        G_MESSAGES_DEBUG: 'quorvex',
      },
    },
  );
  const lines = async (pattern: RegExp) =>
    [...(await readFile(log, 'utf8').catch(() => '')).matchAll(pattern)].map((m) => Number(m[1]));
  try {
    for (let waited = 0; (await lines(/first frame at ([\d.]+)/g)).length === 0; waited += 100) {
      if (waited > 30_000) throw new Error('the bare window showed no frame');
      await sleep(100);
    }
    await focusWindow('^Quorvex bare$');
    return await keyToFrame('bare', TEXT_KEYS, clock, () =>
      lines(/frame after input at ([\d.]+)/g),
    );
  } finally {
    child.kill('SIGTERM');
    await once(child, 'exit');
  }
}

test('keystroke to the next frame in the real window, per tool, against a bare input', async () => {
  const targets = JSON.parse(
    await readFile(path.join(import.meta.dirname, 'targets.json'), 'utf8'),
  ) as Targets;
  const profile = await mkdtemp(path.join(tmpdir(), 'quorvex-window-keys-'));
  const sandbox = await Sandbox.create();
  const driver = await WebDriver.start(sandbox.env);
  const clock = KeyClock.start();
  let session: Session | undefined;
  try {
    const bare = await measureBare(clock, profile);
    session = await driver.open();
    const pages: { name: string; ms: number[] }[] = [];
    const home = await measureReal(session, clock, 'quorvex://localhost/');
    if (home) pages.push({ name: 'home search', ms: home });
    for (const { meta } of calculatorRegistry) {
      const ms = await measureReal(session, clock, `quorvex://localhost/calc/${meta.id}`);
      if (ms) pages.push({ name: meta.id, ms });
    }
    await session.close();
    session = undefined;
    bare.push(...(await measureBare(clock, profile)));

    const baseline = median(bare);
    const p90 = (values: number[]) =>
      [...values].sort((a, b) => a - b)[Math.floor(values.length * 0.9)];
    const rows = [['bare <input> (baseline)', baseline.toFixed(1), p90(bare).toFixed(1), '', '']];
    for (const { name, ms } of pages) {
      const over = median(ms) - baseline;
      rows.push([
        name,
        median(ms).toFixed(1),
        p90(ms).toFixed(1),
        over.toFixed(1),
        over <= targets.windowKeystrokeOverBareMs ? 'pass' : 'FAIL',
      ]);
    }
    printTable(
      `Key (X server time) → next frame in the WebKitGTK window, ${KEYS} keys per page (ms)`,
      ['page', 'median', 'p90', 'over bare', `≤ ${targets.windowKeystrokeOverBareMs} ms over`],
      rows,
    );
  } finally {
    await clock.stop();
    await session?.close().catch(() => {});
    await driver.stop();
    await sandbox.remove();
    await rm(profile, { recursive: true, force: true });
  }
});
