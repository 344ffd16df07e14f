import type { NumberFieldProps } from '../lib/useNumberFields';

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
}: NumberFieldProps) {
  const hintId = `${id}-hint`;
  const errorId = `${id}-error`;
  const describedBy = [hint && hintId, error && errorId].filter(Boolean).join(' ');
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
