import { useRovingFocus } from '../lib/useRovingFocus';

export interface ScoredOption {
  readonly value: number;
  readonly description: string;
}

interface ScoredOptionGridProps {
  /**
   * The block class; its elements and modifier are named after it
   * (`<block>__option`, `<block>__option--selected`, `<block>__value`,
   * `<block>__description`, `<block>__bar`), so each tool styles its own grid.
   */
  block: string;
  /** In display order. */
  options: readonly ScoredOption[];
  /** The item's top score, above 0: a bar at this value fills its whole option. */
  maximum: number;
  value: number;
  onChange: (value: number) => void;
  /** The id of the caption that names the grid. */
  labelledBy: string;
}

/**
 * One scored choice out of a grid of option buttons, each showing its score,
 * its description and a bar along its bottom filled in proportion to the
 * score. The grid is one Tab stop, its arrow keys moving between the options.
 * Choosing the chosen option again reports nothing.
 */
export function ScoredOptionGrid({
  block,
  options,
  maximum,
  value,
  onChange,
  labelledBy,
}: ScoredOptionGridProps) {
  const roving = useRovingFocus(options.findIndex((option) => option.value === value));
  return (
    <div class={block} role="group" aria-labelledby={labelledBy} {...roving.group}>
      {options.map((option, index) => {
        const selected = option.value === value;
        return (
          <button
            key={option.value}
            type="button"
            {...roving.item(index)}
            class={selected ? `${block}__option ${block}__option--selected` : `${block}__option`}
            aria-pressed={selected}
            aria-label={`${option.value} ${option.description}`}
            onClick={() => {
              if (!selected) onChange(option.value);
            }}
          >
            <span class={`${block}__value`}>{option.value}</span>
            <span class={`${block}__description`}>{option.description}</span>
            <span
              class={`${block}__bar`}
              aria-hidden="true"
              style={{ width: `${(option.value / maximum) * 100}%` }}
            />
          </button>
        );
      })}
    </div>
  );
}
