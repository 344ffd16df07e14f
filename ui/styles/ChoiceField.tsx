import type { ComponentChildren } from 'preact';
import { useId } from 'preact/hooks';
import { RequiredMark } from './NumberInputGroup';
import { OptionRow, type OptionRowProps } from './OptionRow';

interface ChoiceFieldProps<V> extends Omit<OptionRowProps<V>, 'labelledBy' | 'label'> {
  /** The caption over the options, which names them. */
  caption: string;
  /** A red "*" after the caption, which is not part of the options' name. */
  required?: boolean;
  /** The mark's class where the form draws the slim `input-field` look (`input-field__required`). */
  requiredClass?: string;
  /** The options' name, where it is not the caption. */
  label?: string;
  /** The field's classes; the shared `input-group` by default. */
  fieldClass?: string;
  captionClass?: string;
  /**
   * What follows the options inside the field, such as descriptors or a
   * number field named by the same caption, whose id it is given.
   */
  children?: ComponentChildren | ((captionId: string) => ComponentChildren);
}

/** A caption and the row of options it names. */
export function ChoiceField<V>({
  caption,
  required,
  requiredClass,
  label,
  fieldClass = 'input-group',
  captionClass,
  children,
  ...row
}: ChoiceFieldProps<V>) {
  const captionId = useId();
  const name = label ?? (required ? caption : undefined);
  return (
    <div class={fieldClass}>
      <span id={captionId} class={captionClass}>
        {caption}
        {required && <RequiredMark class={requiredClass} />}
      </span>
      <OptionRow {...row} labelledBy={name === undefined ? captionId : undefined} label={name} />
      {typeof children === 'function' ? children(captionId) : children}
    </div>
  );
}
