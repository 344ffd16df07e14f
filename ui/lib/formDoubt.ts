import { useLayoutEffect, useState } from 'preact/hooks';

/**
 * Whether the form on screen doubts a number it shows: a field with a range
 * message or a unit warning. The "复制结果" button reads it, so that no
 * number the form itself questions reaches the patient record. The screen
 * shows one form at a time, so the page keeps one account, which holds
 * wherever a form is drawn; every part of a form that doubts a value (each
 * set of number fields, each check a form makes of its own) reports on its
 * own, and the form is in doubt while any of them is.
 */
const doubting = new Set<object>();
const listeners = new Set<() => void>();

const isInDoubt = () => doubting.size > 0;

function setDoubt(reporter: object, doubtful: boolean) {
  const before = isInDoubt();
  if (doubtful) doubting.add(reporter);
  else doubting.delete(reporter);
  if (isInDoubt() !== before) for (const listener of listeners) listener();
}

/**
 * Reports whether this part of the form shows a range message or a unit
 * warning; the report ends with the component.
 */
export function useFieldDoubt(doubtful: boolean): void {
  const [reporter] = useState(() => ({}));
  // In the commit that shows the message, before the screen is painted.
  useLayoutEffect(() => {
    if (!doubtful) return;
    setDoubt(reporter, true);
    return () => setDoubt(reporter, false);
  }, [doubtful]);
}

/**
 * Reports whether a set of number fields shows any range message, unit
 * warning or offer of the value in another unit, as their readings give them;
 * fields that are not drawn (`drawn` false) show none.
 */
export function useFieldsDoubt(
  reading: {
    readonly messages: Readonly<Record<string, string | undefined>>;
    readonly warnings: Readonly<Record<string, string | undefined>>;
    readonly offers?: Readonly<Record<string, object | undefined>>;
  },
  drawn = true,
): void {
  const shown = [
    ...Object.values(reading.messages),
    ...Object.values(reading.warnings),
    ...Object.values(reading.offers ?? {}),
  ];
  useFieldDoubt(drawn && shown.some(Boolean));
}

/** Whether the form on screen doubts any number it shows; redraws as that changes. */
export function useFormInDoubt(): boolean {
  const [inDoubt, setInDoubt] = useState(isInDoubt);
  useLayoutEffect(() => {
    const follow = () => setInDoubt(isInDoubt());
    // A report made between this component's drawing and now is caught here.
    follow();
    listeners.add(follow);
    return () => {
      listeners.delete(follow);
    };
  }, []);
  return inDoubt;
}
