import { createContext, type ComponentChildren } from 'preact';
import { useContext, useLayoutEffect, useState } from 'preact/hooks';
import { memo } from '../lib/memo';

/** How long a result must stay the same before it is read out. */
export const ANNOUNCE_PAUSE_MS = 1000;

const AnnounceContext = createContext<((text: string) => void) | undefined>(undefined);

// Drawn only when its text changes: a redraw of the screen around it must not
// touch the region, which a screen reader may take for something new to read.
const LiveRegion = memo(({ text }: { text: string }) => (
  <div class="live-region" aria-live="polite" aria-atomic="true">
    {text}
  </div>
));

/**
 * The screen's one polite live region and what feeds it. The region is in the
 * page from the start, as a screen reader only follows a region it already
 * knows; writing the text it already holds changes nothing, so the same
 * result is never read twice.
 */
export function Announcer({ children }: { children: ComponentChildren }) {
  const [text, setText] = useState('');
  return (
    <AnnounceContext.Provider value={setText}>
      {children}
      <LiveRegion text={text} />
    </AnnounceContext.Provider>
  );
}

/**
 * Reads `text` out once it has stayed the same for a pause, so a value still
 * being typed ("1", "17", "170") is not read at every key. No text (no
 * result) cancels what was waiting. Outside an `Announcer` it does nothing.
 */
export function useAnnouncement(text: string | undefined) {
  const announce = useContext(AnnounceContext);
  // Armed in the commit that changed the text, not a frame later, so the
  // pause is counted from the keystroke.
  useLayoutEffect(() => {
    if (!text || !announce) return;
    const timer = setTimeout(() => announce(text), ANNOUNCE_PAUSE_MS);
    return () => clearTimeout(timer);
  }, [text, announce]);
}
