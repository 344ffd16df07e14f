import { numberFields } from '../../lib/fields';
import { formatNumber } from '../../lib/format';
import { bandOf, withPoints } from '../../lib/scoring';
import { useNumberFields } from '../../lib/useNumberFields';
import { useResult } from '../../lib/useResult';
import { ChoiceField } from '../../styles/ChoiceField';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateQsofa,
  QSOFA_CRITERIA,
  QSOFA_LEVELS,
  QSOFA_MAX_SCORE,
  qsofaChartNote,
  type QsofaCriterion,
  type QsofaInput,
  type QsofaResult,
} from './calculate';
import css from './qsofa.css?inline';

export interface QsofaCalculatorProps {
  /** Values to start from; each missing one keeps its default. */
  initialInput?: Partial<QsofaInput>;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: QsofaResult) => void;
}

// A value outside its range withholds the result. Consciousness is held as
// text like the others, but only its two choices set it, so it has no message.
const FIELDS = numberFields({
  respiratoryRate: {
    label: '呼吸频率（次/分）',
    placeholder: '输入呼吸频率',
    initial: '20',
    range: { atLeast: 0, atMost: 100, check: 'withholding', message: '呼吸频率需在0-100次/分' },
  },
  consciousness: {
    label: '意识状态（GCS评分）',
    initial: '15',
    range: { atLeast: 3, atMost: 15, check: 'withholding' },
  },
  systolicBP: {
    label: '收缩压（mmHg）',
    placeholder: '输入收缩压',
    initial: '120',
    range: { atLeast: 0, atMost: 300, check: 'withholding', message: '收缩压需在0-300mmHg' },
  },
});

type Band = 'normal' | 'met';

// The band follows the number read, in range or not; neither while nothing is read.
function bandHolding(criterion: QsofaCriterion, value: number | undefined): Band | undefined {
  if (value === undefined) return undefined;
  if (criterion.meets(value)) return 'met';
  return criterion.normal.holds(value) ? 'normal' : undefined;
}

export function QsofaCalculator({ initialInput, onResult }: QsofaCalculatorProps) {
  const fields = useNumberFields(FIELDS, { idPrefix: 'qsofa-', given: initialInput });
  const result = useResult(fields.input, calculateQsofa, onResult);

  return (
    <div class="qsofa-calculator">
      <ToolStyle css={css} />
      {QSOFA_CRITERIA.map((criterion) => {
        const { key } = criterion;
        return (
          <ChoiceField<Band | undefined>
            key={key}
            caption={FIELDS[key].label}
            fieldClass="qsofa-criterion"
            captionClass="qsofa-criterion__caption"
            kind="radio"
            options={[
              { value: 'normal', label: criterion.normal.label },
              { value: 'met', label: withPoints(criterion.label, criterion.points) },
            ]}
            value={bandHolding(criterion, fields.values[key])}
            onChange={(chosen) =>
              fields.setText(
                key,
                formatNumber(
                  chosen === 'met' ? criterion.representative : criterion.normal.representative,
                ),
              )
            }
          >
            {(captionId) =>
              key !== 'consciousness' && (
                <NumberInputGroup {...fields.field(key)} labelledBy={captionId} />
              )
            }
          </ChoiceField>
        );
      })}
      {fields.input && result && (
        <ScoreResult
          look="card"
          names={{ root: 'result-section' }}
          score={result.score}
          suffix={`/ ${QSOFA_MAX_SCORE}`}
          level={{
            text: result.riskText,
            severity: bandOf(QSOFA_LEVELS, result.score).severity,
          }}
          facts={[{ caption: '院内死亡率', value: result.mortalityRate }]}
          advice={{ caption: '临床建议', text: result.recommendation }}
          reference={`参考：${result.reference}`}
          chartNote={qsofaChartNote(fields.input, result)}
        />
      )}
    </div>
  );
}
