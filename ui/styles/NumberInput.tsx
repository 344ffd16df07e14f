import type { JSX, RefObject } from 'preact';
import { useLayoutEffect, useRef } from 'preact/hooks';
import { NOT_A_NUMBER_MESSAGE } from '../lib/fields';
import { followNumberEntry, type NumberEntry } from '../lib/numberEntry';

type InputAttributes = Omit<
  JSX.InputHTMLAttributes<HTMLInputElement>,
  'type' | 'value' | 'onInput' | 'ref'
>;

export interface NumberInputProps extends InputAttributes, NumberEntry {
  /** Each change of what the field shows, as the form keeps it. */
  onEntry: (entry: NumberEntry) => void;
  /** The field element, for a form that moves the focus to it. */
  fieldRef?: RefObject<HTMLInputElement>;
}

/**
 * A number field (`type="number"`, with its spinner and range attributes)
 * that takes full-width digits as ASCII, holds at most 32 characters and
 * reports as unreadable what is no number as typed, so that a form computes
 * only from the number it shows.
 */
export function NumberInput({
  text,
  unreadable,
  onEntry,
  fieldRef,
  ...attributes
}: NumberInputProps) {
  const ownRef = useRef<HTMLInputElement>(null);
  const field = fieldRef ?? ownRef;
  const report = useRef(onEntry);
  report.current = onEntry;
  const follower = useRef<ReturnType<typeof followNumberEntry>>();

  useLayoutEffect(() => {
    const followed = followNumberEntry(field.current!, (entry) => report.current(entry));
    follower.current = followed;
    return followed.stop;
  }, []);
  // What the form holds is what the field shows, once the form sets it.
  useLayoutEffect(() => follower.current?.show({ text, unreadable }), [text, unreadable]);

  return <input ref={field} type="number" value={text} {...attributes} />;
}

/**
 * The message under a field of a form that draws no messages of its own,
 * while the field shows no number as typed; the field names it by `id` in its
 * `aria-describedby`.
 */
export function NotANumberMessage({ id }: { id: string }) {
  return (
    <span id={id} class="input-field__error">
      {NOT_A_NUMBER_MESSAGE}
    </span>
  );
}
