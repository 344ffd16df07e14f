import type { ComponentType } from 'preact';
import { useLayoutEffect, useState } from 'preact/hooks';
import { createLoader, type Loader } from '../lib/loader';
import { useEscapeBack } from './useEscapeBack';

type Loading<T> = { state: 'loading' } | { state: 'loaded'; value: T } | { state: 'failed' };

/**
 * What `loader` has given so far. A value already loaded comes at once, so a
 * screen opened again draws in its first frame; a screen keyed by what it
 * loads starts afresh for each.
 */
export function useLoaded<T>(loader: Loader<T>): Loading<T> {
  const [loading, setLoading] = useState<Loading<T>>(() => {
    const value = loader.loaded();
    return value === undefined ? { state: 'loading' } : { state: 'loaded', value };
  });
  // A layout effect starts the load right after the first draw, not after the
  // first paint (an effect waits for an animation frame, which a page in the
  // background or under a paused clock may not get for a long time).
  useLayoutEffect(() => {
    if (loading.state !== 'loading') return;
    let shown = true;
    loader.load().then(
      (value) => shown && setLoading({ state: 'loaded', value }),
      () => shown && setLoading({ state: 'failed' }),
    );
    return () => {
      shown = false;
    };
  }, [loader]);
  return loading;
}

/**
 * Said in place of a screen whose chunk could not be loaded. The way back is
 * a full page load, so the next try fetches the chunk afresh.
 */
export function LoadFailed() {
  return (
    <main class="calc-page calc-page--not-found">
      <div role="alert">
        <h1>页面加载失败</h1>
        <p>
          请<a href="/">返回首页</a>后重试
        </p>
      </div>
    </main>
  );
}

/**
 * A route's screen from a chunk of its own. Until it arrives the frame stays
 * empty, as it is for the moment a page takes to start, rather than flashing
 * a notice for the few milliseconds an embedded chunk takes. Esc goes back
 * from the first frame, while the chunk loads too, and also when it failed.
 */
export function lazyScreen(importScreen: () => Promise<ComponentType>) {
  const loader = createLoader(importScreen);
  function LazyScreen() {
    useEscapeBack();
    const loading = useLoaded(loader);
    if (loading.state === 'failed') return <LoadFailed />;
    if (loading.state === 'loading') return null;
    const Screen = loading.value;
    return <Screen />;
  }
  return Object.assign(LazyScreen, { preload: loader.load });
}
