import { render } from '@testing-library/preact';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { Router } from 'wouter-preact';
import { memoryLocation } from 'wouter-preact/memory-location';
import { App } from './App';
import { getCalculatorById } from './registry';

beforeAll(() => getCalculatorById('bmi')!.load());

function renderAt(path: string) {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
  const { hook } = memoryLocation({ path });
  return render(
    <Router hook={hook}>
      <App />
    </Router>,
  );
}

describe('App routes', () => {
  it('mounts one .app element holding the calculator screen for /calc/:id', () => {
    const { container } = renderAt('/calc/bmi');
    expect(container.children).toHaveLength(1);
    expect(container.firstElementChild).toHaveClass('app');
    expect(container.querySelector('.app > .calc-page .bmi-calculator')).toBeInTheDocument();
  });

  it.each(['/index.html', '/calc/', '/calc', '/calc/bmi/extra', '/unknown'])(
    'renders an empty frame for %s',
    (path) => {
      const { container } = renderAt(path);
      expect(container.querySelector('.app')).toBeEmptyDOMElement();
    },
  );
});
