import { numberFields, rangeBetween } from '../../lib/fields';
import { formatNumber } from '../../lib/format';
import { bandOf } from '../../lib/scoring';
import { useNumberFields } from '../../lib/useNumberFields';
import { useResult } from '../../lib/useResult';
import { useAnnouncement } from '../../styles/Announcer';
import { ChartNote } from '../../styles/ChartNote';
import { LevelPill } from '../../styles/LevelPill';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  BMI_CLASSES,
  bmiChartNote,
  calculateBmi,
  type BmiInput,
  type BmiResult,
} from './calculate';
import css from './bmi.css?inline';

export interface BmiCalculatorProps {
  /** Field texts or numbers to start from instead of empty fields. */
  initialInput?: Partial<Record<keyof BmiInput, string | number>>;
  /** Called with every newly computed result. */
  onResult?: (result: BmiResult) => void;
}

// The range check is advisory: a value out of range still gets a result.
const FIELDS = numberFields({
  height: {
    label: '身高 (cm)',
    placeholder: '请输入身高',
    step: 0.1,
    range: rangeBetween({ name: '身高', atLeast: 50, atMost: 250, unit: 'cm', check: 'advisory' }),
  },
  weight: {
    label: '体重 (kg)',
    placeholder: '请输入体重',
    step: 0.1,
    range: rangeBetween({ name: '体重', atLeast: 10, atMost: 300, unit: 'kg', check: 'advisory' }),
  },
});

export function BmiCalculator({ initialInput, onResult }: BmiCalculatorProps) {
  const fields = useNumberFields(FIELDS, { given: initialInput });
  const { input } = fields;
  // Only a positive height and weight give an index.
  const usable = input && input.height > 0 && input.weight > 0 ? input : undefined;
  const result = useResult(usable, calculateBmi, onResult);
  useAnnouncement(
    usable && result ? `${formatNumber(result.bmi)} kg/m² ${result.category}` : undefined,
  );

  return (
    <div class="bmi-calculator">
      <ToolStyle css={css} />
      <div class="input-section">
        <NumberInputGroup {...fields.field('height')} />
        <NumberInputGroup {...fields.field('weight')} />
      </div>
      {usable && result && (
        <div class="result-section">
          <div class="value-line">
            <span class="value">{formatNumber(result.bmi)}</span>
            <span class="unit">kg/m²</span>
          </div>
          {/* The category's own class beside the palette level that paints it. */}
          <LevelPill
            class={`bmi-category category-${result.category}`}
            severity={bandOf(BMI_CLASSES, result.bmi).severity}
          >
            {result.category}
          </LevelPill>
          <p class="interpretation">{result.interpretation}</p>
          <p class="reference">参考：{result.reference}</p>
          <ChartNote note={bmiChartNote(usable, result)} />
        </div>
      )}
    </div>
  );
}
