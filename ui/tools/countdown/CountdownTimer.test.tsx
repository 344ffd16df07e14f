import { act, fireEvent, render, screen } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CountdownTimer } from './CountdownTimer';

// The start time is the zh-CN 24-hour clock whatever the system locale: under
// an English one (this process's, often) the engine would write "2:05:09 PM".
const OPENED_AT = new Date(2026, 11, 15, 14, 5, 9);
const PRESET_NAMES = [
  '输血（红细胞）',
  '成分血',
  '危急值口头通知',
  '危急值书面通知',
  '开始输注',
  '急会诊',
  '急性心梗PCI',
  '急性脑梗溶栓',
];
const REFERENCE =
  '常用时限参考：输血（红细胞4小时内）；危急值通知（15分钟口头+1小时书面）；急性心梗PCI（90分钟内）；急性脑梗溶栓（4.5小时内）；急会诊（10分钟内）';

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(OPENED_AT);
});
afterEach(() => {
  vi.useRealTimers();
});

function setup() {
  const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
  const view = render(<CountdownTimer />);
  const root = view.container.querySelector('.countdown-calculator') as HTMLElement;
  const find = (selector: string) => root.querySelector<HTMLElement>(selector);
  const nameField = screen.getByPlaceholderText('任务名称') as HTMLInputElement;
  const minutesField = screen.getByPlaceholderText('分钟') as HTMLInputElement;
  const button = (name: string) => screen.queryByRole('button', { name, exact: true });
  return {
    ...view,
    user,
    find,
    nameField,
    minutesField,
    button,
    clickPreset: (name: string) => user.click(button(name)!),
    start: () => user.click(button('开始')!),
    shownTime: () => find('.time-display')?.textContent,
    completion: () => find('.countdown-complete')?.textContent,
    // The field reports what a number field would: "" for text it cannot read.
    typeMinutes: (text: string) => fireEvent.input(minutesField, { target: { value: text } }),
  };
}

/** Lets the clock run for `ms`, rendering after every timer that fires. */
function elapse(ms: number) {
  act(() => {
    vi.advanceTimersByTime(ms);
  });
}

describe('opening', () => {
  it('shows the eight presets, empty fields, the reference note and neither panel', () => {
    const { find, nameField, minutesField } = setup();
    expect(
      [...document.querySelectorAll('.preset-btn .preset-name')].map((n) => n.textContent),
    ).toEqual(PRESET_NAMES);
    expect(find('.presets-title')).toHaveTextContent('快捷预设');
    expect([nameField.value, minutesField.value]).toEqual(['', '']);
    expect(find('.countdown-display')).toBeNull();
    expect(find('.countdown-complete')).toBeNull();
    expect(find('.reference-note')?.textContent).toBe(REFERENCE);
    expect(find('.reference-note strong')?.textContent).toBe('常用时限参考：');
  });
});

describe('presets', () => {
  it.each([
    ['输血（红细胞）', '4:00:00'],
    ['成分血', '3:00:00'],
    ['危急值口头通知', '15:00'],
    ['危急值书面通知', '1:00:00'],
    ['急会诊', '10:00'],
    ['急性心梗PCI', '1:30:00'],
    ['急性脑梗溶栓', '4:30:00'],
  ])('%s starts at %s', async (preset, shown) => {
    const { clickPreset, shownTime, find, nameField } = setup();
    await clickPreset(preset);
    expect(shownTime()).toBe(shown);
    expect(find('.task-name')?.textContent).toBe(preset);
    expect(nameField.value).toBe(preset);
  });

  it('counts down a second at a time with the bar filling, 暂停, 停止 and the start time', async () => {
    const { clickPreset, shownTime, find, button } = setup();
    await clickPreset('危急值口头通知');
    expect(shownTime()).toBe('15:00');
    expect(find('.progress-fill')?.style.width).toBe('0%');
    expect(button('暂停')).toHaveClass('action-btn', 'pause');
    expect(button('停止')).toHaveClass('action-btn', 'stop');
    expect(button('继续')).toBeNull();
    expect(find('.start-time')?.textContent).toBe('开始时间: 14:05:09');

    elapse(999);
    expect(shownTime()).toBe('15:00');
    elapse(1);
    expect(shownTime()).toBe('14:59');
    elapse(449_000);
    expect(shownTime()).toBe('07:30');
    expect(find('.progress-fill')?.style.width).toBe('50%');
  });

  it('replaces a running countdown and renews its start time', async () => {
    const { clickPreset, shownTime, find } = setup();
    await clickPreset('急会诊');
    elapse(30_500);
    await clickPreset('开始输注');
    expect(shownTime()).toBe('30:00');
    expect(find('.task-name')?.textContent).toBe('开始输注');
    expect(find('.start-time')?.textContent).toBe('开始时间: 14:05:39');
    // The new countdown's first step is a full second after its start.
    elapse(999);
    expect(shownTime()).toBe('30:00');
    elapse(1);
    expect(shownTime()).toBe('29:59');
  });
});

describe('a custom countdown', () => {
  it('runs from 01:00 under "自定义任务" and ends in the completion panel without showing 00:00', async () => {
    const { typeMinutes, start, shownTime, find, completion } = setup();
    typeMinutes('1');
    await start();
    expect(find('.task-name')?.textContent).toBe('自定义任务');
    const shown = [shownTime()];
    for (let second = 0; second < 60; second += 1) {
      elapse(1000);
      shown.push(shownTime());
    }
    expect(shown.slice(0, 2)).toEqual(['01:00', '00:59']);
    expect(shown.slice(-2)).toEqual(['00:01', undefined]);
    expect(shown).not.toContain('00:00');
    expect(find('.countdown-display')).toBeNull();
    expect(completion()).toBe('✓自定义任务 已完成');
    expect(find('.complete-text')?.textContent).toBe('自定义任务 已完成');
    expect(vi.getTimerCount()).toBe(0);
  });

  it('reads the minutes as a whole number and takes the typed name', async () => {
    const { user, typeMinutes, start, shownTime, nameField, find } = setup();
    typeMinutes('2.9');
    await user.type(nameField, '复查血钾');
    await start();
    expect(shownTime()).toBe('02:00');
    expect(find('.task-name')?.textContent).toBe('复查血钾');
  });

  it.each(['', '0', '-5'])('ignores "开始" with %j minutes', async (text) => {
    const { typeMinutes, start, find } = setup();
    typeMinutes(text);
    await start();
    expect(find('.countdown-display')).toBeNull();
    expect(vi.getTimerCount()).toBe(0);
  });

  it('shows no completion panel for a name typed without a start', async () => {
    const { user, nameField, find } = setup();
    await user.type(nameField, '换药');
    elapse(5000);
    expect(find('.countdown-complete')).toBeNull();
  });

  it('renames a finished countdown from the name field, and hides it when the name is cleared', async () => {
    const { user, typeMinutes, start, nameField, completion } = setup();
    typeMinutes('1');
    await start();
    elapse(60_000);
    expect(completion()).toBe('✓自定义任务 已完成');
    await user.clear(nameField);
    expect(completion()).toBeUndefined();
    await user.type(nameField, '抽血');
    expect(completion()).toBe('✓抽血 已完成');
  });
});

describe('pause, resume and stop', () => {
  it('freezes on 暂停 and steps again a full second after 继续', async () => {
    const { user, clickPreset, shownTime, button } = setup();
    await clickPreset('危急值口头通知');
    elapse(1500);
    expect(shownTime()).toBe('14:59');
    await user.click(button('暂停')!);
    expect(button('继续')).toHaveClass('action-btn', 'resume');
    elapse(10_000);
    expect(shownTime()).toBe('14:59');
    await user.click(button('继续')!);
    expect(button('暂停')).not.toBeNull();
    elapse(999);
    expect(shownTime()).toBe('14:59');
    elapse(1);
    expect(shownTime()).toBe('14:58');
  });

  it.each([
    ['running', []],
    ['paused', ['暂停']],
  ])(
    'stops a %s countdown to idle, and "开始" then restarts its full duration as "自定义任务"',
    async (_phase, before) => {
      const { user, clickPreset, typeMinutes, minutesField, nameField, button, find, shownTime } =
        setup();
      typeMinutes('7');
      await clickPreset('急会诊');
      elapse(3000);
      for (const name of before) await user.click(button(name)!);
      await user.click(button('停止')!);
      expect(find('.countdown-display')).toBeNull();
      expect(find('.countdown-complete')).toBeNull();
      expect(nameField.value).toBe('');
      expect(minutesField.value).toBe('7');
      expect(vi.getTimerCount()).toBe(0);

      await user.click(button('开始')!);
      expect(shownTime()).toBe('10:00');
      expect(find('.task-name')?.textContent).toBe('自定义任务');
    },
  );
});

describe('leaving the screen', () => {
  it.each([
    ['running', []],
    ['paused', ['暂停']],
  ])('cancels the tick of a %s countdown, and a new visit starts idle', async (_phase, before) => {
    const { user, clickPreset, button, unmount } = setup();
    await clickPreset('急性心梗PCI');
    for (const name of before) await user.click(button(name)!);
    unmount();
    expect(vi.getTimerCount()).toBe(0);

    const again = setup();
    expect(again.find('.countdown-display')).toBeNull();
    expect([again.nameField.value, again.minutesField.value]).toEqual(['', '']);
    await again.start();
    expect(again.find('.countdown-display')).toBeNull();
  });
});
