import type { ComponentChildren } from 'preact';
import { useMemo, useState } from 'preact/hooks';
import {
  CREATININE_IN_MICROMOL,
  numberFields,
  rangeBetween,
  unitRule,
  type FieldTexts,
} from '../../lib/fields';
import { formatNumber } from '../../lib/format';
import { useNumberFields } from '../../lib/useNumberFields';
import { useResult } from '../../lib/useResult';
import { CheckboxRow } from '../../styles/CheckboxRow';
import { ChoiceField } from '../../styles/ChoiceField';
import { CollapsibleSection } from '../../styles/CollapsibleSection';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import css from './apache2.css?inline';
import {
  apache2ChartNote,
  calculateApache2,
  CHRONIC_HEALTH,
  PARAMETERS,
  type Apache2Input,
  type Apache2Result,
  type ChronicHealth,
} from './calculate';

export interface Apache2CalculatorProps {
  /** Values to start from; each missing one keeps its default. */
  initialInput?: Partial<Apache2Input>;
  /** Called with every newly computed result. */
  onResult?: (result: Apache2Result) => void;
}

// Every range withholds: one value outside its range, or one field not
// entered, and there is no result at all. Age and GCS are read as whole
// numbers first, so "15.9" is a GCS of 15.
const FIELDS = numberFields({
  age: {
    label: '年龄 (岁) *',
    placeholder: '0-120',
    step: 1,
    whole: true,
    range: rangeBetween({
      name: '年龄',
      atLeast: 0,
      atMost: 120,
      unit: '岁',
      check: 'withholding',
    }),
  },
  temperature: {
    label: '体温 (°C) *',
    placeholder: '36-38',
    step: 0.1,
    range: rangeBetween({
      name: '体温',
      atLeast: 20,
      atMost: 45,
      unit: '°C',
      check: 'withholding',
    }),
  },
  heartRate: {
    label: '心率 (次/分) *',
    placeholder: '60-100',
    step: 1,
    range: rangeBetween({
      name: '心率',
      atLeast: 0,
      atMost: 300,
      unit: '次/分',
      check: 'withholding',
    }),
  },
  systolicBP: {
    label: '收缩压 (mmHg) *',
    placeholder: '90-140',
    step: 1,
    range: rangeBetween({
      name: '收缩压',
      atLeast: 0,
      atMost: 300,
      unit: 'mmHg',
      check: 'withholding',
    }),
  },
  diastolicBP: {
    label: '舒张压 (mmHg) *',
    placeholder: '60-90',
    step: 1,
    range: rangeBetween({
      name: '舒张压',
      atLeast: 0,
      atMost: 200,
      unit: 'mmHg',
      check: 'withholding',
    }),
  },
  respiratoryRate: {
    label: '呼吸频率 (次/分) *',
    placeholder: '12-24',
    step: 1,
    range: rangeBetween({
      name: '呼吸频率',
      atLeast: 0,
      atMost: 100,
      unit: '次/分',
      check: 'withholding',
    }),
  },
  fio2: {
    label: 'FiO₂ (0-1) *',
    hint: '如 0.5 表示 50%',
    placeholder: '0.21',
    step: 0.01,
    initial: '0.21',
    range: rangeBetween({ name: 'FiO2', atLeast: 0, atMost: 1, check: 'withholding' }),
  },
  pao2: {
    label: 'PaO₂ (mmHg) *',
    placeholder: '80-100',
    step: 1,
    range: rangeBetween({
      name: 'PaO2',
      atLeast: 0,
      atMost: 800,
      unit: 'mmHg',
      check: 'withholding',
    }),
    // An arterial PaO₂ under 20 mmHg is hardly survivable: most often a value in kPa.
    usual: { atLeast: 20 },
  },
  arterialPH: {
    label: '动脉血pH *',
    placeholder: '7.35-7.45',
    step: 0.01,
    range: rangeBetween({ name: 'pH', atLeast: 6.5, atMost: 8.5, check: 'withholding' }),
  },
  sodium: {
    label: '血钠 (mEq/L) *',
    placeholder: '135-145',
    step: 1,
    range: rangeBetween({
      name: '血钠',
      atLeast: 50,
      atMost: 250,
      unit: 'mEq/L',
      check: 'withholding',
    }),
  },
  potassium: {
    label: '血钾 (mEq/L) *',
    placeholder: '3.5-5.0',
    step: 0.1,
    range: rangeBetween({
      name: '血钾',
      atLeast: 1,
      atMost: 10,
      unit: 'mEq/L',
      check: 'withholding',
    }),
  },
  creatinine: {
    label: '肌酐 (mg/dL) *',
    placeholder: '0.6-1.2',
    hint: unitRule(CREATININE_IN_MICROMOL),
    step: 0.1,
    range: rangeBetween({
      name: '肌酐',
      atLeast: 0.1,
      atMost: 15,
      unit: 'mg/dL',
      check: 'withholding',
    }),
    otherUnit: CREATININE_IN_MICROMOL,
  },
  hematocrit: {
    label: '红细胞压积 (%) *',
    placeholder: '36-46',
    hint: '如0.42 L/L请填42',
    step: 1,
    range: rangeBetween({
      name: '红细胞压积',
      atLeast: 5,
      atMost: 80,
      unit: '%',
      check: 'withholding',
    }),
    // Laboratories here often report the haematocrit as a fraction (0.42 L/L).
    otherUnit: {
      name: 'L/L',
      fieldUnit: '%',
      perFieldUnit: 0.01,
      usual: { atLeast: 0.1, atMost: 0.7 },
      decimals: 2,
    },
  },
  wbc: {
    label: '白细胞 (×10³/mm³) *',
    placeholder: '4-10',
    step: 0.1,
    range: rangeBetween({
      name: '白细胞',
      atLeast: 0.1,
      atMost: 100,
      unit: '×10³/mm³',
      check: 'withholding',
    }),
  },
  gcs: {
    label: 'GCS评分 (3-15) *',
    hint: '睁眼(1-4) + 语言(1-5) + 运动(1-6)',
    placeholder: '15',
    step: 1,
    whole: true,
    initial: '15',
    range: rangeBetween({ name: 'GCS', atLeast: 3, atMost: 15, unit: '分', check: 'withholding' }),
  },
});

type Texts = FieldTexts<typeof FIELDS>;
type Field = keyof typeof FIELDS;

// The 5 chronic-health points are for a patient with severe organ insufficiency
// or immunosuppression before admission, not for every surgical or medical one.
const NO_CHRONIC_DISEASE = CHRONIC_HEALTH[0] satisfies { readonly value: 'none' };
const CHRONIC_HEALTH_HINT =
  '仅适用于入院前已有严重器官功能不全（如肝硬化、NYHA IV级心衰、严重慢阻肺、长期透析）或免疫抑制者；' +
  `无此类病史请选“${NO_CHRONIC_DISEASE.label}”`;
const CHRONIC_HEALTH_HINT_ID = 'apache2-chronic-health-hint';

const NO_VALUE = '—';
const orNoValue = (text: string) => text || NO_VALUE;

/** Each section's title and its badge, which echoes only that section's own texts. */
const SECTIONS = {
  demographics: {
    title: '人口统计学',
    badge: (texts: Texts) => (texts.age ? `${texts.age}岁` : NO_VALUE),
  },
  vitals: {
    title: '生命体征',
    badge: (texts: Texts) =>
      texts.temperature || texts.heartRate
        ? `${orNoValue(texts.temperature)}°C / ${orNoValue(texts.heartRate)}bpm`
        : NO_VALUE,
  },
  oxygenation: {
    title: '氧合状态',
    badge: (texts: Texts) => (texts.pao2 ? `PaO₂ ${texts.pao2}` : NO_VALUE),
  },
  labs: {
    title: '实验室指标',
    badge: (texts: Texts) =>
      texts.arterialPH || texts.sodium
        ? `pH ${orNoValue(texts.arterialPH)} / Na⁺ ${orNoValue(texts.sodium)}`
        : NO_VALUE,
  },
  nervous: {
    title: '神经系统 (GCS)',
    badge: (texts: Texts) => (texts.gcs ? `GCS ${texts.gcs}` : NO_VALUE),
  },
} as const;

type Section = keyof typeof SECTIONS;

export function Apache2Calculator({ initialInput, onResult }: Apache2CalculatorProps) {
  const fields = useNumberFields(FIELDS, { idPrefix: 'apache2-', given: initialInput });
  const [chronicHealth, setChronicHealth] = useState<ChronicHealth>(
    initialInput?.chronicHealth ?? 'none',
  );
  const [acuteRenalFailure, setAcuteRenalFailure] = useState(
    initialInput?.acuteRenalFailure ?? false,
  );

  const values = fields.input;
  const input = useMemo<Apache2Input | undefined>(
    () => values && { ...values, chronicHealth, acuteRenalFailure },
    [values, chronicHealth, acuteRenalFailure],
  );
  const result = useResult(input, calculateApache2, onResult);

  const field = (name: Field) => <NumberInputGroup {...fields.field(name)} />;
  const pair = (left: Field, right: Field) => (
    <div class="input-row">
      {field(left)}
      {field(right)}
    </div>
  );
  const section = (id: Section, children: ComponentChildren) => (
    <CollapsibleSection title={SECTIONS[id].title} badge={SECTIONS[id].badge(fields.texts)}>
      {children}
    </CollapsibleSection>
  );

  return (
    <div class="apache2-calculator">
      <ToolStyle css={css} />
      {section(
        'demographics',
        <>
          {field('age')}
          <ChoiceField
            caption="慢性健康状况 *"
            captionClass="apache2-caption"
            kind="button"
            options={CHRONIC_HEALTH}
            value={chronicHealth}
            onChange={setChronicHealth}
            describedBy={CHRONIC_HEALTH_HINT_ID}
          >
            <span id={CHRONIC_HEALTH_HINT_ID} class="field-hint">
              {CHRONIC_HEALTH_HINT}
            </span>
          </ChoiceField>
        </>,
      )}
      {section(
        'vitals',
        <>
          {pair('temperature', 'heartRate')}
          {pair('systolicBP', 'diastolicBP')}
          {field('respiratoryRate')}
        </>,
      )}
      {section('oxygenation', pair('fio2', 'pao2'))}
      {section(
        'labs',
        <>
          {pair('arterialPH', 'sodium')}
          {pair('potassium', 'creatinine')}
          {pair('hematocrit', 'wbc')}
          <CheckboxRow checked={acuteRenalFailure} onChange={setAcuteRenalFailure}>
            急性肾衰竭 <span class="apache2-checkbox-hint">(肌酐评分翻倍)</span>
          </CheckboxRow>
        </>,
      )}
      {section('nervous', field('gcs'))}
      {input && result && <ResultSection input={input} result={result} />}
    </div>
  );
}

function ResultSection({ input, result }: { input: Apache2Input; result: Apache2Result }) {
  return (
    <ScoreResult
      look="panel"
      names={{ root: 'result-section' }}
      caption={{ text: 'APACHE II', at: 'above' }}
      score={result.totalScore}
      // The printed maximum, although the highest reachable total is lower.
      suffix="/ 71"
      breakdown={
        <div class="apache2-breakdown">
          {(
            [
              ['急性生理学评分 (APS)', result.apsScore],
              ['年龄得分', result.agePoints],
              ['慢性健康得分', result.chronicHealthPoints],
            ] as const
          ).map(([caption, points]) => (
            <div key={caption} class="apache2-breakdown__item">
              <div class="apache2-breakdown__caption">{caption}</div>
              <div class="apache2-breakdown__value">{points}</div>
            </div>
          ))}
        </div>
      }
      facts={[
        {
          caption: '预估住院死亡率',
          value: result.mortalityRate,
          detail: `约 ${formatNumber(result.mortalityPercent)}%`,
        },
      ]}
      reference={`参考: ${result.reference}`}
      chartNote={apache2ChartNote(input, result)}
    >
      <h2 class="apache2-parameters__heading">参数评分详情</h2>
      <div class="apache2-parameters">
        {PARAMETERS.map(({ key, caption }) => (
          <div key={key} class="apache2-parameter">
            <span class="apache2-parameter__caption">{caption}</span>
            <span class="apache2-parameter__points">{result.parameterScores[key]}</span>
          </div>
        ))}
      </div>
    </ScoreResult>
  );
}
