import { useMemo, useState } from 'preact/hooks';
import { numberFields, type AcceptedRange } from '../../lib/fields';
import { formatFixed, formatNumber } from '../../lib/format';
import { useNumberFields } from '../../lib/useNumberFields';
import { useResult } from '../../lib/useResult';
import { useAnnouncement } from '../../styles/Announcer';
import { ChartNote } from '../../styles/ChartNote';
import { ChoiceField } from '../../styles/ChoiceField';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { OptionRow } from '../../styles/OptionRow';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  bodySurfaceArea,
  calculatePediatricDose,
  DOSE_FREQUENCIES,
  DAILY_DOSE_UNITS,
  DOSING_METHODS,
  pediatricChartNote,
  type DoseFrequency,
  type DosingMethod,
  type PediatricDoseInput,
  type PediatricDoseResult,
} from './calculate';
import css from './pediatric.css?inline';

export interface PediatricDoseCalculatorProps {
  /** Values to start from; each missing one keeps its default. */
  initialInput?: Partial<PediatricDoseInput>;
  /** Called with every newly computed result. */
  onResult?: (result: PediatricDoseResult) => void;
}

// A value of 0 or below silently withholds the result: the form shows no messages.
const ABOVE_ZERO: AcceptedRange = { above: 0, check: 'withholding' };

const FIELDS = numberFields({
  weight: { label: '体重 (kg)', placeholder: '精确到0.1kg', step: 0.1, range: ABOVE_ZERO },
  height: { label: '身高 (cm)', placeholder: '身高cm', step: 1, range: ABOVE_ZERO },
  // The caption adds the unit of the chosen method.
  dose: { label: '每日剂量', placeholder: '输入剂量', step: 0.1, range: ABOVE_ZERO },
});

export function PediatricDoseCalculator({ initialInput, onResult }: PediatricDoseCalculatorProps) {
  const fields = useNumberFields(FIELDS, { idPrefix: 'pediatric-', given: initialInput });
  const [frequency, setFrequency] = useState<DoseFrequency>(initialInput?.frequency ?? 2);
  const [method, setMethod] = useState<DosingMethod>(initialInput?.method ?? 'weight');

  // The strip needs only weight and height; the dose may still be missing.
  const { weight, height } = fields.values;
  const area =
    weight !== undefined && height !== undefined && weight > 0 && height > 0
      ? bodySurfaceArea(height, weight)
      : undefined;

  const measures = fields.input;
  const input = useMemo<PediatricDoseInput | undefined>(
    () => measures && { ...measures, frequency, method },
    [measures, frequency, method],
  );
  const result = useResult(input, calculatePediatricDose, onResult);

  return (
    <div class="pediatric-calculator">
      <ToolStyle css={css} />
      <div class="input-section">
        <OptionRow
          kind="button"
          label="剂量计算方法"
          options={DOSING_METHODS}
          value={method}
          onChange={setMethod}
          class="method-selector"
          optionClass="method-btn"
        />
        <div class="input-row">
          <NumberInputGroup {...fields.field('weight')} />
          <NumberInputGroup {...fields.field('height')} />
        </div>
        <NumberInputGroup
          {...fields.field('dose')}
          label={`每日剂量 (${DAILY_DOSE_UNITS[method]})`}
        />
        <ChoiceField
          kind="button"
          caption="每日次数"
          captionClass="pediatric-caption"
          options={DOSE_FREQUENCIES}
          value={frequency}
          onChange={setFrequency}
          class="frequency-options"
          optionClass="freq-btn"
        />
      </div>
      {area !== undefined && Number.isFinite(area) && (
        <div class="bsa-info">
          <span class="bsa-value">{`体表面积(BSA): ${formatFixed(area, 2)} m²`}</span>
          <span class="bsa-formula">√(身高×体重÷3600)</span>
        </div>
      )}
      {input && result && <PediatricDoseResultSection input={input} result={result} />}
    </div>
  );
}

function PediatricDoseResultSection({
  input,
  result,
}: {
  input: PediatricDoseInput;
  result: PediatricDoseResult;
}) {
  useAnnouncement(
    `单次剂量 ${formatNumber(result.singleDose)} mg，日总剂量 ${formatNumber(result.dailyDose)} mg`,
  );
  return (
    <div class="result-section">
      <div class="result-main">
        <div class="result-item">
          <div class="result-label">单次剂量</div>
          <div class="result-value">{`${formatNumber(result.singleDose)} mg`}</div>
        </div>
        <div class="result-item">
          <div class="result-label">日总剂量</div>
          <div class="result-value">{`${formatNumber(result.dailyDose)} mg`}</div>
        </div>
      </div>
      <div class="result-secondary">
        <div class="result-item-sm">
          <span class="result-item-sm__label">{DAILY_DOSE_UNITS.weight}</span>
          <span class="result-item-sm__value">{formatNumber(result.dosePerKg)}</span>
        </div>
        <div class="result-item-sm">
          <span class="result-item-sm__label">{DAILY_DOSE_UNITS.bsa}</span>
          <span class="result-item-sm__value">{formatNumber(result.dosePerM2)}</span>
        </div>
      </div>
      <div class="result-reference">{`参考：${result.reference}`}</div>
      <ChartNote note={pediatricChartNote(input, result)} />
    </div>
  );
}
