import '@testing-library/jest-dom/vitest';
import { cleanup } from '@testing-library/preact';
import { afterAll, afterEach, vi } from 'vitest';

// Tests import from 'vitest' rather than using globals, so Testing Library
// cannot register its own cleanup.
afterEach(cleanup);

// Preact runs effects after the next frame, with a 35 ms timer as a fallback
// that then cancels the frame. A timer still pending when a file ends would
// fire after jsdom is gone and throw for the missing cancelAnimationFrame, so
// each file waits for them before its window closes.
const PREACT_FRAME_FALLBACK_MS = 35;
afterAll(async () => {
  vi.useRealTimers();
  await new Promise((resolve) => setTimeout(resolve, PREACT_FRAME_FALLBACK_MS + 15));
});
