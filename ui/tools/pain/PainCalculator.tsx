import { useMemo, useState } from 'preact/hooks';
import { formatNumber } from '../../lib/format';
import { readWhole } from '../../lib/read';
import { useResult } from '../../lib/useResult';
import { ChoiceField } from '../../styles/ChoiceField';
import { OptionRow, type Option } from '../../styles/OptionRow';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculatePain,
  FLACC_CHOICES,
  FLACC_HIGHEST,
  FLACC_ITEMS,
  PAIN_SCALES,
  painChartNote,
  RATING_HIGHEST,
  RATING_LOWEST,
  VRS_LEVELS,
  type FlaccItem,
  type FlaccItems,
  type PainInput,
  type PainResult,
  type PainScale,
} from './calculate';
import css from './pain.css?inline';

/** Where the form starts: a scale and values of any scale; each missing one keeps its default. */
export interface PainFormInput extends FlaccItems {
  type?: PainScale;
  score?: number;
  vrsLevel?: number;
}

export interface PainCalculatorProps {
  initialInput?: PainFormInput;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: PainResult) => void;
}

/**
 * Every value of every scale, kept side by side so that a switch of scale
 * loses nothing; NRS and VAS share one rating.
 */
interface PainFormState {
  type: PainScale;
  rating: number;
  vrsLevel: number;
  flacc: Record<FlaccItem, number>;
}

const SCALE_CHOICES: readonly Option<PainScale>[] = (['nrs', 'vas', 'vrs', 'flacc'] as const).map(
  (scale) => ({ value: scale, label: PAIN_SCALES[scale].name }),
);
const VRS_CHOICES: readonly Option<number>[] = VRS_LEVELS.map(({ level, label }) => ({
  value: level,
  label,
}));
const FLACC_OPTIONS: readonly Option<number>[] = FLACC_CHOICES.map((points) => ({
  value: points,
  label: String(points),
}));
const CAPTION_ID = 'pain-card-caption';

function initialState(given: PainFormInput = {}): PainFormState {
  return {
    type: given.type ?? 'nrs',
    rating: given.score ?? RATING_LOWEST,
    vrsLevel: given.vrsLevel ?? 0,
    flacc: Object.fromEntries(FLACC_ITEMS.map(({ key }) => [key, given[key] ?? 0])) as Record<
      FlaccItem,
      number
    >,
  };
}

/** The input record of the chosen scale: its own fields only. */
function inputOf({ type, rating, vrsLevel, flacc }: PainFormState): PainInput {
  switch (type) {
    case 'vrs':
      return { type, vrsLevel };
    case 'flacc':
      return { type, ...flacc };
    default:
      return { type, score: rating };
  }
}

export function PainCalculator({ initialInput, onResult }: PainCalculatorProps) {
  const [state, setState] = useState(() => initialState(initialInput));
  const input = useMemo(() => inputOf(state), [state]);
  const result = useResult(input, calculatePain, onResult);
  const change = (next: Partial<PainFormState>) => setState((current) => ({ ...current, ...next }));
  const { type } = state;

  return (
    <div class="pain-calculator">
      <ToolStyle css={css} />
      <OptionRow
        kind="button"
        class="pain-scales"
        optionClass="pain-scales__btn"
        label="评分量表"
        options={SCALE_CHOICES}
        value={type}
        onChange={(scale) => change({ type: scale })}
      />
      <section class="pain-card">
        <div class="pain-card__caption" id={CAPTION_ID}>
          {PAIN_SCALES[type].caption}
        </div>
        {type === 'vrs' ? (
          <OptionRow
            kind="button"
            class="pain-vrs"
            optionClass="pain-vrs__option"
            activeClass="pain-vrs__option--active"
            labelledBy={CAPTION_ID}
            options={VRS_CHOICES}
            value={state.vrsLevel}
            onChange={(vrsLevel) => change({ vrsLevel })}
          />
        ) : type === 'flacc' ? (
          <FlaccRows
            values={state.flacc}
            onChange={(key, points) =>
              setState((current) => ({ ...current, flacc: { ...current.flacc, [key]: points } }))
            }
          />
        ) : (
          <RatingSlider rating={state.rating} onChange={(rating) => change({ rating })} />
        )}
      </section>
      {result && (
        <ScoreResult
          look="card"
          names={{ root: 'result-section' }}
          score={formatNumber(result.score)}
          suffix={type === 'flacc' ? `/ ${FLACC_HIGHEST}` : undefined}
          level={{ text: result.painLevel }}
          advice={{ caption: '处理建议', text: result.recommendation }}
          reference={`参考：${result.reference}`}
          chartNote={painChartNote(input, result)}
        />
      )}
    </div>
  );
}

function RatingSlider({
  rating,
  onChange,
}: {
  rating: number;
  onChange: (rating: number) => void;
}) {
  return (
    <>
      <div class="pain-rating">
        <input
          type="range"
          class="pain-rating__slider"
          min={RATING_LOWEST}
          max={RATING_HIGHEST}
          step={1}
          value={rating}
          aria-labelledby={CAPTION_ID}
          onInput={(event) => {
            const read = readWhole(event.currentTarget.value);
            if (read !== undefined) onChange(read);
          }}
        />
        <span class="pain-rating__value">{formatNumber(rating)}</span>
      </div>
      <div class="pain-rating__ends">
        <span>{RATING_LOWEST} = 无痛</span>
        <span>{RATING_HIGHEST} = 最剧烈疼痛</span>
      </div>
    </>
  );
}

function FlaccRows({
  values,
  onChange,
}: {
  values: Record<FlaccItem, number>;
  onChange: (key: FlaccItem, points: number) => void;
}) {
  return (
    <div class="pain-flacc">
      {FLACC_ITEMS.map(({ key, label }) => (
        <ChoiceField
          key={key}
          caption={label}
          fieldClass="pain-flacc__row"
          captionClass="pain-flacc__label"
          kind="button"
          class="pain-flacc__options"
          optionClass="pain-flacc__option"
          activeClass="pain-flacc__option--active"
          options={FLACC_OPTIONS}
          value={values[key]}
          onChange={(points) => onChange(key, points)}
        />
      ))}
    </div>
  );
}
