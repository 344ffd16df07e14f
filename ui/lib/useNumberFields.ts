import { useMemo, useState } from 'preact/hooks';
import {
  initialTexts,
  readFields,
  spinnerBounds,
  type FieldDescriptions,
  type FieldTexts,
  type FieldsReading,
  type UnitOffer,
} from './fields';
import { useFieldsDoubt } from './formDoubt';

/** What a number field widget needs to draw one described field. */
export interface NumberFieldProps {
  id: string;
  label: string;
  placeholder?: string;
  hint?: string;
  min?: number;
  max?: number;
  step?: number;
  /** The text as typed; forms keep it rather than a number, so "0." stays "0.". */
  text: string;
  onText: (text: string) => void;
  /** The range message: shown under the field, which then gets a red border. */
  error?: string;
  /** Asks to check the unit of an unusual value; the result stays. */
  warning?: string;
  /** The typed value converted from the other unit it most likely stands in, offered to rewrite the text. */
  offer?: UnitOffer;
  /** The result waits for this field (its description is not `optional`). */
  needed?: boolean;
}

export interface NumberFields<S extends FieldDescriptions> extends FieldsReading<S> {
  readonly texts: FieldTexts<S>;
  readonly setText: (name: keyof S, text: string) => void;
  /** The widget props of one field, its element id made of `idPrefix` and its name. */
  readonly field: (name: keyof S & string) => NumberFieldProps;
}

/**
 * A form's number fields as typed texts, read by their descriptions on every
 * change: the texts and setters, each field's message, each value, and the
 * input record once it is complete (the same object until a text changes).
 */
export function useNumberFields<S extends FieldDescriptions>(
  fields: S,
  options: {
    idPrefix?: string;
    given?: Partial<Record<keyof S, number | string>>;
    /** False while the fields are not drawn: what they hold then questions nothing. */
    shown?: boolean;
  } = {},
): NumberFields<S> {
  const [texts, setTexts] = useState(() => initialTexts(fields, options.given));
  const reading = useMemo(() => readFields(fields, texts), [texts]);
  // While a field shows a message, the result's "复制结果" waits.
  useFieldsDoubt(reading, options.shown ?? true);
  const setText = (name: keyof S, text: string) =>
    setTexts((current) => ({ ...current, [name]: text }));
  return {
    ...reading,
    texts,
    setText,
    field: (name) => {
      const description = fields[name];
      return {
        id: `${options.idPrefix ?? ''}${name}`,
        label: description.label,
        placeholder: description.placeholder,
        hint: description.hint,
        step: description.step,
        ...spinnerBounds(description),
        text: texts[name],
        onText: (text) => setText(name, text),
        error: reading.messages[name],
        warning: reading.warnings[name],
        offer: reading.offers[name],
        needed: !description.optional,
      };
    },
  };
}
