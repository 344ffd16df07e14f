import type { ComponentChildren } from 'preact';
import { useRef } from 'preact/hooks';
import { classes as joinClasses } from '../lib/classes';
import { formatNumber } from '../lib/format';
import type { NumberFieldProps } from '../lib/useNumberFields';
import { NumberInput } from './NumberInput';

/**
 * The class families a number field is drawn in: the shared `input-group`,
 * which most forms restyle in their own sheet, or the slimmer `input-field`
 * with its caption marks. The group marks the field itself while it shows a
 * message, the field look marks its root.
 */
type NumberFieldLook = 'group' | 'field';

type FieldState = 'error' | 'warning' | undefined;

interface LookClasses {
  root: string;
  label?: string;
  required: string;
  input?: string;
  error: string;
  warning: string;
  offer: string;
}

const LOOKS: Record<NumberFieldLook, (state: FieldState) => LookClasses> = {
  group: (state) => ({
    root: 'input-group',
    required: 'required-mark',
    input: state,
    error: 'error-text',
    warning: 'warning-text',
    offer: 'unit-offer',
  }),
  field: (state) => ({
    root: state ? `input-field input-field--${state}` : 'input-field',
    label: 'input-field__label',
    required: 'input-field__required',
    input: 'input-field__input',
    error: 'input-field__error',
    warning: 'input-field__warning',
    offer: 'input-field__offer',
  }),
};

interface NumberInputGroupProps extends NumberFieldProps {
  /** The shared `input-group` look by default. */
  look?: NumberFieldLook;
  /**
   * The id of a caption that stands elsewhere in the form, for a field that
   * shares its caption with other controls; the group then draws no label.
   */
  labelledBy?: string;
  /**
   * The id of an element elsewhere in the form that shows this field's unit
   * warning; the field keeps its warning look and draws no warning line.
   */
  warningShownIn?: string;
  /** A red "*" after the caption. */
  required?: boolean;
  /** Written in brackets after the caption, "(kg)". */
  unit?: string;
  /** Controls on the field's own line, such as a unit and adjust buttons. */
  beside?: ComponentChildren;
  /** The tool's own classes for the field and for the line it shares with `beside`. */
  names?: { readonly input?: string; readonly line?: string };
  /** What follows the field in its group. */
  children?: ComponentChildren;
}

/**
 * A labelled number field, with its hint, its range message and its unit
 * warning, which may offer the value converted from another unit. The form
 * keeps the text as typed ("0." stays "0.") and reads it.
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
  unreadable,
  onText,
  error,
  warning,
  offer,
  needed,
  look = 'group',
  labelledBy,
  warningShownIn,
  required,
  unit,
  beside,
  names = {},
  children,
}: NumberInputGroupProps) {
  const classes = LOOKS[look](error ? 'error' : warning || warningShownIn ? 'warning' : undefined);
  const hintId = `${id}-hint`;
  const errorId = `${id}-error`;
  const warningId = `${id}-warning`;
  const describedBy = [hint && hintId, error && errorId, warning && warningId, warningShownIn]
    .filter(Boolean)
    .join(' ');
  const field = useRef<HTMLInputElement>(null);
  const input = (
    <NumberInput
      fieldRef={field}
      id={id}
      inputMode="decimal"
      min={min}
      max={max}
      step={step}
      placeholder={placeholder}
      text={text}
      unreadable={unreadable ?? false}
      onEntry={(entry) => onText(entry.text, entry.unreadable)}
      class={joinClasses(names.input, classes.input) || undefined}
      // The caption's mark is not part of the field's name; its unit is.
      aria-label={required || unit ? `${label}${unit ? `(${unit})` : ''}` : undefined}
      aria-labelledby={labelledBy}
      aria-required={(needed ?? required) ? true : undefined}
      aria-invalid={error ? true : undefined}
      aria-describedby={describedBy || undefined}
    />
  );
  return (
    <div class={classes.root}>
      {labelledBy === undefined && (
        <label for={id} class={classes.label}>
          {label}
          {required && <RequiredMark class={classes.required} />}
          {unit && <span class="input-field__unit">({unit})</span>}
        </label>
      )}
      {beside === undefined ? (
        input
      ) : (
        <div class={joinClasses('field-line', names.line)}>
          {input}
          {beside}
        </div>
      )}
      {children}
      {hint && (
        <span id={hintId} class="field-hint">
          {hint}
        </span>
      )}
      {error && (
        <span id={errorId} class={classes.error}>
          {error}
        </span>
      )}
      {warning && (
        <span id={warningId} class={classes.warning}>
          {warning}
        </span>
      )}
      {offer && (
        <button
          type="button"
          class={classes.offer}
          onClick={() => {
            onText(formatNumber(offer.value));
            // The offer goes once the value is plausible; the person goes on in the field.
            field.current?.focus();
          }}
        >
          {offer.label}
        </button>
      )}
    </div>
  );
}

/** The red "*" after the caption of a field a result needs, in its look's class. */
export function RequiredMark({ class: markClass = 'required-mark' }: { class?: string }) {
  return <span class={markClass}>*</span>;
}
