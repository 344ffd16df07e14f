import { render, screen } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { lazyScreen } from './lazyScreen';

function Screen() {
  return <h1>屏幕</h1>;
}

afterEach(() => {
  vi.restoreAllMocks();
});

describe('a screen from its own chunk', () => {
  it('keeps the frame empty until the chunk arrives, then draws the screen', async () => {
    let arrive: (screen: typeof Screen) => void = () => {};
    const Lazy = lazyScreen(() => new Promise((resolve) => (arrive = resolve)));
    const { container } = render(<Lazy />);
    expect(container).toBeEmptyDOMElement();
    arrive(Screen);
    expect(await screen.findByRole('heading', { name: '屏幕' })).toBeInTheDocument();
  });

  it('draws at once when opened again', async () => {
    const Lazy = lazyScreen(async () => Screen);
    await Lazy.preload();
    render(<Lazy />);
    expect(screen.getByRole('heading', { name: '屏幕' })).toBeInTheDocument();
  });

  it('says in Chinese that the screen failed to load, with a way back home', async () => {
    const Lazy = lazyScreen(() => Promise.reject(new Error('chunk missing')));
    render(<Lazy />);
    expect(await screen.findByRole('alert')).toHaveTextContent('页面加载失败');
    expect(screen.getByRole('link', { name: '返回首页' })).toHaveAttribute('href', '/');
  });

  it.each([
    ['while its chunk loads', () => new Promise<typeof Screen>(() => {})],
    ['once drawn', async () => Screen],
    ['after a failed load', () => Promise.reject(new Error('chunk missing'))],
  ])('goes back on Esc %s, once', async (_when, importScreen) => {
    const back = vi.spyOn(window.history, 'back').mockImplementation(() => {});
    const Lazy = lazyScreen(importScreen);
    render(<Lazy />);
    // Let a chunk that arrives or fails do so first.
    await new Promise((settled) => setTimeout(settled));
    await userEvent.keyboard('{Escape}');
    expect(back).toHaveBeenCalledTimes(1);
  });
});
