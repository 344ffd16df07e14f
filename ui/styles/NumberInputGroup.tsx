import type { NumberFieldProps } from '../lib/useNumberFields';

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
}: NumberFieldProps) {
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
