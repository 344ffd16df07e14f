import { render } from 'preact';
import './styles/global.css';
import { App } from './frame/App';

type WindowHost = {
  webkit?: { messageHandlers: { firstFrame?: { postMessage(epochMs: number): void } } };
};

const root = document.getElementById('root');
if (!root) throw new Error('the page document has no #root element');
render(<App />, root);
// Two animation frames after the render the first frame is on screen; the
// window's host logs its time (epoch ms) for the start-up bench.
requestAnimationFrame(() =>
  requestAnimationFrame(() =>
    (window as WindowHost).webkit?.messageHandlers.firstFrame?.postMessage(
      performance.timeOrigin + performance.now(),
    ),
  ),
);
