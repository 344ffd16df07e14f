import { readDecimal } from '../lib/read';

/**
 * The message of a field with a range check, or undefined: an empty field is
 * not entered and shows nothing; text that reads as no number, or a number
 * `accepts` refuses, shows `message`.
 */
export function rangeMessage(
  text: string,
  accepts: (value: number) => boolean,
  message: string,
): string | undefined {
  if (text === '') return undefined;
  const value = readDecimal(text);
  return value === undefined || !accepts(value) ? message : undefined;
}

interface NumberInputGroupProps {
  id: string;
  label: string;
  placeholder?: string;
  min?: number;
  max?: number;
  step?: number;
  /** The text as typed; forms keep it rather than a number, so "0." stays "0.". */
  text: string;
  onText: (text: string) => void;
  /** A range message: shown under the field, which then gets a red border. */
  error?: string;
}

/** A labelled number field in the shared `input-group` look, with its range message. */
export function NumberInputGroup({
  id,
  label,
  placeholder,
  min,
  max,
  step,
  text,
  onText,
  error,
}: NumberInputGroupProps) {
  return (
    <div class="input-group">
      <label for={id}>{label}</label>
      <input
        id={id}
        type="number"
        inputMode="decimal"
        min={min}
        max={max}
        step={step}
        placeholder={placeholder}
        value={text}
        class={error ? 'error' : undefined}
        onInput={(event) => onText(event.currentTarget.value)}
      />
      {error && <span class="error-text">{error}</span>}
    </div>
  );
}
