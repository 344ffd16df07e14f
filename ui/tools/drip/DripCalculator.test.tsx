import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import type { DripResult } from './calculate';
import { DripCalculator, type DripCalculatorProps } from './DripCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const VOLUME_MESSAGE = '输液量需大于0';

function setup(props: DripCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<DripCalculator {...props} />);
  const root = view.container.querySelector('.drip-calculator') as HTMLElement;
  const volume = () => screen.getByRole('spinbutton', { name: '输液量(mL)' }) as HTMLInputElement;
  const duration = () => screen.getByRole('spinbutton', { name: '输液时长' }) as HTMLInputElement;
  const enter = async (field: HTMLInputElement, text: string) => {
    await user.clear(field);
    if (text) await user.type(field, text);
  };
  const factors = () => within(screen.getByRole('group', { name: '滴系数*' }));
  const activeFactor = () => root.querySelector('.drip-factor-btn.active')?.textContent;
  const press = (caption: '-10' | '+10') =>
    user.click(screen.getByRole('button', { name: caption }));
  const words = () => root.querySelector('.time-display')?.textContent;
  const messages = () =>
    [...root.querySelectorAll('.input-field__error, .error-text')].map((m) => m.textContent);
  const result = () => root.querySelector('.result-section');
  const rate = () => result()?.querySelector('.result-value')?.textContent;
  const details = () =>
    [...(result()?.querySelectorAll('.result-item') ?? [])].map((item) => [
      item.querySelector('.result-item__label')?.textContent,
      item.querySelector('.result-item__value')?.textContent,
    ]);
  return {
    user,
    root,
    volume,
    duration,
    enter,
    factors,
    activeFactor,
    press,
    words,
    messages,
    result,
    rate,
    details,
  };
}

describe('DripCalculator on opening', () => {
  it('has an empty volume, the standard set, 10 minutes and no result', () => {
    const { root, volume, duration, factors, activeFactor, words, messages, result } = setup();
    expect(root.querySelector('.input-field__label')?.textContent).toBe('输液量*(mL)');
    expect(
      [volume(), duration()].map((field) => [
        field.value,
        field.placeholder,
        field.min,
        field.max,
        field.className,
        field.parentElement?.className,
      ]),
    ).toEqual([
      ['', '请输入输液量', '1', '10000', 'input-field__input', 'input-field'],
      ['10', '输液时长', '10', '1440', 'time-input', 'field-line time-input-inline'],
    ]);
    expect(
      factors()
        .getAllByRole('button')
        .map((button) => button.textContent),
    ).toEqual(['10滴/mL', '15滴/mL', '20滴/mL (标准输液器)', '60滴/mL (微量输液器)']);
    // The standard gravity set delivers 20 drops per mL; 15 once stood here as "standard".
    expect(activeFactor()).toBe('20滴/mL (标准输液器)');
    expect(root.querySelector('.time-input-inline')?.textContent).toBe('分钟-10+10');
    expect(words()).toBe('10分钟');
    expect(messages()).toEqual([]);
    expect(result()).toBeNull();
  });
});

describe('DripCalculator result', () => {
  it('shows the rate, its unit, the volume and time used and the reference', async () => {
    const { user, volume, duration, enter, factors, activeFactor, result, details } = setup();
    await enter(volume(), '500');
    await user.click(factors().getByRole('button', { name: '15滴/mL' }));
    await user.click(factors().getByRole('button', { name: '20滴/mL (标准输液器)' }));
    await enter(duration(), '240');
    expect(activeFactor()).toBe('20滴/mL (标准输液器)');
    expect(result()?.querySelector('.result-main')?.textContent).toBe('41.7滴/分钟');
    expect(details()).toEqual([
      ['总输液量', '500 mL'],
      ['总时间', '240 分钟'],
    ]);
    expect(result()?.querySelector('.result-reference')?.textContent).toBe(
      '参考：临床静脉护理指南',
    );
  });

  it('recomputes on a change of drop factor', async () => {
    const { user, volume, enter, factors, rate } = setup();
    await enter(volume(), '30');
    expect(rate()).toBe('60');
    await user.click(factors().getByRole('button', { name: '60滴/mL (微量输液器)' }));
    expect(rate()).toBe('180');
  });

  it('shows numbers in their shortest form, the field keeping the text as typed', async () => {
    const { volume, enter, details } = setup();
    await enter(volume(), '500.50');
    expect(volume().value).toBe('500.50');
    expect(details()[0]).toEqual(['总输液量', '500.5 mL']);
  });

  it('rounds a half up: 1 mL at 10 drops/mL over 8 minutes is 1.3', async () => {
    const { user, volume, duration, enter, factors, rate } = setup();
    await enter(volume(), '1');
    await user.click(factors().getByRole('button', { name: '10滴/mL' }));
    await enter(duration(), '8');
    expect(rate()).toBe('1.3');
  });
});

describe('DripCalculator beyond a gravity set', () => {
  const WARNING = '滴速超过约200滴/分钟，重力输液难以达到且无法计数，请核对输液量与时长（分钟）';

  it.each([
    // volume, minutes, rate shown, warned
    ['500', '10', '1000', true],
    ['100', '10', '200', false],
    ['100.5', '10', '201', true],
    ['500', '240', '41.7', false],
  ])(
    '%s mL over %s minutes: %s drops a minute, warned %s',
    async (text, minutes, shown, warned) => {
      const { volume, duration, enter, rate, result } = setup();
      await enter(volume(), text);
      await enter(duration(), minutes);
      // The rate is still shown: the warning asks to check, it does not withhold.
      expect(rate()).toBe(shown);
      expect(result()?.querySelector('.result-warning')?.textContent).toBe(
        warned ? WARNING : undefined,
      );
    },
  );
});

describe('DripCalculator volume', () => {
  it.each([
    ['0', VOLUME_MESSAGE, undefined],
    ['-5', VOLUME_MESSAGE, undefined],
    // The spinner's bounds do not limit what is typed.
    ['0.5', undefined, '1'],
    ['20000', undefined, '40000'],
  ])('%s mL: message %s, rate %s', async (text, message, shown) => {
    const { volume, enter, messages, rate, root } = setup();
    await enter(volume(), text);
    expect(messages()).toEqual(message ? [message] : []);
    expect(root.querySelector('.input-field')?.classList.contains('input-field--error')).toBe(
      message !== undefined,
    );
    expect(rate()).toBe(shown);
  });

  it('drops the message and the result once the field is cleared', async () => {
    const { volume, enter, messages, result } = setup();
    await enter(volume(), '0');
    expect(messages()).toEqual([VOLUME_MESSAGE]);
    await enter(volume(), '');
    expect(messages()).toEqual([]);
    expect(result()).toBeNull();
  });
});

describe('DripCalculator duration', () => {
  it('gives no result and no message while cleared, shows 0分钟, and counts the buttons from 10', async () => {
    const { volume, duration, enter, press, words, messages, result } = setup();
    await enter(volume(), '100');
    await enter(duration(), '');
    expect([result(), messages(), words()]).toEqual([null, [], '0分钟']);
    await press('+10');
    expect(duration().value).toBe('20');
    await enter(duration(), '');
    await press('-10');
    expect(duration().value).toBe('10');
  });

  it.each([
    ['0', undefined],
    ['-5', undefined],
  ])('%s minutes gives no result and no message', async (text, shown) => {
    const { volume, duration, enter, messages, rate } = setup();
    await enter(volume(), '100');
    await enter(duration(), text);
    expect([rate(), messages()]).toEqual([shown, []]);
  });

  it.each([
    // text, words, rate for 100 mL at 20 drops/mL, after "+10", after "-10"
    ['5', '5分钟', '400', '15', '10'],
    ['2000', '33小时20分钟', '1', '1440', '1990'],
    ['12.7', '12分钟', '157.5', '22', '10'],
    ['90', '1小时30分钟', '22.2', '100', '80'],
  ])(
    '%s minutes: shown as %s, calculated as typed (%s), "+10" → %s, "-10" → %s',
    async (text, shownWords, shownRate, raised, lowered) => {
      const { volume, duration, enter, press, words, rate } = setup();
      await enter(volume(), '100');
      await enter(duration(), text);
      expect([words(), rate()]).toEqual([shownWords, shownRate]);
      await press('+10');
      expect(duration().value).toBe(raised);
      await enter(duration(), text);
      await press('-10');
      expect(duration().value).toBe(lowered);
    },
  );

  // ".5" is half a minute to the calculation but has no whole number for the
  // buttons to start from; they count from 10 rather than write "NaN".
  it.each([
    ['+10', '20'],
    ['-10', '10'],
  ] as const)(
    'takes ".5" as half a minute, and "%s" counts from 10 to %s',
    async (caption, after) => {
      const { volume, duration, enter, press, words, rate, root } = setup();
      await enter(volume(), '10');
      await enter(duration(), '.5');
      expect([words(), rate()]).toEqual(['0分钟', '400']);
      await press(caption);
      expect(duration().value).toBe(after);
      expect(words()).toBe(`${after}分钟`);
      expect(root.textContent).not.toContain('NaN');
    },
  );
});

describe('DripCalculator host props', () => {
  it('starts from the given input and reports each new result', async () => {
    const onResult = vi.fn<(result: DripResult) => void>();
    const { volume, duration, activeFactor, press, rate } = setup({
      initialInput: { volume: 500, dripFactor: 20, timeMinutes: 240 },
      onResult,
    });
    expect([volume().value, activeFactor(), duration().value]).toEqual([
      '500',
      '20滴/mL (标准输液器)',
      '240',
    ]);
    expect(rate()).toBe('41.7');
    await waitFor(() =>
      expect(onResult).toHaveBeenLastCalledWith({
        dripRate: 41.7,
        totalVolume: 500,
        totalMinutes: 240,
        reference: '临床静脉护理指南',
      }),
    );
    await press('+10');
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(2));
    expect(onResult.mock.lastCall?.[0].dripRate).toBe(40);
  });

  it('reports nothing while there is no result', () => {
    const onResult = vi.fn();
    setup({ initialInput: { volume: 0 }, onResult });
    expect(onResult).not.toHaveBeenCalled();
  });
});

describe('DripCalculator chart note', () => {
  it('copies the rate with the volume, time and drop factor', async () => {
    const { user, volume, duration, enter } = setup();
    await enter(volume(), '500');
    await enter(duration(), '240');
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern('IV滴速 41.7 滴/分钟：输液量500 mL，输液时长240分钟，滴系数20滴/mL'),
    );
  });
});
