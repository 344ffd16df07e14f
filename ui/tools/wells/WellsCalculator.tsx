import { useMemo, useState } from 'preact/hooks';
import { formatNumber } from '../../lib/format';
import { bandOf, withPoints } from '../../lib/scoring';
import { useResult } from '../../lib/useResult';
import { CheckboxRow } from '../../styles/CheckboxRow';
import { OptionRow, type Option } from '../../styles/OptionRow';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateWells,
  probabilityOf,
  WELLS_DVT_ITEMS,
  WELLS_PE_ITEMS,
  WELLS_VARIANTS,
  wellsChartNote,
  type WellsDvtFindings,
  type WellsFinding,
  type WellsInput,
  type WellsPeFindings,
  type WellsResult,
  type WellsVariant,
} from './calculate';
import css from './wells.css?inline';

/** Where the form starts: a variant and the ticks of either variant. */
export interface WellsFormInput extends WellsDvtFindings, WellsPeFindings {
  type?: WellsVariant;
}

export interface WellsCalculatorProps {
  /** The variant to open on (DVT when missing) and the ticks of both; a missing tick starts clear. */
  initialInput?: WellsFormInput;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: WellsResult) => void;
}

type Ticks = Record<WellsFinding, boolean>;

const VARIANT_CHOICES: readonly Option<WellsVariant>[] = (['dvt', 'pe'] as const).map(
  (variant) => ({ value: variant, label: WELLS_VARIANTS[variant].button }),
);

function initialTicks(input?: WellsFormInput): Ticks {
  return Object.fromEntries(
    [...WELLS_DVT_ITEMS, ...WELLS_PE_ITEMS].map(({ key }) => [key, input?.[key] === true]),
  ) as Ticks;
}

/** The input record of the chosen variant: its own findings only. */
function inputOf(variant: WellsVariant, ticks: Ticks): WellsInput {
  const pick = <K extends WellsFinding>(items: readonly { key: K }[]) =>
    Object.fromEntries(items.map(({ key }) => [key, ticks[key]])) as Record<K, boolean>;
  return variant === 'dvt'
    ? { type: 'dvt', ...pick(WELLS_DVT_ITEMS) }
    : { type: 'pe', ...pick(WELLS_PE_ITEMS) };
}

export function WellsCalculator({ initialInput, onResult }: WellsCalculatorProps) {
  const [variant, setVariant] = useState<WellsVariant>(initialInput?.type ?? 'dvt');
  // The ticks of both variants live side by side, so the hidden variant keeps
  // its own while the other is shown.
  const [ticks, setTicks] = useState(() => initialTicks(initialInput));
  const input = useMemo(() => inputOf(variant, ticks), [variant, ticks]);
  const result = useResult(input, calculateWells, onResult);
  const { levels, probabilityCaption } = WELLS_VARIANTS[variant];

  return (
    <div class="wells-calculator">
      <ToolStyle css={css} />
      <OptionRow
        kind="button"
        class="type-selector"
        optionClass="type-btn"
        label="评分类型"
        options={VARIANT_CHOICES}
        value={variant}
        onChange={setVariant}
      />
      {/* Both lists stay drawn, the other one hidden, so a change of variant
          redraws no item and each keeps its own ticks. */}
      {(['dvt', 'pe'] as const).map((shownVariant) => (
        <div key={shownVariant} class="checklist" hidden={shownVariant !== variant}>
          {WELLS_VARIANTS[shownVariant].items.map(({ key, label, points }) => (
            <div key={key} class="checklist__item input-group">
              <CheckboxRow
                class={points < 0 ? 'negative' : undefined}
                checked={ticks[key]}
                onChange={(checked) => setTicks((current) => ({ ...current, [key]: checked }))}
              >
                <span class="label-text">{withPoints(label, points)}</span>
              </CheckboxRow>
            </div>
          ))}
        </div>
      ))}
      {result && (
        <ScoreResult
          look="card"
          names={{ root: 'result-section' }}
          score={formatNumber(result.score)}
          level={{
            text: result.probabilityText,
            severity: bandOf(levels, result.score).severity,
            class: `result-probability probability-${result.probability}`,
          }}
          facts={[{ caption: probabilityCaption, value: probabilityOf(result) }]}
          advice={{ caption: '临床处理建议', text: result.recommendation }}
          reference={`参考：${result.reference}`}
          chartNote={wellsChartNote(input, result)}
        />
      )}
    </div>
  );
}
