import { useRef } from 'preact/hooks';
import { useLocation } from 'wouter-preact';
import { useScreenFocus } from './useScreenFocus';

/**
 * The screen of a path that names no screen or no tool. History may hold
 * nothing of the app before it, so its button goes to the home screen rather
 * than back.
 */
export function NotFound({ title = '页面不存在' }: { title?: string }) {
  const [, navigate] = useLocation();
  const heading = useRef<HTMLHeadingElement>(null);
  useScreenFocus(heading);
  return (
    <main class="calc-page calc-page--not-found not-found">
      <h1 ref={heading} tabIndex={-1}>
        {title}
      </h1>
      <p>请返回首页重新选择</p>
      <button type="button" class="calc-page__back not-found__home" onClick={() => navigate('/')}>
        ← 返回首页
      </button>
    </main>
  );
}
