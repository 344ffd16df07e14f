import { useState } from 'preact/hooks';
import { bandOf, withPoints } from '../../lib/scoring';
import { useResult } from '../../lib/useResult';
import { CheckboxRow } from '../../styles/CheckboxRow';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateHasBled,
  HAS_BLED_ITEMS,
  HAS_BLED_LEVELS,
  hasBledChartNote,
  MAX_SCORE,
  type HasBledInput,
  type HasBledResult,
} from './calculate';
import css from './hasbled.css?inline';

export interface HasBledCalculatorProps {
  /** Items to start from; a missing item starts clear. */
  initialInput?: HasBledInput;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: HasBledResult) => void;
}

// This form's own names for the parts of its result.
const RESULT_NAMES = {
  root: 'result-section',
  line: 'result-value',
  advice: 'result-recommendation',
  reference: 'result-reference',
} as const;

export function HasBledCalculator({ initialInput, onResult }: HasBledCalculatorProps) {
  const [checked, setChecked] = useState<HasBledInput>(() =>
    Object.fromEntries(HAS_BLED_ITEMS.map(({ key }) => [key, initialInput?.[key] === true])),
  );
  const result = useResult(checked, calculateHasBled, onResult);
  const band = result && bandOf(HAS_BLED_LEVELS, result.score);

  return (
    <div class="hasbled-calculator">
      <ToolStyle css={css} />
      <div class="checklist">
        {HAS_BLED_ITEMS.map(({ key, label, points }) => (
          <div key={key} class="checklist__item input-group">
            <CheckboxRow
              checked={checked[key] === true}
              onChange={(value) => setChecked((current) => ({ ...current, [key]: value }))}
            >
              <span class="label-text">{withPoints(label, points)}</span>
            </CheckboxRow>
          </div>
        ))}
      </div>
      {result && band && (
        <ScoreResult
          look="card"
          names={RESULT_NAMES}
          score={result.score}
          suffix={`/ ${MAX_SCORE}`}
          level={{
            text: result.riskText,
            severity: band.severity,
            class: `result-risk risk-${result.riskLevel}`,
          }}
          facts={[
            {
              caption: '大出血年发生率',
              value: result.bleedingRate,
              detail: band.rates,
              class: 'result-info',
            },
          ]}
          advice={{ caption: '临床建议', text: result.recommendation }}
          footer={<p class="result-note">高出血风险≠高卒中风险，需与CHA₂DS₂-VASc联合评估</p>}
          reference={`参考：${result.reference}`}
          chartNote={hasBledChartNote(checked, result)}
        />
      )}
    </div>
  );
}
