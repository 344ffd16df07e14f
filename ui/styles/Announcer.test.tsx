import { act, render } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ANNOUNCE_PAUSE_MS, Announcer, useAnnouncement } from './Announcer';

function Result({ text }: { text: string | undefined }) {
  useAnnouncement(text);
  return null;
}

/** A screen whose result text is `text`; `show` changes it as a keystroke would. */
function screenWith(text: string | undefined) {
  const view = render(
    <Announcer>
      <Result text={text} />
    </Announcer>,
  );
  const region = view.container.querySelector('[aria-live="polite"]') as HTMLElement;
  const writes: string[] = [];
  new MutationObserver(() => writes.push(region.textContent ?? '')).observe(region, {
    childList: true,
    characterData: true,
    subtree: true,
  });
  const show = (next: string | undefined) =>
    view.rerender(
      <Announcer>
        <Result text={next} />
      </Announcer>,
    );
  const wait = async (ms: number) => {
    await act(() => {
      vi.advanceTimersByTime(ms);
    });
    // Let the observer report what the region was given.
    await act(() => Promise.resolve());
  };
  return { region, writes, show, wait };
}

describe('useAnnouncement', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('is an empty polite region until a result has settled', async () => {
    const { region, wait } = screenWith('22.5 kg/m² 正常');
    expect(region.getAttribute('aria-atomic')).toBe('true');
    expect(region.textContent).toBe('');
    await wait(ANNOUNCE_PAUSE_MS - 1);
    expect(region.textContent).toBe('');
    await wait(1);
    expect(region.textContent).toBe('22.5 kg/m² 正常');
  });

  it('reads a value typed key by key once, after the last key', async () => {
    const { region, writes, show, wait } = screenWith(undefined);
    for (const typed of ['1', '17', '170']) {
      show(`${typed} cm`);
      await wait(ANNOUNCE_PAUSE_MS / 2);
    }
    expect(writes).toEqual([]);
    await wait(ANNOUNCE_PAUSE_MS / 2);
    expect(writes).toEqual(['170 cm']);
    await wait(ANNOUNCE_PAUSE_MS * 5);
    expect(region.textContent).toBe('170 cm');
    expect(writes).toEqual(['170 cm']);
  });

  it('does not read the same text again, but reads a later change', async () => {
    const { writes, show, wait } = screenWith('3 中危');
    await wait(ANNOUNCE_PAUSE_MS);
    // Away and back within the pause, then the same text settling again.
    show('4 高危');
    await wait(ANNOUNCE_PAUSE_MS / 2);
    show('3 中危');
    await wait(ANNOUNCE_PAUSE_MS * 2);
    expect(writes).toEqual(['3 中危']);

    show('4 高危');
    await wait(ANNOUNCE_PAUSE_MS);
    expect(writes).toEqual(['3 中危', '4 高危']);
  });

  it('drops a waiting text when the result goes away before the pause ends', async () => {
    const { writes, show, wait } = screenWith('41.7 滴/分钟');
    await wait(ANNOUNCE_PAUSE_MS / 2);
    show(undefined);
    await wait(ANNOUNCE_PAUSE_MS * 2);
    expect(writes).toEqual([]);
  });

  it('does nothing outside an announcer', async () => {
    const view = render(<Result text="5 高危" />);
    await act(() => {
      vi.advanceTimersByTime(ANNOUNCE_PAUSE_MS);
    });
    expect(view.container.innerHTML).toBe('');
  });
});
