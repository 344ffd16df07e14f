import { useEffect, useMemo, useState } from 'preact/hooks';
import { CheckboxRow } from '../../styles/CheckboxRow';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateHasBled,
  HAS_BLED_ITEMS,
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

type HasBledItem = (typeof HAS_BLED_ITEMS)[number];

const ITEM_TEXT: Record<HasBledItem, string> = {
  hypertension: 'H - 高血压（收缩压>160mmHg或控制不佳）(+1)',
  abnormalRenal: 'A - 肾功能异常（透析/移植/Cr>200μmol/L）(+1)',
  abnormalLiver: 'A - 肝功能异常（肝硬化/胆红素>2×正常）(+1)',
  stroke: 'S - 卒中史 (+1)',
  bleedingHistory: 'B - 出血史或易出血倾向 (+1)',
  labileINR: 'L - INR不稳定（华法林治疗时）(+1)',
  elderly: 'E - 老年（≥65岁）(+1)',
  drugs: 'D - 抗血小板药物或NSAIDs (+1)',
  alcohol: 'D - 饮酒（≥8杯/周）(+1)',
};

export function HasBledCalculator({ initialInput, onResult }: HasBledCalculatorProps) {
  const [checked, setChecked] = useState<Record<HasBledItem, boolean>>(
    () =>
      Object.fromEntries(
        HAS_BLED_ITEMS.map((item) => [item, initialInput?.[item] === true]),
      ) as Record<HasBledItem, boolean>,
  );

  const result = useMemo(() => calculateHasBled(checked), [checked]);

  useEffect(() => {
    onResult?.(result);
  }, [result]);

  return (
    <div class="hasbled-calculator">
      <ToolStyle css={css} />
      <div class="item-list">
        {HAS_BLED_ITEMS.map((item) => (
          <div key={item} class="input-group">
            <CheckboxRow
              checked={checked[item]}
              onChange={(value) => setChecked((current) => ({ ...current, [item]: value }))}
            >
              <span class="label-text">{ITEM_TEXT[item]}</span>
            </CheckboxRow>
          </div>
        ))}
      </div>
      <div class="result-section">
        <div class="result-value">
          <span class="result-score">{result.score}</span>
          <span class="result-max">/ {HAS_BLED_ITEMS.length}</span>
        </div>
        <div class={`result-risk risk-${result.riskLevel}`}>{result.riskText}</div>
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
      </div>
    </div>
  );
}
