import { useEffect, useMemo, useState } from 'preact/hooks';
import { formatNumber } from '../../lib/format';
import { readDecimal } from '../../lib/read';
import { NumberInputGroup, rangeMessage } from '../../styles/NumberInputGroup';
import { ToolStyle } from '../../styles/ToolStyle';
import { calculateBmi, type BmiInput, type BmiResult } from './calculate';
import css from './bmi.css?inline';

export interface BmiCalculatorProps {
  /** Field texts to start from instead of empty fields. */
  initialInput?: Partial<Record<keyof BmiInput, string>>;
  /** Called with every newly computed result. */
  onResult?: (result: BmiResult) => void;
}

export function BmiCalculator({ initialInput, onResult }: BmiCalculatorProps) {
  const [heightText, setHeightText] = useState(initialInput?.height ?? '');
  const [weightText, setWeightText] = useState(initialInput?.weight ?? '');
  const height = readDecimal(heightText);
  const weight = readDecimal(weightText);

  // The range check is advisory: a value out of range still gets a result.
  const result = useMemo(
    () =>
      height !== undefined && weight !== undefined && height > 0 && weight > 0
        ? calculateBmi({ height, weight })
        : undefined,
    [height, weight],
  );

  useEffect(() => {
    if (result) onResult?.(result);
  }, [result]);

  return (
    <div class="bmi-calculator">
      <ToolStyle css={css} />
      <div class="input-section">
        <NumberInputGroup
          id="height"
          label="身高 (cm)"
          placeholder="请输入身高"
          min={50}
          max={250}
          step={0.1}
          text={heightText}
          onText={setHeightText}
          error={rangeMessage(heightText, (cm) => cm >= 50 && cm <= 250, '身高需在50-250cm之间')}
        />
        <NumberInputGroup
          id="weight"
          label="体重 (kg)"
          placeholder="请输入体重"
          min={10}
          max={300}
          step={0.1}
          text={weightText}
          onText={setWeightText}
          error={rangeMessage(weightText, (kg) => kg >= 10 && kg <= 300, '体重需在10-300kg之间')}
        />
      </div>
      {result && (
        <div class="result-section">
          <div class="value-line">
            <span class="value">{formatNumber(result.bmi)}</span>
            <span class="unit">kg/m²</span>
          </div>
          <span class={`bmi-category category-${result.category}`}>{result.category}</span>
          <p class="interpretation">{result.interpretation}</p>
          <p class="reference">参考：{result.reference}</p>
        </div>
      )}
    </div>
  );
}
