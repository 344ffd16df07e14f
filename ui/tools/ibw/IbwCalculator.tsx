import { useEffect, useState } from 'preact/hooks';
import { numberFields } from '../../lib/fields';
import { formatNumber } from '../../lib/format';
import { useNumberFields } from '../../lib/useNumberFields';
import { allFinite } from '../../lib/useResult';
import { useAnnouncement } from '../../styles/Announcer';
import { ChartNote } from '../../styles/ChartNote';
import { ChoiceField } from '../../styles/ChoiceField';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateIbw,
  hasIdealWeight,
  ibwChartNote,
  indexColour,
  type IbwInput,
  type IbwResult,
} from './calculate';
import css from './ibw.css?inline';

export interface IbwCalculatorProps {
  /** Field texts or numbers and the sex to start from; the result still waits for "计算". */
  initialInput?: Partial<Record<'height' | 'weight', string | number>> & { male?: boolean };
  /** Called with every result that "计算" shows. */
  onResult?: (result: IbwResult) => void;
}

// No range check: any positive height and weight are taken.
const FIELDS = numberFields({
  height: { label: '身高 (cm)', placeholder: '170', step: 0.1 },
  weight: { label: '体重 (kg)', placeholder: '65', step: 0.1 },
});

const SEXES = [
  { value: true, label: '男' },
  { value: false, label: '女' },
];

interface Shown {
  input: IbwInput;
  result: IbwResult;
}

export function IbwCalculator({ initialInput, onResult }: IbwCalculatorProps) {
  const fields = useNumberFields(FIELDS, { idPrefix: 'ibw-', given: initialInput });
  const [male, setMale] = useState(initialInput?.male ?? true);
  // The result of the last successful "计算"; edits leave it as it is.
  const [shown, setShown] = useState<Shown>();

  useEffect(() => {
    if (shown) onResult?.(shown.result);
  }, [shown]);

  // Unusable input leaves the screen as it is, earlier result included.
  const calculate = () => {
    const values = fields.input;
    if (!values || !(values.height > 0 && values.weight > 0)) return;
    const result = calculateIbw(values.height, values.weight, male);
    if (!allFinite(result) || !hasIdealWeight(result)) return;
    setShown({ input: { ...values, male }, result });
  };

  return (
    <div class="ibw-calculator">
      <ToolStyle css={css} />
      <div class="input-section">
        <ChoiceField
          kind="button"
          caption="性别"
          captionClass="ibw-caption"
          options={SEXES}
          value={male}
          onChange={setMale}
          class="gender-toggle"
          optionClass="gender-toggle__option"
        />
        <div class="input-row">
          <NumberInputGroup {...fields.field('height')} />
          <NumberInputGroup {...fields.field('weight')} />
        </div>
        <button type="button" class="calc-btn" onClick={calculate}>
          计算
        </button>
      </div>
      {shown && <IbwResultSection {...shown} />}
    </div>
  );
}

function IbwResultSection({ input, result }: Shown) {
  useAnnouncement(
    `理想体重 ${formatNumber(result.ibw)} kg，BMI ${formatNumber(result.bmi)} ${result.category}`,
  );
  return (
    <div class="result-section">
      <div class="bmi-display">
        <div class="bmi-value" style={{ '--bmi-colour': indexColour(result.bmi) }}>
          {formatNumber(result.bmi)}
        </div>
        <div class="bmi-label">BMI</div>
        <div class="bmi-category">{result.category}</div>
      </div>
      <div class="weight-cards">
        <div class="weight-card">
          <div class="weight-card__caption">理想体重 (IBW)</div>
          <div class="weight-card__value">{`${formatNumber(result.ibw)} kg`}</div>
          <div class="weight-card__note">Devine公式</div>
        </div>
        <div class="weight-card adjusted">
          <div class="weight-card__caption">调整体重 (ABW)</div>
          <div class="weight-card__value">{`${formatNumber(result.abw)} kg`}</div>
          <div class="weight-card__note">用于肥胖患者药物剂量</div>
        </div>
      </div>
      <div class="usage-note">
        <div class="usage-note__title">💡 药物剂量调整参考</div>
        <ul>
          <li>实际体重 ≈ IBW 时：按实际体重给药</li>
          <li>肥胖患者（BMI≥30）：建议使用调整体重(ABW)计算药物剂量</li>
          {/* Not chemotherapy: obese adults get it by actual weight (ASCO). */}
          <li>典型应用：抗生素、免疫抑制剂等</li>
        </ul>
      </div>
      <ChartNote note={ibwChartNote(input, result)} />
    </div>
  );
}
