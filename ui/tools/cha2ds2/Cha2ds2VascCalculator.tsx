import { useEffect, useId, useMemo, useState } from 'preact/hooks';
import { formatNumber } from '../../lib/format';
import { CheckboxRow } from '../../styles/CheckboxRow';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateCha2ds2Vasc,
  MAX_SCORE,
  type Cha2ds2VascInput,
  type Cha2ds2VascResult,
  type Cha2ds2VascRiskLevel,
} from './calculate';
import css from './cha2ds2.css?inline';

export interface Cha2ds2VascCalculatorProps {
  /** Factors to start from; a missing factor starts off. */
  initialInput?: Cha2ds2VascInput;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: Cha2ds2VascResult) => void;
}

type CheckboxFactor = 'chf' | 'htn' | 'diabetes' | 'strokeTIA' | 'vascularDisease';
type AgeBand = 'under65' | '65to74' | '75plus';
type Sex = 'male' | 'female';

const CHECKBOX_ROWS: readonly { factor: CheckboxFactor; text: string; points: string }[] = [
  { factor: 'chf', text: '充血性心力衰竭 (CHF)', points: '+1' },
  { factor: 'htn', text: '高血压 (HTN)', points: '+1' },
  { factor: 'diabetes', text: '糖尿病 (DM)', points: '+1' },
  { factor: 'strokeTIA', text: '卒中/TIA/血栓栓塞史', points: '+2' },
  { factor: 'vascularDisease', text: '血管疾病 (MI/PAD/主动脉斑块)', points: '+1' },
];

const AGE_CHOICES: readonly { value: AgeBand; text: string }[] = [
  { value: 'under65', text: '<65岁' },
  { value: '65to74', text: '65-74岁' },
  { value: '75plus', text: '≥75岁' },
];

const SEX_CHOICES: readonly { value: Sex; text: string }[] = [
  { value: 'male', text: '男性' },
  { value: 'female', text: '女性' },
];

const RISK_BADGE_TEXT: Record<Cha2ds2VascRiskLevel, string> = {
  low: '低危',
  moderate: '中危',
  high: '高危',
};

// The age choice is one band, so the form never sets both age factors; an
// initial record with both set starts on the older band.
function initialAgeBand(input: Cha2ds2VascInput | undefined): AgeBand {
  if (input?.age75) return '75plus';
  if (input?.age65to74) return '65to74';
  return 'under65';
}

export function Cha2ds2VascCalculator({ initialInput, onResult }: Cha2ds2VascCalculatorProps) {
  const [checked, setChecked] = useState<Record<CheckboxFactor, boolean>>(() => ({
    chf: initialInput?.chf === true,
    htn: initialInput?.htn === true,
    diabetes: initialInput?.diabetes === true,
    strokeTIA: initialInput?.strokeTIA === true,
    vascularDisease: initialInput?.vascularDisease === true,
  }));
  const [ageBand, setAgeBand] = useState<AgeBand>(() => initialAgeBand(initialInput));
  const [sex, setSex] = useState<Sex>(initialInput?.female ? 'female' : 'male');
  const groupName = useId();

  const result = useMemo(
    () =>
      calculateCha2ds2Vasc({
        ...checked,
        age65to74: ageBand === '65to74',
        age75: ageBand === '75plus',
        female: sex === 'female',
      }),
    [checked, ageBand, sex],
  );

  useEffect(() => {
    onResult?.(result);
  }, [result]);

  return (
    <div class="cha2ds2-calculator">
      <ToolStyle css={css} />
      <h3 class="section-title">危险因素</h3>
      <div class="factor-list">
        {CHECKBOX_ROWS.map(({ factor, text, points }) => (
          <CheckboxRow
            key={factor}
            checked={checked[factor]}
            onChange={(value) => setChecked((current) => ({ ...current, [factor]: value }))}
          >
            <span class="label-text">{text}</span>
            <span class="label-points">{points}</span>
          </CheckboxRow>
        ))}
      </div>
      <ChoiceRow
        caption="年龄"
        name={`${groupName}-age`}
        choices={AGE_CHOICES}
        value={ageBand}
        onChange={setAgeBand}
        points="+1/2"
      />
      <ChoiceRow
        caption="性别"
        name={`${groupName}-sex`}
        choices={SEX_CHOICES}
        value={sex}
        onChange={setSex}
        points="+1"
      />
      <div class="result-section">
        <div class="score-line">
          <span class="score-caption">CHA₂DS₂-VASc评分</span>
          <span class="score-number">{result.score}</span>
          <span class="score-max">/ {MAX_SCORE}</span>
        </div>
        <span class={`risk-badge risk-${result.riskLevel}`}>
          {RISK_BADGE_TEXT[result.riskLevel]}
        </span>
        <div class="stroke-risk">
          <div class="stroke-risk-caption">年卒中风险</div>
          <div class="stroke-risk-value">{formatNumber(result.annualStrokeRisk)}%</div>
        </div>
        <div class="recommendation">
          <h4 class="recommendation-title">临床建议</h4>
          <p class="recommendation-text">{result.recommendation}</p>
        </div>
        <p class="reference">参考: {result.reference}</p>
      </div>
    </div>
  );
}

interface ChoiceRowProps<V extends string> {
  caption: string;
  /** The radio group's name, unique to this form. */
  name: string;
  choices: readonly { value: V; text: string }[];
  value: V;
  onChange: (value: V) => void;
  points: string;
}

function ChoiceRow<V extends string>({
  caption,
  name,
  choices,
  value,
  onChange,
  points,
}: ChoiceRowProps<V>) {
  const captionId = `${name}-caption`;
  return (
    <div class="input-group inline-group">
      <span class="group-caption" id={captionId}>
        {caption}
      </span>
      <div class="radio-options" role="radiogroup" aria-labelledby={captionId}>
        {choices.map((choice) => (
          <label key={choice.value} class="radio-option">
            <input
              type="radio"
              name={name}
              value={choice.value}
              checked={choice.value === value}
              onChange={() => onChange(choice.value)}
            />
            {choice.text}
          </label>
        ))}
      </div>
      <span class="label-points">{points}</span>
    </div>
  );
}
