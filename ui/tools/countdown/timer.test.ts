import { describe, expect, it } from 'vitest';
import {
  countdownPresets,
  countdownReducer,
  elapsedPercent,
  formatRemaining,
  initialCountdown,
  totalFromMinutesText,
  type CountdownEvent,
  type CountdownState,
} from './timer';

const NOW = new Date(2026, 11, 15, 14, 5, 9);
const run = (events: CountdownEvent[], from: CountdownState = initialCountdown) =>
  events.reduce(countdownReducer, from);
const preset = (name: string) => countdownPresets.find((candidate) => candidate.name === name)!;

describe('formatRemaining', () => {
  it.each([
    [0, '00:00'],
    [1, '00:01'],
    [59, '00:59'],
    [60, '01:00'],
    [15 * 60, '15:00'],
    [899, '14:59'],
    [3599, '59:59'],
    [3600, '1:00:00'],
    [3601, '1:00:01'],
    [90 * 60, '1:30:00'],
    [240 * 60, '4:00:00'],
    [270 * 60 - 1, '4:29:59'],
    [36000, '10:00:00'],
  ])('%i s shows %s', (seconds, shown) => {
    expect(formatRemaining(seconds)).toBe(shown);
  });
});

describe('elapsedPercent', () => {
  it.each([
    [900, 900, 0],
    [900, 450, 50],
    [60, 15, 75],
    [0, 0, 0],
    [-300, 10, 0],
    // The minutes field retyped during a countdown: the bar stays on its track.
    [60, 900, 0],
    [-60, 900, 0],
  ])('total %i, remaining %i: %i %%', (total, remaining, percent) => {
    expect(elapsedPercent(total, remaining)).toBe(percent);
  });
});

describe('totalFromMinutesText', () => {
  it.each([
    ['1', 60],
    ['2.9', 120],
    ['15', 900],
    ['0', 0],
    ['', 0],
    ['abc', 0],
    ['-5', -300],
    ['1e5', 6_000_000],
  ])('%j gives %i s', (text, seconds) => {
    expect(totalFromMinutesText(text)).toBe(seconds);
  });
});

describe('countdownReducer', () => {
  it('starts a preset with its name and duration, whatever was typed', () => {
    const state = run([
      { type: 'rename', taskName: '换药' },
      { type: 'minutes', text: '5' },
      { type: 'preset', preset: preset('急性脑梗溶栓'), now: NOW },
    ]);
    expect(state).toEqual({
      phase: 'running',
      taskName: '急性脑梗溶栓',
      total: 16200,
      remaining: 16200,
      startedAt: NOW,
    });
  });

  it.each([
    ['empty', ''],
    ['zero', '0'],
    ['negative', '-3'],
    ['unreadable', 'x'],
  ])('ignores "开始" with %s minutes', (_case, text) => {
    const before = run([{ type: 'minutes', text }]);
    expect(run([{ type: 'start', now: NOW }], before)).toBe(before);
  });

  it('names a custom countdown "自定义任务" when no name is typed, else by the typed name', () => {
    const minutes: CountdownEvent = { type: 'minutes', text: '2.9' };
    expect(run([minutes, { type: 'start', now: NOW }])).toMatchObject({
      phase: 'running',
      taskName: '自定义任务',
      remaining: 120,
    });
    expect(
      run([minutes, { type: 'rename', taskName: '复查血钾' }, { type: 'start', now: NOW }]),
    ).toMatchObject({ taskName: '复查血钾', remaining: 120 });
  });

  it('counts down by one per tick and finishes from 1 straight to finished', () => {
    const started = run([
      { type: 'minutes', text: '1' },
      { type: 'start', now: NOW },
    ]);
    const ticks = (count: number) =>
      Array.from({ length: count }, () => ({ type: 'tick' }) as const);
    expect(run(ticks(59), started)).toMatchObject({ phase: 'running', remaining: 1 });
    expect(run(ticks(60), started)).toEqual({
      phase: 'finished',
      taskName: '自定义任务',
      total: 60,
    });
    // A late tick after the end changes nothing.
    expect(run(ticks(61), started)).toEqual(run(ticks(60), started));
  });

  it('holds the remaining time while paused', () => {
    const paused = run([
      { type: 'preset', preset: preset('危急值口头通知'), now: NOW },
      { type: 'tick' },
      { type: 'pause' },
      { type: 'tick' },
    ]);
    expect(paused).toMatchObject({ phase: 'paused', remaining: 899 });
    expect(run([{ type: 'resume' }, { type: 'tick' }], paused)).toMatchObject({
      phase: 'running',
      remaining: 898,
    });
  });

  it.each(['running', 'paused'] as const)(
    'stops a %s countdown to idle, clearing the name but keeping the total',
    (phase) => {
      const events: CountdownEvent[] = [{ type: 'preset', preset: preset('成分血'), now: NOW }];
      if (phase === 'paused') events.push({ type: 'pause' });
      expect(run([...events, { type: 'stop' }])).toEqual({
        phase: 'idle',
        taskName: '',
        total: 10800,
      });
    },
  );

  it('restarts a finished preset under its name when "开始" comes with neither field changed', () => {
    const later = new Date(NOW.getTime() + 60_000);
    const finished = run([
      { type: 'preset', preset: preset('急会诊'), now: NOW },
      ...Array.from({ length: 600 }, () => ({ type: 'tick' }) as const),
    ]);
    expect(finished.phase).toBe('finished');
    expect(run([{ type: 'start', now: later }], finished)).toEqual({
      phase: 'running',
      taskName: '急会诊',
      total: 600,
      remaining: 600,
      startedAt: later,
    });
  });

  it('renames the countdown in every phase without starting one', () => {
    expect(run([{ type: 'rename', taskName: '抽血' }])).toEqual({
      phase: 'idle',
      taskName: '抽血',
      total: 0,
    });
    expect(
      run([
        { type: 'preset', preset: preset('开始输注'), now: NOW },
        { type: 'rename', taskName: '补钾' },
      ]),
    ).toMatchObject({ phase: 'running', taskName: '补钾', remaining: 1800 });
  });
});
