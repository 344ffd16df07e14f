import { render } from '@testing-library/preact';
import { Router } from 'wouter-preact';
import { memoryLocation } from 'wouter-preact/memory-location';
import { App } from './App';

/**
 * The whole page at `path`, in a memory router that records every address it
 * visits (`location.history`) and can be moved (`location.navigate`).
 */
export function renderAppAt(path: string) {
  const location = memoryLocation({ path, record: true });
  const view = render(
    <Router hook={location.hook}>
      <App />
    </Router>,
  );
  return { ...view, location };
}
