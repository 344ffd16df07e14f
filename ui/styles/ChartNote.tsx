import { useEffect, useRef, useState } from 'preact/hooks';
import { copyText } from '../lib/clipboard';

const CAPTIONS = { ready: '复制结果', copied: '已复制', failed: '复制失败' } as const;
/** How long the button says what happened before it offers copying again. */
const FEEDBACK_MS = 1500;

/**
 * The "复制结果" button of a result: copies `note`, one plain line for the
 * patient record, and says briefly whether it worked.
 */
export function ChartNote({ note }: { note: string }) {
  const [state, setState] = useState<keyof typeof CAPTIONS>('ready');
  const timer = useRef<ReturnType<typeof setTimeout>>();
  const shown = useRef(true);
  useEffect(
    () => () => {
      shown.current = false;
      clearTimeout(timer.current);
    },
    [],
  );

  const copy = async () => {
    const copied = await copyText(note);
    if (!shown.current) return;
    setState(copied ? 'copied' : 'failed');
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setState('ready'), FEEDBACK_MS);
  };

  return (
    <button type="button" class="chart-note" title={note} onClick={copy}>
      {CAPTIONS[state]}
    </button>
  );
}
