import type { ComponentChildren } from 'preact';

interface CheckboxRowProps {
  checked: boolean;
  /** Called with the box's new state, once per click. */
  onChange: (checked: boolean) => void;
  /** The row's text and any chips after the box. */
  children: ComponentChildren;
  /** The box's element id, where a form names its box. */
  id?: string;
  /** Classes of the row besides `checkbox-label`, such as a modifier. */
  class?: string;
}

/**
 * A clickable row (`checkbox-label`) of a checkbox and its text. The label
 * wraps the box, so the browser forwards a click anywhere on the row to the
 * box and the box's own change handler is the only one: a second handler on
 * the row would toggle the box back on the same click. The row's look is
 * the global sheet's; `checklist__item` cards hold one row each.
 */
export function CheckboxRow({ checked, onChange, children, id, class: extra }: CheckboxRowProps) {
  return (
    <label class={extra ? `checkbox-label ${extra}` : 'checkbox-label'}>
      <input
        id={id}
        type="checkbox"
        checked={checked}
        onChange={(event) => onChange(event.currentTarget.checked)}
      />
      {children}
    </label>
  );
}
