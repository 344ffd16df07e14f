import { readWhole } from '../../lib/read';

/**
 * The one countdown of the timer screen as pure state and transitions; the
 * form owns the one-second timer and feeds its ticks in as events.
 */

export interface CountdownPreset {
  readonly name: string;
  /** A whole number of minutes. */
  readonly minutes: number;
  readonly icon: string;
}

export const countdownPresets: readonly CountdownPreset[] = [
  { name: '输血（红细胞）', minutes: 240, icon: '🩸' },
  { name: '成分血', minutes: 180, icon: '🩸' },
  { name: '危急值口头通知', minutes: 15, icon: '🚨' },
  { name: '危急值书面通知', minutes: 60, icon: '🚨' },
  { name: '开始输注', minutes: 30, icon: '💉' },
  // The consultant must arrive within 10 minutes (national core rules of medical quality, 2018).
  { name: '急会诊', minutes: 10, icon: '📋' },
  { name: '急性心梗PCI', minutes: 90, icon: '❤️' },
  { name: '急性脑梗溶栓', minutes: 270, icon: '🧠' },
];

/** The name a custom countdown gets when the task-name field is empty. */
export const CUSTOM_TASK_NAME = '自定义任务';

/** The time between two ticks of a running countdown. */
export const TICK_MS = 1000;

interface CountdownBase {
  /** Also the content of the task-name field. */
  readonly taskName: string;
  /**
   * The full duration in whole seconds, against which progress is measured;
   * set by every start and by every edit of the minutes field, so it may be 0
   * or negative.
   */
  readonly total: number;
}

/** A countdown under way, ticking or paused; `remaining` is always above 0. */
export interface ActiveCountdown extends CountdownBase {
  readonly phase: 'running' | 'paused';
  readonly remaining: number;
  readonly startedAt: Date;
}

/**
 * `idle`: nothing started, or stopped; `finished`: the last countdown ran out,
 * which is the only state that shows the completion panel.
 */
export type CountdownState =
  (CountdownBase & { readonly phase: 'idle' | 'finished' }) | ActiveCountdown;

export type CountdownEvent =
  | { readonly type: 'preset'; readonly preset: CountdownPreset; readonly now: Date }
  /** "开始": a countdown of the current total under the typed name. */
  | { readonly type: 'start'; readonly now: Date }
  | { readonly type: 'rename'; readonly taskName: string }
  | { readonly type: 'minutes'; readonly text: string }
  | { readonly type: 'pause' }
  | { readonly type: 'resume' }
  | { readonly type: 'stop' }
  | { readonly type: 'tick' };

export const initialCountdown: CountdownState = { phase: 'idle', taskName: '', total: 0 };

/**
 * The total set by the minutes field: its leading whole number of minutes
 * ("2.9" gives 2), or 0 when it has none. A negative number stays negative,
 * which "开始" then ignores.
 */
export function totalFromMinutesText(text: string): number {
  return (readWhole(text) ?? 0) * 60;
}

function start(taskName: string, total: number, now: Date): ActiveCountdown {
  return { phase: 'running', taskName, total, remaining: total, startedAt: now };
}

export function countdownReducer(state: CountdownState, event: CountdownEvent): CountdownState {
  switch (event.type) {
    case 'preset':
      return start(event.preset.name, event.preset.minutes * 60, event.now);
    case 'start':
      if (state.total <= 0) return state;
      return start(state.taskName || CUSTOM_TASK_NAME, state.total, event.now);
    case 'rename':
      return { ...state, taskName: event.taskName };
    case 'minutes':
      return { ...state, total: totalFromMinutesText(event.text) };
    case 'pause':
      return state.phase === 'running' ? { ...state, phase: 'paused' } : state;
    case 'resume':
      return state.phase === 'paused' ? { ...state, phase: 'running' } : state;
    case 'stop':
      return isActive(state) ? { phase: 'idle', taskName: '', total: state.total } : state;
    case 'tick':
      if (state.phase !== 'running') return state;
      // The last second ends the countdown at once, so "00:00" never shows.
      if (state.remaining <= 1) {
        return { phase: 'finished', taskName: state.taskName, total: state.total };
      }
      return { ...state, remaining: state.remaining - 1 };
  }
}

export function isActive(state: CountdownState): state is ActiveCountdown {
  return state.phase === 'running' || state.phase === 'paused';
}

const twoDigits = (value: number) => String(value).padStart(2, '0');

/** Whole seconds as "H:MM:SS" from an hour up (4:00:00), else "MM:SS" (00:59). */
export function formatRemaining(seconds: number): string {
  const hours = Math.floor(seconds / 3600);
  const minutes = Math.floor((seconds % 3600) / 60);
  const clock = `${twoDigits(minutes)}:${twoDigits(seconds % 60)}`;
  return hours > 0 ? `${hours}:${clock}` : clock;
}

/**
 * The elapsed share of the total in per cent, held within 0 to 100: an edit
 * of the minutes field during a countdown changes the total it is measured
 * against, and the bar must still fit its track.
 */
export function elapsedPercent(total: number, remaining: number): number {
  if (total <= 0) return 0;
  return Math.min(100, Math.max(0, ((total - remaining) / total) * 100));
}
