import { useEffect, useState } from 'preact/hooks';
import type { FieldDescriptions } from '../lib/fields';
import { formatNumber } from '../lib/format';
import { readDecimal } from '../lib/read';
import type { NumberFields } from '../lib/useNumberFields';

export interface FieldOption<V> {
  value: V;
  label: string;
}

interface CommonProps {
  label: string;
  unit?: string;
  required?: boolean;
  error?: string;
  /** Asks to check the unit of an unusual value; shown only without an error. */
  warning?: string;
}

interface NumberFieldProps extends CommonProps {
  type: 'number';
  /** The current number; NaN while the field is empty or unreadable. */
  value: number;
  /** Called on every edit with the text read as a decimal number (NaN when not entered). */
  onChange: (value: number) => void;
  min?: number;
  max?: number;
  step?: number;
  placeholder?: string;
}

interface ChoiceFieldProps<V> extends CommonProps {
  /** Both draw a row of option buttons. */
  type: 'select' | 'radio';
  options: readonly FieldOption<V>[];
  value: V;
  onChange: (value: V) => void;
}

export type InputFieldProps<V> = NumberFieldProps | ChoiceFieldProps<V>;

/**
 * The props of a required number `InputField` for one described field of a
 * form's `useNumberFields`. The field keeps the text as typed and reports the
 * number it reads; the form keeps that number in shortest form, which reads
 * back as the same number.
 */
export function describedNumberField<S extends FieldDescriptions>(
  fields: NumberFields<S>,
  name: keyof S & string,
  unit?: string,
): NumberFieldProps {
  const { label, placeholder, min, max, step, error, warning } = fields.field(name);
  return {
    type: 'number',
    label,
    unit,
    required: true,
    placeholder,
    min,
    max,
    step,
    error,
    warning,
    value: fields.values[name] ?? NaN,
    onChange: (value) => fields.setText(name, Number.isNaN(value) ? '' : formatNumber(value)),
  };
}

const sameNumber = (a: number, b: number) => a === b || (Number.isNaN(a) && Number.isNaN(b));

/**
 * A labelled number field, or a row of option buttons, with required mark,
 * unit, error and unit warning.
 */
export function InputField<V>(props: InputFieldProps<V>) {
  const { label, unit, required, error } = props;
  const warning = error ? undefined : props.warning;
  const state = error ? ' input-field--error' : warning ? ' input-field--warning' : '';
  return (
    <div class={`input-field${state}`}>
      <label class="input-field__label">
        {label}
        {required && <span class="input-field__required">*</span>}
        {unit && <span class="input-field__unit">({unit})</span>}
      </label>
      {props.type === 'number' ? (
        <NumberInput {...props} />
      ) : (
        <div class="input-field__options" role="group" aria-label={label}>
          {props.options.map((option) => (
            <button
              key={option.label}
              type="button"
              class={
                option.value === props.value
                  ? 'input-field__option input-field__option--active'
                  : 'input-field__option'
              }
              onClick={() => props.onChange(option.value)}
            >
              {option.label}
            </button>
          ))}
        </div>
      )}
      {error && <span class="input-field__error">{error}</span>}
      {warning && <span class="input-field__warning">{warning}</span>}
    </div>
  );
}

// Keeps the text as typed ("0." or "5.0" must not be rewritten while the user
// types) and follows the value only when a caller changes it to another number.
function NumberInput({
  label,
  value,
  onChange,
  min,
  max,
  step = 1,
  placeholder,
}: NumberFieldProps) {
  const [text, setText] = useState(Number.isNaN(value) ? '' : String(value));
  useEffect(() => {
    if (!sameNumber(readDecimal(text) ?? NaN, value)) {
      setText(Number.isNaN(value) ? '' : String(value));
    }
  }, [value]);
  return (
    <input
      class="input-field__input"
      type="number"
      inputMode="decimal"
      aria-label={label}
      min={min}
      max={max}
      step={step}
      placeholder={placeholder}
      value={text}
      onInput={(event) => {
        const typed = event.currentTarget.value;
        setText(typed);
        onChange(readDecimal(typed) ?? NaN);
      }}
    />
  );
}
