import { useMemo, useState } from 'preact/hooks';
import { numberFields } from '../../lib/fields';
import { bandOf } from '../../lib/scoring';
import { useNumberFields } from '../../lib/useNumberFields';
import { useResult } from '../../lib/useResult';
import { ChoiceField } from '../../styles/ChoiceField';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  AVPU_LEVELS,
  calculateMews,
  MEWS_LEVELS,
  MEWS_VITALS,
  mewsChartNote,
  type Avpu,
  type MewsInput,
  type MewsResult,
} from './calculate';
import css from './mews.css?inline';

export interface MewsCalculatorProps {
  /** Values to start from; each missing one keeps its default. */
  initialInput?: Partial<MewsInput>;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: MewsResult) => void;
}

// No range check: any number is scored. The placeholders are hints; the
// score tables decide.
const FIELDS = numberFields({
  systolicBP: {
    label: '收缩压（mmHg）',
    placeholder: '<70: +3, 71-80: +2, 81-100/≥200: +1, 101-199: 0',
  },
  heartRate: {
    label: '心率（次/分）',
    placeholder: '≥130/≤40: +3, 111-129/41-50: +2, 101-110/51-60: +1',
  },
  respiratoryRate: {
    label: '呼吸频率（次/分）',
    placeholder: '≥30/<9: +3, 21-29: +2, 15-20: +1, 9-14: 0',
  },
  temperature: {
    label: '体温（°C）',
    placeholder: '<35/≥38.5: +3, 35-35.9: +2, 38-38.4: +1',
    step: 0.1,
  },
});

export function MewsCalculator({ initialInput, onResult }: MewsCalculatorProps) {
  const fields = useNumberFields(FIELDS, { idPrefix: 'mews-', given: initialInput });
  const [consciousness, setConsciousness] = useState<Avpu>(initialInput?.consciousness ?? 'A');

  const vitals = fields.input;
  const input = useMemo<MewsInput | undefined>(
    () => vitals && { ...vitals, consciousness },
    [vitals, consciousness],
  );
  const result = useResult(input, calculateMews, onResult);

  return (
    <div class="mews-calculator">
      <ToolStyle css={css} />
      {MEWS_VITALS.map(({ key }) => (
        <NumberInputGroup key={key} {...fields.field(key)} />
      ))}
      <ChoiceField
        caption="意识状态（AVPU）"
        fieldClass="mews-avpu"
        captionClass="mews-avpu__caption"
        kind="button"
        options={AVPU_LEVELS}
        value={consciousness}
        onChange={setConsciousness}
      />
      {input && result && (
        <ScoreResult
          look="card"
          names={{ root: 'result-section' }}
          score={result.score}
          level={{
            text: result.riskText,
            severity: bandOf(MEWS_LEVELS, result.score).severity,
          }}
          advice={{ caption: '处理建议', text: result.recommendation }}
          reference={`参考：${result.reference}`}
          chartNote={mewsChartNote(input, result)}
        />
      )}
    </div>
  );
}
