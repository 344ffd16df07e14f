import { useMemo, useState } from 'preact/hooks';
import {
  initialTexts,
  readFields,
  spinnerBounds,
  type FieldDescriptions,
  type FieldTexts,
  type FieldsReading,
  type UnitOffer,
  type UnreadableFields,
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
  /** The field shows what is no number as typed, or less than was typed: nothing is read from it. */
  unreadable?: boolean;
  /** A text the field now shows; one the form sets itself is readable. */
  onText: (text: string, unreadable?: boolean) => void;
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
  /** Sets a field's text, which it then shows as a number it can read. */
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
  const [{ texts, unreadable }, setEntries] = useState(() => ({
    texts: initialTexts(fields, options.given),
    unreadable: {} as UnreadableFields<S>,
  }));
  const reading = useMemo(() => readFields(fields, texts, unreadable), [texts, unreadable]);
  // While a field shows a message, the result's "复制结果" waits.
  useFieldsDoubt(reading, options.shown ?? true);
  const setEntry = (name: keyof S, text: string, shownUnreadable = false) =>
    setEntries((current) => ({
      texts: { ...current.texts, [name]: text },
      unreadable: { ...current.unreadable, [name]: shownUnreadable },
    }));
  const setText = (name: keyof S, text: string) => setEntry(name, text);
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
        unreadable: unreadable[name] ?? false,
        onText: (text, shownUnreadable) => setEntry(name, text, shownUnreadable),
        error: reading.messages[name],
        warning: reading.warnings[name],
        offer: reading.offers[name],
        needed: !description.optional,
      };
    },
  };
}
