import type { NumberFieldProps } from '../lib/useNumberFields';

interface NumberInputGroupProps extends NumberFieldProps {
  /**
   * The id of a caption that stands elsewhere in the form, for a field that
   * shares its caption with other controls; the group then draws no label.
   */
  labelledBy?: string;
}

/** A labelled number field in the shared `input-group` look, with its hint and range message. */
export function NumberInputGroup({
  id,
  label,
  placeholder,
  hint,
  min,
  max,
  step,
  text,
  onText,
  error,
  labelledBy,
}: NumberInputGroupProps) {
  const hintId = `${id}-hint`;
  const errorId = `${id}-error`;
  const describedBy = [hint && hintId, error && errorId].filter(Boolean).join(' ');
  return (
    <div class="input-group">
      {labelledBy === undefined && <label for={id}>{label}</label>}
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
        aria-labelledby={labelledBy}
        aria-invalid={error ? true : undefined}
        aria-describedby={describedBy || undefined}
        onInput={(event) => onText(event.currentTarget.value)}
      />
      {hint && (
        <span id={hintId} class="field-hint">
          {hint}
        </span>
      )}
      {error && (
        <span id={errorId} class="error-text">
          {error}
        </span>
      )}
    </div>
  );
}
