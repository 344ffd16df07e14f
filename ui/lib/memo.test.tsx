import { render, waitFor } from '@testing-library/preact';
import { describe, expect, it, vi } from 'vitest';
import { memo, useDeferredValue, useRowsToDraw, useStableHandler } from './memo';

describe('memo', () => {
  it('redraws only when a prop is no longer the same value', () => {
    const draw = vi.fn(({ label }: { label: string; extra?: number }) => <p>{label}</p>);
    const Row = memo(draw);
    const { container, rerender } = render(<Row label="a" />);
    rerender(<Row label="a" />);
    expect(draw).toHaveBeenCalledTimes(1);

    rerender(<Row label="b" />);
    rerender(<Row label="b" extra={1} />);
    rerender(<Row label="b" />);
    expect(draw).toHaveBeenCalledTimes(4);
    expect(container).toHaveTextContent('b');
  });
});

describe('useStableHandler', () => {
  it('keeps one identity and calls the handler of the latest draw', () => {
    const seen: ((value: number) => number)[] = [];
    function Holder({ offset }: { offset: number }) {
      seen.push(useStableHandler((value: number) => value + offset));
      return null;
    }
    const { rerender } = render(<Holder offset={1} />);
    rerender(<Holder offset={10} />);
    expect(seen[1]).toBe(seen[0]);
    expect(seen[0](5)).toBe(15);
  });
});

describe('useDeferredValue', () => {
  it('draws with the old value first, then follows after a frame', async () => {
    const drawn: string[] = [];
    function Holder({ value }: { value: string }) {
      drawn.push(`${value}:${useDeferredValue(value)}`);
      return null;
    }
    const { rerender } = render(<Holder value="a" />);
    rerender(<Holder value="ab" />);
    expect(drawn).toEqual(['a:a', 'ab:a']);
    await waitFor(() => expect(drawn.at(-1)).toBe('ab:ab'));
  });

  it('leaves nothing scheduled once unmounted', async () => {
    const drawn: string[] = [];
    function Holder({ value }: { value: string }) {
      drawn.push(useDeferredValue(value));
      return null;
    }
    const { rerender, unmount } = render(<Holder value="a" />);
    rerender(<Holder value="ab" />);
    unmount();
    await new Promise((resolve) => setTimeout(resolve, 150));
    expect(drawn).toEqual(['a', 'a']);
  });
});

describe('useRowsToDraw', () => {
  it('draws the first screen of rows, then every row a frame later', async () => {
    const drawn: number[] = [];
    function List({ rows }: { rows: number }) {
      drawn.push(useRowsToDraw(rows, 20));
      return null;
    }
    render(<List rows={300} />);
    expect(drawn).toEqual([20]);
    await waitFor(() => expect(drawn.at(-1)).toBe(300));
  });

  it('draws a short list whole at once', () => {
    const drawn: number[] = [];
    function List() {
      drawn.push(useRowsToDraw(7, 20));
      return null;
    }
    render(<List />);
    expect(drawn).toEqual([7]);
  });
});
