import { useMemo, useState } from 'preact/hooks';
import { formatNumber } from '../../lib/format';
import { bandOf, pointsChip } from '../../lib/scoring';
import { useResult } from '../../lib/useResult';
import { CheckboxRow } from '../../styles/CheckboxRow';
import { ChoiceField } from '../../styles/ChoiceField';
import type { Option } from '../../styles/OptionRow';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateCha2ds2Vasc,
  CHA2DS2_FACTORS,
  CHA2DS2_LEVELS,
  cha2ds2ChartNote,
  MAX_SCORE,
  type Cha2ds2VascFactor,
  type Cha2ds2VascInput,
  type Cha2ds2VascResult,
} from './calculate';
import css from './cha2ds2.css?inline';

export interface Cha2ds2VascCalculatorProps {
  /** Factors to start from; a missing factor starts off. */
  initialInput?: Cha2ds2VascInput;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: Cha2ds2VascResult) => void;
}

const factor = (key: Cha2ds2VascFactor) => CHA2DS2_FACTORS.find((row) => row.key === key)!;

// Age and sex are single choices; each choice sets at most one factor.
type Choice = Cha2ds2VascFactor | 'none';
const AGE_CHOICES: readonly Option<Choice>[] = [
  { value: 'none', label: '<65岁' },
  { value: 'age65to74', label: factor('age65to74').label },
  { value: 'age75', label: factor('age75').label },
];
const SEX_CHOICES: readonly Option<Choice>[] = [
  { value: 'none', label: '男性' },
  { value: 'female', label: factor('female').label },
];
const CHOICE_ROWS = [
  { caption: '年龄', choices: AGE_CHOICES },
  { caption: '性别', choices: SEX_CHOICES },
] as const;
const CHOSEN = new Set<Choice>([...AGE_CHOICES, ...SEX_CHOICES].map((choice) => choice.value));
const CHECKBOX_FACTORS = CHA2DS2_FACTORS.filter((row) => !CHOSEN.has(row.key));

const choicePoints = (choices: readonly Option<Choice>[]) =>
  choices.map(({ value }) => (value === 'none' ? 0 : factor(value).points));

// An initial record with both age factors starts on the older band.
const initialChoice = (choices: readonly Option<Choice>[], input?: Cha2ds2VascInput): Choice =>
  [...choices].reverse().find(({ value }) => value !== 'none' && input?.[value])?.value ?? 'none';

export function Cha2ds2VascCalculator({ initialInput, onResult }: Cha2ds2VascCalculatorProps) {
  const [checked, setChecked] = useState<Cha2ds2VascInput>(() =>
    Object.fromEntries(CHECKBOX_FACTORS.map(({ key }) => [key, initialInput?.[key] === true])),
  );
  const [choices, setChoices] = useState<Choice[]>(() =>
    CHOICE_ROWS.map((row) => initialChoice(row.choices, initialInput)),
  );

  const input = useMemo(() => {
    const record: Cha2ds2VascInput = { ...checked };
    for (const row of CHOICE_ROWS) {
      for (const { value } of row.choices) if (value !== 'none') record[value] = false;
    }
    for (const choice of choices) if (choice !== 'none') record[choice] = true;
    return record;
  }, [checked, choices]);
  const result = useResult(input, calculateCha2ds2Vasc, onResult);
  const level = result && bandOf(CHA2DS2_LEVELS, result.score);

  return (
    <div class="cha2ds2-calculator">
      <ToolStyle css={css} />
      <h2 class="section-title">危险因素</h2>
      <div class="factor-list">
        {CHECKBOX_FACTORS.map(({ key, label, points }) => (
          <CheckboxRow
            key={key}
            checked={checked[key] === true}
            onChange={(value) => setChecked((current) => ({ ...current, [key]: value }))}
          >
            <span class="label-text">{label}</span>
            <span class="label-points">{pointsChip([points])}</span>
          </CheckboxRow>
        ))}
      </div>
      {CHOICE_ROWS.map((row, index) => (
        <ChoiceField
          key={row.caption}
          caption={row.caption}
          fieldClass="input-group inline-group"
          captionClass="group-caption"
          kind="radio"
          options={row.choices}
          value={choices[index]}
          onChange={(value) =>
            setChoices((current) => current.map((choice, at) => (at === index ? value : choice)))
          }
        >
          <span class="label-points">{pointsChip(choicePoints(row.choices))}</span>
        </ChoiceField>
      ))}
      {result && level && (
        <ScoreResult
          look="panel"
          names={{ root: 'result-section' }}
          caption={{ text: 'CHA₂DS₂-VASc评分', at: 'before' }}
          score={result.score}
          suffix={`/ ${MAX_SCORE}`}
          level={{ ...level, class: `risk-badge risk-${level.riskLevel}` }}
          facts={[{ caption: '年卒中风险', value: `${formatNumber(result.annualStrokeRisk)}%` }]}
          advice={{ caption: '临床建议', text: result.recommendation }}
          reference={`参考: ${result.reference}`}
          chartNote={cha2ds2ChartNote(input, result)}
        />
      )}
    </div>
  );
}
