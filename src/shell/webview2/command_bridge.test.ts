import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';

// The bridge as the Windows window injects it, against a stand-in for
// WebView2's window.chrome.webview. Its replies have the shape the host's
// answer_posted_command gives.
const bridge = readFileSync(new URL('./command_bridge.js', import.meta.url), 'utf8');

type Listener = (event: { data: unknown }) => void;
interface Host {
  postMessage(message: unknown): Promise<unknown>;
}

function windowWithWebView() {
  const posted: unknown[] = [];
  const listeners: Listener[] = [];
  const window: Record<string, unknown> = {
    chrome: {
      webview: {
        postMessage: (message: unknown) => posted.push(message),
        addEventListener: (type: string, listener: Listener) => {
          if (type === 'message') listeners.push(listener);
        },
      },
    },
  };
  new Function('window', bridge)(window);
  const host = () =>
    (window.webkit as { messageHandlers: { quorvex: Host } } | undefined)?.messageHandlers.quorvex;
  const answer = (data: unknown) => listeners.forEach((listener) => listener({ data }));
  return { window, posted, host, answer };
}

describe('the Windows command bridge', () => {
  it('posts each call under its own id and settles it with the answer of that id', async () => {
    const { posted, host, answer } = windowWithWebView();
    const greeting = host()!.postMessage({ cmd: 'greet', args: { name: '护士' } });
    const opening = host()!.postMessage({ cmd: 'open_external_url', args: { url: 'https://a/' } });
    expect(posted).toEqual([
      { id: 1, message: { cmd: 'greet', args: { name: '护士' } } },
      { id: 2, message: { cmd: 'open_external_url', args: { url: 'https://a/' } } },
    ]);
    answer({ id: 2, ok: true, value: null });
    answer({ id: 1, ok: true, value: 'Hello' });
    await expect(opening).resolves.toBeNull();
    await expect(greeting).resolves.toBe('Hello');
  });

  it('rejects a call the host refuses, with the host’s reason', async () => {
    const { host, answer } = windowWithWebView();
    const call = host()!.postMessage({ cmd: 'format_disk' });
    answer({ id: 1, ok: false, error: 'command format_disk not found' });
    await expect(call).rejects.toThrow('command format_disk not found');
  });

  it('ignores answers to no pending call, and settles a call only once', async () => {
    const { host, answer } = windowWithWebView();
    const call = host()!.postMessage({ cmd: 'greet', args: { name: 'x' } });
    answer({ id: 0, ok: false, error: 'malformed posted command' });
    answer({ id: 9, ok: true, value: 'stray' });
    answer('not an answer');
    answer(null);
    answer({ id: 1, ok: true, value: 'first' });
    answer({ id: 1, ok: false, error: 'second' });
    await expect(call).resolves.toBe('first');
  });

  it('cannot be replaced by the page, and stays away outside WebView2', () => {
    const { window, host } = windowWithWebView();
    // Module code is strict: writing a read-only property throws.
    expect(() => {
      (window as { webkit: unknown }).webkit = {};
    }).toThrow(TypeError);
    expect(host()).toBeDefined();

    const plain: Record<string, unknown> = {};
    new Function('window', bridge)(plain);
    expect(plain.webkit).toBeUndefined();
  });
});
