import { useLocation } from 'wouter-preact';

/**
 * The screen of a path that names no screen or no tool. History may hold
 * nothing of the app before it, so its button goes to the home screen rather
 * than back.
 */
export function NotFound({ title = '页面不存在' }: { title?: string }) {
  const [, navigate] = useLocation();
  return (
    <main class="calc-page calc-page--not-found not-found">
      <h2>{title}</h2>
      <p>请返回首页重新选择</p>
      <button type="button" class="calc-page__back not-found__home" onClick={() => navigate('/')}>
        ← 返回首页
      </button>
    </main>
  );
}
