import { useEffect } from 'preact/hooks';
import { preloadWhenIdle } from '../lib/preloadWhenIdle';
import { calculatorRegistry } from './registry';
import { lazyScreens, Routes } from './Routes';
import { useAppliedTheme } from './useAppliedTheme';

// Every chunk is local, so fetching them all once the first screen is idle
// costs little, and each screen then opens without waiting for its own.
const preloads = [
  ...calculatorRegistry.map((entry) => entry.load),
  ...lazyScreens.map((screen) => screen.preload),
];

/** The whole page: the frame element holding the current screen. */
export function App() {
  useAppliedTheme();
  useEffect(() => preloadWhenIdle(preloads), []);
  return (
    <div class="app">
      <Routes />
    </div>
  );
}
