import { useRef } from 'preact/hooks';
import { useScreenFocus } from '../useScreenFocus';

/** The top of a standalone screen: its back button and its title, which takes focus on entry. */
export function StandaloneHeader({ title }: { title: string }) {
  const heading = useRef<HTMLHeadingElement>(null);
  useScreenFocus(heading);
  return (
    <header class="standalone-page__header">
      <button type="button" class="standalone-page__back" onClick={() => history.back()}>
        ← 返回
      </button>
      <h1 class="standalone-page__title" ref={heading} tabIndex={-1}>
        {title}
      </h1>
    </header>
  );
}
