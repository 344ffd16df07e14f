import { useMemo, useState } from 'preact/hooks';
import { numberFields } from '../../lib/fields';
import { bandOf, withPoints } from '../../lib/scoring';
import { useNumberFields } from '../../lib/useNumberFields';
import { useResult } from '../../lib/useResult';
import { CheckboxRow } from '../../styles/CheckboxRow';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateCurb65,
  CURB65_CRITERIA,
  CURB65_LEVELS,
  CURB65_MAX_SCORE,
  curb65ChartNote,
  type Curb65Input,
  type Curb65Result,
} from './calculate';
import css from './curb65.css?inline';

export interface Curb65CalculatorProps {
  /** Values to start from; a missing box starts clear and a missing field empty. */
  initialInput?: Partial<Curb65Input>;
  /** Called with every newly computed result. */
  onResult?: (result: Curb65Result) => void;
}

// A value outside its range withholds the result without a word: the panel is
// simply absent until every value is present and in range. Urea takes any
// number. Age is read as a whole number before its check, so "64.9" is 64 and
// "-0.5" is 0.
const FIELDS = numberFields({
  bun: {
    label: 'U - Urea（血尿素氮，mmol/L）',
    placeholder: '≤7 mmol/L 为0分，>7为1分',
    step: 0.1,
  },
  respiratoryRate: {
    label: 'R - Respiratory rate（呼吸频率，次/分）',
    placeholder: '<30 为0分，≥30 为1分',
    range: { atLeast: 0, atMost: 100, check: 'withholding' },
  },
  systolicBP: {
    label: '收缩压（mmHg）',
    placeholder: '收缩压 mmHg',
    range: { atLeast: 0, atMost: 300, check: 'withholding' },
  },
  diastolicBP: {
    label: '舒张压（mmHg）',
    placeholder: '舒张压 mmHg',
    range: { atLeast: 0, atMost: 200, check: 'withholding' },
  },
  age: {
    label: '65 - Age（年龄）',
    placeholder: '<65岁 为0分，≥65岁 为1分',
    whole: true,
    range: { atLeast: 0, atMost: 120, check: 'withholding' },
  },
});

const CONFUSION = CURB65_CRITERIA[0];
const BLOOD_PRESSURE_HINT = '收缩压<90 或 舒张压≤60 为1分';

export function Curb65Calculator({ initialInput, onResult }: Curb65CalculatorProps) {
  const fields = useNumberFields(FIELDS, { idPrefix: 'curb65-', given: initialInput });
  const [confusion, setConfusion] = useState(initialInput?.confusion === true);
  const values = fields.input;
  const input = useMemo<Curb65Input | undefined>(
    () => values && { confusion, ...values },
    [values, confusion],
  );
  const result = useResult(input, calculateCurb65, onResult);

  return (
    <div class="curb65-calculator">
      <ToolStyle css={css} />
      <div class="input-group" role="group" aria-labelledby="curb65-confusion-caption">
        <span class="field-caption" id="curb65-confusion-caption">
          C - Confusion（意识障碍）
        </span>
        <CheckboxRow id="confusion" checked={confusion} onChange={setConfusion}>
          <span class="label-text">{withPoints(CONFUSION.label, CONFUSION.points)}</span>
        </CheckboxRow>
      </div>
      <NumberInputGroup {...fields.field('bun')} />
      <NumberInputGroup {...fields.field('respiratoryRate')} />
      <div class="input-group" role="group" aria-labelledby="curb65-pressure-caption">
        <span class="field-caption" id="curb65-pressure-caption">
          B - Blood pressure（血压）
        </span>
        <div class="pressure-fields">
          <NumberInputGroup {...fields.field('systolicBP')} />
          <span class="pressure-separator" aria-hidden="true">
            /
          </span>
          <NumberInputGroup {...fields.field('diastolicBP')} />
        </div>
        <span class="field-hint">{BLOOD_PRESSURE_HINT}</span>
      </div>
      <NumberInputGroup {...fields.field('age')} />
      {input && result && (
        <ScoreResult
          look="card"
          score={result.score}
          suffix={`/ ${CURB65_MAX_SCORE}`}
          names={{ root: 'result-section' }}
          level={{
            text: result.riskText,
            severity: bandOf(CURB65_LEVELS, result.score).severity,
            class: `result-risk risk-${result.riskLevel}`,
          }}
          facts={[{ caption: '30天死亡率', value: result.mortalityRate }]}
          advice={{ caption: '住院决策建议', text: result.recommendation }}
          reference={`参考：${result.reference}`}
          chartNote={curb65ChartNote(input, result)}
        />
      )}
    </div>
  );
}
