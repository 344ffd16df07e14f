import { useEffect, useMemo, useState } from 'preact/hooks';
import { formatNumber } from '../../lib/format';
import { readDecimal } from '../../lib/read';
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
        <MeasureField
          id="height"
          label="身高 (cm)"
          placeholder="请输入身高"
          min={50}
          max={250}
          rangeMessage="身高需在50-250cm之间"
          text={heightText}
          onText={setHeightText}
        />
        <MeasureField
          id="weight"
          label="体重 (kg)"
          placeholder="请输入体重"
          min={10}
          max={300}
          rangeMessage="体重需在10-300kg之间"
          text={weightText}
          onText={setWeightText}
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

interface MeasureFieldProps {
  id: string;
  label: string;
  placeholder: string;
  min: number;
  max: number;
  rangeMessage: string;
  text: string;
  onText: (text: string) => void;
}

function MeasureField({
  id,
  label,
  placeholder,
  min,
  max,
  rangeMessage,
  text,
  onText,
}: MeasureFieldProps) {
  const value = readDecimal(text);
  // An empty field is not entered and shows nothing; the bounds themselves are accepted.
  const outOfRange = text !== '' && (value === undefined || value < min || value > max);
  return (
    <div class="input-group">
      <label for={id}>{label}</label>
      <input
        id={id}
        type="number"
        inputMode="decimal"
        min={min}
        max={max}
        step={0.1}
        placeholder={placeholder}
        value={text}
        class={outOfRange ? 'error' : undefined}
        onInput={(event) => onText(event.currentTarget.value)}
      />
      {outOfRange && <span class="error-text">{rangeMessage}</span>}
    </div>
  );
}
