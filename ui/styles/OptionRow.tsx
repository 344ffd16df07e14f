import type { ComponentChildren } from 'preact';
import { useId } from 'preact/hooks';
import { useRovingFocus } from '../lib/useRovingFocus';

export interface Option<V> {
  readonly value: V;
  readonly label: string;
}

export interface OptionRowProps<V> {
  /** Native radio buttons, or a row of buttons of which one is active. */
  kind: 'radio' | 'button';
  options: readonly Option<V>[];
  value: V;
  onChange: (value: V) => void;
  /** The row's accessible name: the id of its caption, or a text. */
  labelledBy?: string;
  label?: string;
  /** The id of a text that says more about the choice, such as when an option applies. */
  describedBy?: string;
  /** The row's and each option's classes; the shared ones by default. */
  class?: string;
  optionClass?: string;
  /** The class the chosen button adds to its own; `active` by default. */
  activeClass?: string;
  /** What an option shows; its label by default. */
  content?: (option: Option<V>) => ComponentChildren;
  /**
   * Buttons only (a ticked radio reports no change): a click on the chosen
   * button is reported too, for tabs whose choice also starts them afresh.
   */
  reselectable?: boolean;
}

/**
 * One choice out of a row of options. Radios are wrapped in their labels, so
 * a click anywhere on an option chooses it; the active button carries the
 * class `active` unless the tool names its own; a row of buttons is one Tab
 * stop, its arrow keys moving between them. Choosing the chosen option
 * again reports nothing, unless the row is `reselectable`.
 */
export function OptionRow<V>({
  kind,
  options,
  value,
  onChange,
  labelledBy,
  label,
  describedBy,
  class: rowClass,
  optionClass,
  activeClass = 'active',
  content = (option) => option.label,
  reselectable = false,
}: OptionRowProps<V>) {
  const name = useId();
  const roving = useRovingFocus(options.findIndex((option) => option.value === value));
  const choose = (option: V) => {
    if (reselectable || option !== value) onChange(option);
  };
  if (kind === 'radio') {
    return (
      <div
        class={rowClass ?? 'radio-options'}
        role="radiogroup"
        aria-labelledby={labelledBy}
        aria-label={label}
        aria-describedby={describedBy}
      >
        {options.map((option) => (
          <label key={option.label} class={optionClass ?? 'radio-option'}>
            <input
              type="radio"
              name={name}
              checked={option.value === value}
              onChange={() => choose(option.value)}
            />
            {content(option)}
          </label>
        ))}
      </div>
    );
  }
  const buttonClass = optionClass ?? 'option-btn';
  return (
    <div
      class={rowClass ?? 'option-buttons'}
      role="group"
      aria-labelledby={labelledBy}
      aria-label={label}
      aria-describedby={describedBy}
      {...roving.group}
    >
      {options.map((option, index) => (
        <button
          key={option.label}
          type="button"
          {...roving.item(index)}
          class={option.value === value ? `${buttonClass} ${activeClass}` : buttonClass}
          aria-pressed={option.value === value}
          onClick={() => choose(option.value)}
        >
          {content(option)}
        </button>
      ))}
    </div>
  );
}
