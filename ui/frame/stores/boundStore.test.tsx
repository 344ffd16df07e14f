import { act, render, screen } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import { createStore } from 'zustand/vanilla';
import { bindStore } from './boundStore';

interface Counts {
  shown: number;
  other: number;
}

function setup() {
  const useCounts = bindStore(createStore<Counts>()(() => ({ shown: 0, other: 0 })));
  let draws = 0;
  function Shown() {
    draws++;
    return <p>{useCounts((state) => state.shown)}</p>;
  }
  const view = render(<Shown />);
  return { useCounts, view, draws: () => draws };
}

describe('a store bound as a hook', () => {
  it('draws again when the selected part changes, and only then', () => {
    const { useCounts, draws } = setup();
    expect(screen.getByText('0')).toBeInTheDocument();
    act(() => useCounts.setState({ other: 5 }));
    expect(draws()).toBe(1);
    act(() => useCounts.setState({ shown: 2 }));
    expect(screen.getByText('2')).toBeInTheDocument();
    expect(draws()).toBe(2);
  });

  it('gives the whole state without a selector, and keeps the store calls', () => {
    const useCounts = bindStore(createStore<Counts>()(() => ({ shown: 1, other: 2 })));
    function Whole() {
      const { shown, other } = useCounts();
      return <p>{`${shown}/${other}`}</p>;
    }
    render(<Whole />);
    act(() => useCounts.setState({ other: 3 }));
    expect(screen.getByText('1/3')).toBeInTheDocument();
    expect(useCounts.getInitialState()).toEqual({ shown: 1, other: 2 });
  });

  it('stops listening once the component goes away', () => {
    const { useCounts, view, draws } = setup();
    view.unmount();
    act(() => useCounts.setState({ shown: 9 }));
    expect(draws()).toBe(1);
  });
});
