import type { NumberFieldProps } from '../lib/useNumberFields';

interface NumberInputGroupProps extends NumberFieldProps {
  /**
   * The id of a caption that stands elsewhere in the form, for a field that
   * shares its caption with other controls; the group then draws no label.
   */
  labelledBy?: string;
}

/**
 * A labelled number field in the shared `input-group` look, with its hint,
 * its range message and its unit warning.
 */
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
  warning,
  labelledBy,
}: NumberInputGroupProps) {
  const hintId = `${id}-hint`;
  const errorId = `${id}-error`;
  const warningId = `${id}-warning`;
  const describedBy = [hint && hintId, error && errorId, warning && warningId]
    .filter(Boolean)
    .join(' ');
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
        class={error ? 'error' : warning ? 'warning' : undefined}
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
      {warning && (
        <span id={warningId} class="warning-text">
          {warning}
        </span>
      )}
    </div>
  );
}
