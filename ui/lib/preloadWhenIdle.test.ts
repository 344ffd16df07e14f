import { describe, expect, it } from 'vitest';
import { preloadWhenIdle, type IdleScheduler } from './preloadWhenIdle';

/** An idle scheduler the test runs by hand: `idle()` runs the one waiting callback. */
function handScheduler() {
  let waiting: (() => void) | undefined;
  const scheduler: IdleScheduler = (callback) => {
    waiting = callback;
    return () => (waiting = undefined);
  };
  const idle = async () => {
    const callback = waiting;
    waiting = undefined;
    callback?.();
    // Let the load's promise settle and the next one be scheduled.
    await new Promise((resolve) => setTimeout(resolve));
  };
  return { scheduler, idle, waiting: () => waiting !== undefined };
}

describe('preloading at idle', () => {
  it('loads one part per idle period, in order, and goes on past a failed one', async () => {
    const { scheduler, idle, waiting } = handScheduler();
    const loaded: string[] = [];
    const load =
      (name: string, fails = false) =>
      async () => {
        loaded.push(name);
        if (fails) throw new Error(`${name} missing`);
      };
    preloadWhenIdle([load('bmi'), load('sofa', true), load('gcs')], scheduler);
    expect(loaded).toEqual([]);
    await idle();
    expect(loaded).toEqual(['bmi']);
    await idle();
    await idle();
    expect(loaded).toEqual(['bmi', 'sofa', 'gcs']);
    expect(waiting()).toBe(false);
  });

  it('waits for a part to finish loading before asking for the next idle period', async () => {
    const { scheduler, idle, waiting } = handScheduler();
    let finish = () => {};
    preloadWhenIdle(
      [() => new Promise<void>((resolve) => (finish = resolve)), async () => {}],
      scheduler,
    );
    await idle();
    expect(waiting()).toBe(false);
    finish();
    await new Promise((resolve) => setTimeout(resolve));
    expect(waiting()).toBe(true);
  });

  it('starts nothing more once stopped', async () => {
    const { scheduler, idle } = handScheduler();
    const loaded: number[] = [];
    const stop = preloadWhenIdle(
      [async () => loaded.push(1), async () => loaded.push(2)],
      scheduler,
    );
    await idle();
    stop();
    await idle();
    expect(loaded).toEqual([1]);
  });
});
