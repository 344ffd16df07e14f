import { useState } from 'preact/hooks';
import { bandOf, withPoints } from '../../lib/scoring';
import { useResult } from '../../lib/useResult';
import { ChartNote } from '../../styles/ChartNote';
import { CheckboxRow } from '../../styles/CheckboxRow';
import { LevelPill } from '../../styles/LevelPill';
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

export function HasBledCalculator({ initialInput, onResult }: HasBledCalculatorProps) {
  const [checked, setChecked] = useState<HasBledInput>(() =>
    Object.fromEntries(HAS_BLED_ITEMS.map(({ key }) => [key, initialInput?.[key] === true])),
  );
  const result = useResult(checked, calculateHasBled, onResult);

  return (
    <div class="hasbled-calculator">
      <ToolStyle css={css} />
      <div class="item-list">
        {HAS_BLED_ITEMS.map(({ key, label, points }) => (
          <div key={key} class="input-group">
            <CheckboxRow
              checked={checked[key] === true}
              onChange={(value) => setChecked((current) => ({ ...current, [key]: value }))}
            >
              <span class="label-text">{withPoints(label, points)}</span>
            </CheckboxRow>
          </div>
        ))}
      </div>
      {result && (
        <div class="result-section">
          <div class="result-value">
            <span class="result-score">{result.score}</span>
            <span class="result-max">/ {MAX_SCORE}</span>
          </div>
          <LevelPill
            block
            class={`result-risk risk-${result.riskLevel}`}
            severity={bandOf(HAS_BLED_LEVELS, result.score).severity}
          >
            {result.riskText}
          </LevelPill>
          <div class="result-info">
            <div class="result-info-caption">大出血年发生率</div>
            <div class="result-info-value">{result.bleedingRate}</div>
          </div>
          <div class="result-recommendation">
            <div class="result-recommendation-label">临床建议</div>
            <p class="result-recommendation-text">{result.recommendation}</p>
          </div>
          <p class="result-note">高出血风险≠高卒中风险，需与CHA₂DS₂-VASc联合评估</p>
          <p class="result-reference">参考：{result.reference}</p>
          <ChartNote note={hasBledChartNote(checked, result)} />
        </div>
      )}
    </div>
  );
}
