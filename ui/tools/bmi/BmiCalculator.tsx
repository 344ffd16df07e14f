import { numberFields } from '../../lib/fields';
import { formatNumber } from '../../lib/format';
import { useNumberFields } from '../../lib/useNumberFields';
import { useResult } from '../../lib/useResult';
import { ChartNote } from '../../styles/ChartNote';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { ToolStyle } from '../../styles/ToolStyle';
import { bmiChartNote, calculateBmi, type BmiInput, type BmiResult } from './calculate';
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
    range: { atLeast: 50, atMost: 250, check: 'advisory', message: '身高需在50-250cm之间' },
  },
  weight: {
    label: '体重 (kg)',
    placeholder: '请输入体重',
    step: 0.1,
    range: { atLeast: 10, atMost: 300, check: 'advisory', message: '体重需在10-300kg之间' },
  },
});

export function BmiCalculator({ initialInput, onResult }: BmiCalculatorProps) {
  const fields = useNumberFields(FIELDS, { given: initialInput });
  const { input } = fields;
  // Only a positive height and weight give an index.
  const usable = input && input.height > 0 && input.weight > 0 ? input : undefined;
  const result = useResult(usable, calculateBmi, onResult);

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
          <span class={`bmi-category category-${result.category}`}>{result.category}</span>
          <p class="interpretation">{result.interpretation}</p>
          <p class="reference">参考：{result.reference}</p>
          <ChartNote note={bmiChartNote(usable, result)} />
        </div>
      )}
    </div>
  );
}
