import { useEffect } from 'preact/hooks';

// Input types that hold no typed text: Esc on them still goes back.
const NOT_TEXT = new Set([
  'button',
  'checkbox',
  'radio',
  'range',
  'color',
  'file',
  'submit',
  'reset',
]);

function holdsTypedValue(target: EventTarget | null): boolean {
  if (target instanceof HTMLTextAreaElement) return target.value !== '';
  if (target instanceof HTMLInputElement) return !NOT_TEXT.has(target.type) && target.value !== '';
  return false;
}

/**
 * Esc goes back one screen, as the back button does. A handler that uses Esc
 * itself (a dialog closing) calls preventDefault; a field holding a typed
 * value keeps Esc to itself.
 */
export function useEscapeBack() {
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== 'Escape' || event.defaultPrevented || event.isComposing) return;
      if (holdsTypedValue(event.target)) return;
      window.history.back();
    };
    document.addEventListener('keydown', onKeyDown);
    return () => document.removeEventListener('keydown', onKeyDown);
  }, []);
}
