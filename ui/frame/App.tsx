import { Routes } from './Routes';

/** The whole page: the frame element holding the current screen. */
export function App() {
  return (
    <div class="app">
      <Routes />
    </div>
  );
}
