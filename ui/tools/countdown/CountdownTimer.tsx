import { useLayoutEffect, useReducer, useState } from 'preact/hooks';
import { localTimeText } from '../../lib/calendarDate';
import type { NumberEntry } from '../../lib/numberEntry';
import { useAnnouncement } from '../../styles/Announcer';
import { NotANumberMessage, NumberInput } from '../../styles/NumberInput';
import { ToolStyle } from '../../styles/ToolStyle';
import css from './countdown.css?inline';
import {
  countdownPresets,
  countdownReducer,
  elapsedPercent,
  formatRemaining,
  initialCountdown,
  isActive,
  TICK_MS,
  type ActiveCountdown,
  type CountdownEvent,
} from './timer';

const REFERENCE_LEAD = '常用时限参考：';
const MINUTES_MESSAGE_ID = 'countdown-minutes-error';
const REFERENCE_TEXT =
  '输血（红细胞4小时内）；危急值通知（15分钟口头+1小时书面）；急性心梗PCI（90分钟内）；急性脑梗溶栓（4.5小时内）；急会诊（10分钟内）';

/** One countdown at a time, from a preset or a custom number of minutes. */
export function CountdownTimer() {
  const [state, dispatch] = useReducer(countdownReducer, initialCountdown);
  // Kept as typed: starting or stopping a countdown leaves the field alone.
  const [minutes, setMinutes] = useState<NumberEntry>({ text: '', unreadable: false });

  const running = state.phase === 'running';
  const startedAt = isActive(state) ? state.startedAt : undefined;
  // The ticking time is not read out: a countdown is read once as it starts, by
  // its length, and once as it ends.
  useAnnouncement(
    state.phase === 'finished' && state.taskName !== ''
      ? `${state.taskName} 已完成`
      : isActive(state)
        ? `${state.taskName} ${formatRemaining(state.total)}`
        : undefined,
  );
  // One repeating tick per run: every start and every resume sets it up
  // afresh, so the first step comes a full second later; pausing, stopping,
  // finishing and leaving the screen cancel it. A layout effect arms it in the
  // same commit as the click, not a frame later.
  useLayoutEffect(() => {
    if (!running) return undefined;
    const timer = setInterval(() => dispatch({ type: 'tick' }), TICK_MS);
    return () => clearInterval(timer);
  }, [running, startedAt]);

  return (
    <div class="countdown-calculator">
      <ToolStyle css={css} />

      <section class="presets">
        <div class="presets-title">快捷预设</div>
        <div class="presets-grid">
          {countdownPresets.map((preset) => (
            <button
              key={preset.name}
              type="button"
              class="preset-btn"
              onClick={() => dispatch({ type: 'preset', preset, now: new Date() })}
            >
              <span class="preset-icon" aria-hidden="true">
                {preset.icon}
              </span>
              <span class="preset-name">{preset.name}</span>
            </button>
          ))}
        </div>
      </section>

      <section class="custom-section">
        <div class="custom-inputs">
          <input
            type="text"
            class="custom-input custom-input--name"
            placeholder="任务名称"
            aria-label="任务名称"
            value={state.taskName}
            onInput={(event) => dispatch({ type: 'rename', taskName: event.currentTarget.value })}
          />
          <NumberInput
            class="custom-input custom-input--minutes"
            placeholder="分钟"
            aria-label="分钟"
            step={1}
            {...minutes}
            onEntry={(entry) => {
              setMinutes(entry);
              // An unreadable field sets no time, as an empty one does.
              dispatch({ type: 'minutes', text: entry.unreadable ? '' : entry.text });
            }}
            aria-invalid={minutes.unreadable || undefined}
            aria-describedby={minutes.unreadable ? MINUTES_MESSAGE_ID : undefined}
          />
          <button
            type="button"
            class="start-btn"
            onClick={() => dispatch({ type: 'start', now: new Date() })}
          >
            开始
          </button>
        </div>
        {minutes.unreadable && <NotANumberMessage id={MINUTES_MESSAGE_ID} />}
      </section>

      {isActive(state) && <CountdownPanel countdown={state} dispatch={dispatch} />}

      {state.phase === 'finished' && state.taskName !== '' && (
        <div class="countdown-complete">
          <div class="complete-icon">✓</div>
          <div class="complete-text">{state.taskName} 已完成</div>
        </div>
      )}

      <div class="reference-note">
        <strong>{REFERENCE_LEAD}</strong>
        {REFERENCE_TEXT}
      </div>
    </div>
  );
}

function CountdownPanel({
  countdown,
  dispatch,
}: {
  countdown: ActiveCountdown;
  dispatch: (event: CountdownEvent) => void;
}) {
  return (
    <div class="countdown-display">
      <div class="task-name">{countdown.taskName}</div>
      <div class="time-display" role="timer">
        {formatRemaining(countdown.remaining)}
      </div>
      <div class="progress-bar">
        <div
          class="progress-fill"
          style={{ width: `${elapsedPercent(countdown.total, countdown.remaining)}%` }}
        />
      </div>
      <div class="countdown-actions">
        {countdown.phase === 'running' ? (
          <button
            type="button"
            class="action-btn pause"
            onClick={() => dispatch({ type: 'pause' })}
          >
            暂停
          </button>
        ) : (
          <button
            type="button"
            class="action-btn resume"
            onClick={() => dispatch({ type: 'resume' })}
          >
            继续
          </button>
        )}
        <button type="button" class="action-btn stop" onClick={() => dispatch({ type: 'stop' })}>
          停止
        </button>
      </div>
      <div class="start-time">开始时间: {localTimeText(countdown.startedAt)}</div>
    </div>
  );
}
