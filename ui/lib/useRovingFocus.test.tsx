import { fireEvent, render, screen } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { OptionRow } from '../styles/OptionRow';
import { ScoredOptionGrid } from '../styles/ScoredOptionGrid';
import { nextIndex, useRovingFocus } from './useRovingFocus';

describe('nextIndex', () => {
  it.each<[string, number, number | undefined]>([
    ['ArrowRight', 1, 2],
    ['ArrowDown', 1, 2],
    ['ArrowRight', 3, 0],
    ['ArrowDown', 3, 0],
    ['ArrowLeft', 1, 0],
    ['ArrowUp', 1, 0],
    ['ArrowLeft', 0, 3],
    ['ArrowUp', 0, 3],
    ['Home', 2, 0],
    ['End', 1, 3],
    ['Tab', 1, undefined],
    ['Enter', 1, undefined],
    [' ', 1, undefined],
  ])('%s from %i of 4 goes to %s', (key, from, to) => {
    expect(nextIndex(key, from, 4)).toBe(to);
  });

  it('keeps a single item where it is', () => {
    expect([nextIndex('ArrowRight', 0, 1), nextIndex('ArrowLeft', 0, 1)]).toEqual([0, 0]);
  });
});

function Group({ chosen }: { chosen: number }) {
  const roving = useRovingFocus(chosen);
  return (
    <>
      <div role="group" aria-label="组" {...roving.group}>
        {['甲', '乙', '丙'].map((name, index) => (
          <button key={name} type="button" {...roving.item(index)}>
            {name}
          </button>
        ))}
      </div>
      <button type="button">之后</button>
    </>
  );
}

const stops = () =>
  screen
    .getAllByRole('button')
    .filter((button) => button.tabIndex === 0)
    .map((button) => button.textContent);

describe('useRovingFocus', () => {
  it.each<[string, number, string]>([
    ['the chosen item', 1, '乙'],
    ['the first item when none is chosen', -1, '甲'],
  ])('gives one Tab stop in the group: %s', (_case, chosen, stop) => {
    render(<Group chosen={chosen} />);
    expect(stops()).toEqual([stop, '之后']);
  });

  it('moves focus with the keys, the stop following it, and hands the stop back on leaving', async () => {
    const user = userEvent.setup();
    render(<Group chosen={1} />);
    await user.tab();
    expect(document.activeElement).toHaveTextContent('乙');
    await user.keyboard('{ArrowRight}');
    expect(document.activeElement).toHaveTextContent('丙');
    await user.keyboard('{ArrowDown}');
    expect(document.activeElement).toHaveTextContent('甲');
    expect(stops()).toEqual(['甲', '之后']);
    await user.keyboard('{End}');
    expect(document.activeElement).toHaveTextContent('丙');
    await user.tab();
    expect(document.activeElement).toHaveTextContent('之后');
    expect(stops()).toEqual(['乙', '之后']);
    await user.tab({ shift: true });
    expect(document.activeElement).toHaveTextContent('乙');
  });
});

describe('option groups in the kit', () => {
  const options = [
    { value: 1, label: '一' },
    { value: 2, label: '二' },
    { value: 3, label: '三' },
  ];

  it.each([
    [
      'OptionRow',
      (onChange: (value: number) => void) => (
        <OptionRow kind="button" label="组" options={options} value={2} onChange={onChange} />
      ),
      ['一', '二', '三'],
    ],
    [
      'ScoredOptionGrid',
      (onChange: (value: number) => void) => (
        <>
          <span id="cap">组</span>
          <ScoredOptionGrid
            block="demo"
            labelledBy="cap"
            options={options.map(({ value, label }) => ({ value, description: label }))}
            maximum={3}
            value={2}
            onChange={onChange}
          />
        </>
      ),
      ['1 一', '2 二', '3 三'],
    ],
  ])(
    '%s is one Tab stop on its chosen option; arrows move, Space and Enter choose',
    async (_name, draw, names) => {
      const user = userEvent.setup();
      const chosen: number[] = [];
      render(draw((value) => chosen.push(value)));
      const buttons = screen.getAllByRole('button');
      expect(buttons.map((button) => button.tabIndex)).toEqual([-1, 0, -1]);
      expect(buttons.map((button) => button.getAttribute('aria-pressed'))).toEqual([
        'false',
        'true',
        'false',
      ]);
      await user.tab();
      expect(document.activeElement).toBe(screen.getByRole('button', { name: names[1] }));
      await user.keyboard('{ArrowLeft}');
      expect(document.activeElement).toBe(screen.getByRole('button', { name: names[0] }));
      expect(chosen).toEqual([]);
      await user.keyboard(' ');
      await user.keyboard('{ArrowUp}');
      await user.keyboard('{Enter}');
      expect(chosen).toEqual([1, 3]);
    },
  );

  it('leaves keys outside the group alone', () => {
    render(<OptionRow kind="button" label="组" options={options} value={1} onChange={() => {}} />);
    const event = new KeyboardEvent('keydown', {
      key: 'ArrowRight',
      bubbles: true,
      cancelable: true,
    });
    fireEvent(screen.getByRole('group'), event);
    expect(event.defaultPrevented).toBe(false);
  });
});
