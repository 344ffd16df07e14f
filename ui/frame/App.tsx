import { Routes } from './Routes';
import { useAppliedTheme } from './useAppliedTheme';

/** The whole page: the frame element holding the current screen. */
export function App() {
  useAppliedTheme();
  return (
    <div class="app">
      <Routes />
    </div>
  );
}
