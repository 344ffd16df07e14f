import { fireEvent, render, screen, within } from '@testing-library/preact';
import { describe, expect, it, vi } from 'vitest';
import { ScoredOptionGrid } from './ScoredOptionGrid';

const OPTIONS = [
  { value: 4, description: '完全清醒' },
  { value: 2, description: '嗜睡' },
  { value: 0, description: '无反应' },
];

function setup(value: number, onChange = vi.fn()) {
  const view = render(
    <>
      <span id="caption">意识</span>
      <ScoredOptionGrid
        block="demo-options"
        labelledBy="caption"
        options={OPTIONS}
        maximum={4}
        value={value}
        onChange={onChange}
      />
    </>,
  );
  const grid = screen.getByRole('group', { name: '意识' });
  const option = (name: string) => within(grid).getByRole('button', { name });
  return { ...view, grid, option, onChange };
}

describe('ScoredOptionGrid', () => {
  it('draws the options in the given order, named by score and description', () => {
    const { grid } = setup(2);
    expect(grid).toHaveClass('demo-options');
    const buttons = within(grid).getAllByRole('button');
    expect(buttons.map((button) => button.getAttribute('aria-label'))).toEqual([
      '4 完全清醒',
      '2 嗜睡',
      '0 无反应',
    ]);
    expect(
      buttons.map((button) => [
        button.querySelector('.demo-options__value')?.textContent,
        button.querySelector('.demo-options__description')?.textContent,
      ]),
    ).toEqual([
      ['4', '完全清醒'],
      ['2', '嗜睡'],
      ['0', '无反应'],
    ]);
  });

  it('marks only the chosen option, by class and by aria-pressed', () => {
    const { grid, option } = setup(2);
    expect(option('2 嗜睡')).toHaveClass('demo-options__option', 'demo-options__option--selected');
    expect(option('2 嗜睡')).toHaveAttribute('aria-pressed', 'true');
    const others = within(grid)
      .getAllByRole('button')
      .filter((button) => button !== option('2 嗜睡'));
    for (const button of others) {
      expect(button).toHaveClass('demo-options__option');
      expect(button).not.toHaveClass('demo-options__option--selected');
      expect(button).toHaveAttribute('aria-pressed', 'false');
    }
  });

  it('reports another option and nothing for the chosen one', () => {
    const { option, onChange } = setup(2);
    fireEvent.click(option('2 嗜睡'));
    fireEvent.click(option('0 无反应'));
    expect(onChange.mock.calls).toEqual([[0]]);
  });

  it('fills each bar in proportion to its score out of the maximum, hidden from readers', () => {
    const { container } = setup(4);
    const bars = [...container.querySelectorAll<HTMLElement>('.demo-options__bar')];
    expect(bars.map((bar) => bar.style.width)).toEqual(['100%', '50%', '0%']);
    for (const bar of bars) expect(bar).toHaveAttribute('aria-hidden', 'true');
  });
});
