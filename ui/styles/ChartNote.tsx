import { useEffect, useId, useRef, useState } from 'preact/hooks';
import { localDateTimeText } from '../lib/calendarDate';
import { copyText } from '../lib/clipboard';
import { useFormInDoubt } from '../lib/formDoubt';

const CAPTIONS = { ready: '复制结果', copied: '已复制', failed: '复制失败' } as const;
/** How long the button says what happened before it offers copying again. */
const FEEDBACK_MS = 1500;
/** Why the button waits, while a field of the form shows a range message or a unit warning. */
export const IN_DOUBT_REASON = '请先核对标红/标黄的数值';

/** The note as it goes into the record: the result, then when it was taken ("…，2027-01-03 14:05"). */
export function timedNote(note: string, takenAt: Date): string {
  return `${note}，${localDateTimeText(takenAt)}`;
}

/**
 * The "复制结果" button of a result: copies `note`, one plain line for the
 * patient record, with the date and time of the press, and says briefly
 * whether it worked. While the form doubts a number it shows, the button is
 * disabled and says why.
 */
export function ChartNote({ note }: { note: string }) {
  const [state, setState] = useState<keyof typeof CAPTIONS>('ready');
  const inDoubt = useFormInDoubt();
  const reasonId = useId();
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
    if (inDoubt) return;
    const copied = await copyText(timedNote(note, new Date()));
    if (!shown.current) return;
    setState(copied ? 'copied' : 'failed');
    clearTimeout(timer.current);
    timer.current = setTimeout(() => setState('ready'), FEEDBACK_MS);
  };

  return (
    <>
      <button
        type="button"
        class="chart-note"
        title={inDoubt ? IN_DOUBT_REASON : note}
        disabled={inDoubt}
        aria-describedby={inDoubt ? reasonId : undefined}
        onClick={copy}
      >
        {inDoubt ? CAPTIONS.ready : CAPTIONS[state]}
      </button>
      {inDoubt && (
        <span id={reasonId} class="chart-note__reason">
          {IN_DOUBT_REASON}
        </span>
      )}
    </>
  );
}
