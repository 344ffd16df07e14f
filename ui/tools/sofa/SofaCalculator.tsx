import type { ComponentChildren } from 'preact';
import { useMemo, useState } from 'preact/hooks';
import { localDateText } from '../../lib/calendarDate';
import {
  CREATININE_IN_MICROMOL,
  inOtherUnit,
  numberFields,
  unitRule,
  type FieldTexts,
  type OtherUnit,
} from '../../lib/fields';
import { formatNumber } from '../../lib/format';
import { roundTo } from '../../lib/round';
import { bandOf } from '../../lib/scoring';
import { useNumberFields } from '../../lib/useNumberFields';
import { useResult } from '../../lib/useResult';
import { CollapsibleSection } from '../../styles/CollapsibleSection';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateSofa,
  oxygenationRatio,
  SOFA_LEVELS,
  SOFA_MAX_SCORE,
  sofaChartNote,
  type SofaInput,
  type SofaResult,
} from './calculate';
import css from './sofa.css?inline';

type Groups = Omit<SofaInput, 'assessmentDate'>;
type Section = keyof Groups;

/** A `SofaInput` of which any field may be missing. */
export type SofaInitialInput = { [S in Section]?: Partial<Groups[S]> } & {
  assessmentDate?: Date;
};

export interface SofaCalculatorProps {
  /** Values to start from; each missing one keeps its default. */
  initialInput?: SofaInitialInput;
  /** Called with every newly computed result. */
  onResult?: (result: SofaResult) => void;
}

/** Bilirubin in μmol/L, as laboratories here report it, for the field in mg/dL. */
const BILIRUBIN_IN_MICROMOL: OtherUnit = {
  name: 'μmol/L',
  fieldUnit: 'mg/dL',
  perFieldUnit: 17.1,
  usual: { atLeast: 2, atMost: 850 },
  decimals: 1,
};

// Range messages are advisory: the score is computed from whatever was
// entered. The drug rates and the urine output have no range check.
const FIELDS = numberFields({
  pao2: {
    label: 'PaO₂ (mmHg)',
    placeholder: '80-500',
    step: 1,
    range: { atLeast: 0, atMost: 700, check: 'advisory', message: 'PaO₂ 需在 0-700 mmHg' },
    // An arterial PaO₂ under 20 mmHg is hardly survivable: most often a value in kPa.
    usual: { atLeast: 20 },
  },
  fio2: {
    label: 'FiO₂ (小数)',
    placeholder: '0.21-1.0',
    step: 0.01,
    initial: '0.21',
    range: { above: 0, atMost: 1, check: 'advisory', message: 'FiO₂ 需在 0-1 之间' },
  },
  platelets: {
    label: '血小板计数 (×10⁹/L)',
    placeholder: '50-400',
    step: 1,
    range: { atLeast: 0, atMost: 1000, check: 'advisory', message: '血小板需在 0-1000 ×10⁹/L' },
  },
  bilirubin: {
    label: '胆红素 (mg/dL)',
    placeholder: '0.1-20',
    hint: `化验单多以μmol/L报告：${unitRule(BILIRUBIN_IN_MICROMOL)}（如17.1 μmol/L＝1.0 mg/dL）`,
    step: 0.1,
    range: { atLeast: 0, atMost: 30, check: 'advisory', message: '胆红素需在 0-30 mg/dL' },
    // Laboratories here report μmol/L: above 12 mg/dL, the top band, a value
    // is more often one in μmol/L (12-30 is a normal to mildly raised one)
    // than a patient's.
    usual: { atMost: 12 },
    otherUnit: BILIRUBIN_IN_MICROMOL,
  },
  map: {
    label: '平均动脉压 MAP (mmHg)',
    placeholder: '40-150',
    step: 1,
    range: { atLeast: 0, atMost: 300, check: 'advisory', message: 'MAP 需在 0-300 mmHg' },
  },
  dopamine: {
    label: '多巴胺 (μg/kg/min)',
    placeholder: '0-30',
    step: 0.1,
    initial: '0',
    bounds: { min: 0, max: 50 },
    // Rates beyond these are most often written in μg/min rather than μg/kg/min.
    usual: { atMost: 30 },
  },
  epinephrine: {
    label: '肾上腺素 (μg/kg/min)',
    placeholder: '0-1',
    step: 0.01,
    initial: '0',
    bounds: { min: 0, max: 5 },
    usual: { atMost: 2 },
  },
  norepinephrine: {
    label: '去甲肾上腺素 (μg/kg/min)',
    placeholder: '0-1',
    step: 0.01,
    initial: '0',
    bounds: { min: 0, max: 5 },
    usual: { atMost: 3 },
  },
  dobutamine: {
    label: '多巴酚丁胺 (μg/kg/min)',
    placeholder: '0-20',
    step: 0.1,
    initial: '0',
    bounds: { min: 0, max: 30 },
    usual: { atMost: 40 },
  },
  gcs: {
    label: 'GCS 评分 (3-15)',
    placeholder: '3-15',
    step: 1,
    initial: '15',
    range: { atLeast: 3, atMost: 15, check: 'advisory', message: 'GCS 需在 3-15 分' },
  },
  creatinine: {
    label: '肌酐 (mg/dL)',
    placeholder: '0.5-15',
    hint: `${unitRule(CREATININE_IN_MICROMOL)}（如106 μmol/L≈1.2 mg/dL）`,
    step: 0.1,
    range: { atLeast: 0, atMost: 30, check: 'advisory', message: '肌酐需在 0-30 mg/dL' },
    // 1 mg/dL = 88.4 μmol/L: a value in μmol/L lands far above any serum in mg/dL.
    usual: { atLeast: 0.2, atMost: 20 },
    otherUnit: CREATININE_IN_MICROMOL,
  },
  urineOutput: {
    label: '尿量 (mL/天, 可选)',
    placeholder: '0-5000',
    step: 1,
    optional: true,
    bounds: { min: 0, max: 10000 },
  },
});

type Texts = FieldTexts<typeof FIELDS>;

/** "1.2 mg/dL ≈ 20.5 μmol/L": the typed text, then the value in μmol/L where it is a number. */
function inBothUnits(text: string, value: number, other: OtherUnit): string {
  const converted = inOtherUnit(other, value);
  const echo = converted === undefined ? '' : ` ≈ ${formatNumber(converted)} ${other.name}`;
  return `${text} ${other.fieldUnit}${echo}`;
}

/** Each section's title, and its badge once every required field is entered (echoing typed texts). */
const SECTIONS: Record<
  Section,
  { title: string; badge: (input: SofaInput, texts: Texts) => string }
> = {
  respiration: {
    title: '呼吸系统 (PaO₂/FiO₂)',
    badge: ({ respiration: { pao2, fio2 } }) => {
      const ratio = oxygenationRatio(pao2, fio2);
      // An absurd entry (FiO₂ 1e-320) can make the ratio overflow; it is shown as no ratio.
      const shown = ratio !== undefined && Number.isFinite(ratio);
      return `${shown ? formatNumber(roundTo(ratio, 0)) : 'N/A'} (P/F)`;
    },
  },
  coagulation: { title: '凝血系统 (血小板)', badge: (_, texts) => `${texts.platelets} ×10⁹/L` },
  liver: {
    title: '肝脏 (胆红素)',
    badge: ({ liver }, texts) =>
      inBothUnits(texts.bilirubin, liver.bilirubin, BILIRUBIN_IN_MICROMOL),
  },
  cardiovascular: {
    title: '心血管系统 (MAP + 血管活性药)',
    badge: (_, texts) => `${texts.map} mmHg`,
  },
  cns: { title: '中枢神经系统 (GCS)', badge: (_, texts) => `GCS ${texts.gcs}` },
  renal: {
    title: '肾脏 (肌酐 + 尿量)',
    badge: ({ renal }, texts) =>
      inBothUnits(texts.creatinine, renal.creatinine, CREATININE_IN_MICROMOL),
  },
};

function initialDateText(given: Date | undefined): string {
  // An invalid Date names no day; the form then starts on today like any other visit.
  const day = given && !Number.isNaN(given.getTime()) ? given : new Date();
  return localDateText(day);
}

export function SofaCalculator({ initialInput, onResult }: SofaCalculatorProps) {
  const fields = useNumberFields(FIELDS, {
    idPrefix: 'sofa-',
    given: Object.assign({}, ...Object.keys(SECTIONS).map((s) => initialInput?.[s as Section])),
  });
  const [dateText, setDateText] = useState(() => initialDateText(initialInput?.assessmentDate));

  const values = fields.input;
  const input = useMemo<SofaInput | undefined>(
    () =>
      values && {
        respiration: { pao2: values.pao2, fio2: values.fio2 },
        coagulation: { platelets: values.platelets },
        liver: { bilirubin: values.bilirubin },
        cardiovascular: {
          map: values.map,
          dopamine: values.dopamine,
          epinephrine: values.epinephrine,
          norepinephrine: values.norepinephrine,
          dobutamine: values.dobutamine,
        },
        cns: { gcs: values.gcs },
        renal:
          values.urineOutput === undefined
            ? { creatinine: values.creatinine }
            : { creatinine: values.creatinine, urineOutput: values.urineOutput },
      },
    [values],
  );
  const result = useResult(input, calculateSofa, onResult);

  const field = (name: keyof typeof FIELDS) => <NumberInputGroup {...fields.field(name)} />;
  const section = (id: Section, children: ComponentChildren) => (
    <CollapsibleSection
      title={SECTIONS[id].title}
      badge={input ? SECTIONS[id].badge(input, fields.texts) : '—'}
    >
      {children}
    </CollapsibleSection>
  );

  return (
    <div class="sofa-calculator">
      <ToolStyle css={css} />
      <div class="sofa-date">
        <label for="sofa-assessment-date">评估日期</label>
        <input
          id="sofa-assessment-date"
          type="date"
          value={dateText}
          onInput={(event) => setDateText(event.currentTarget.value)}
        />
      </div>
      {section(
        'respiration',
        <div class="sofa-pair">
          {field('pao2')}
          {field('fio2')}
        </div>,
      )}
      {section('coagulation', field('platelets'))}
      {section('liver', field('bilirubin'))}
      {section(
        'cardiovascular',
        <>
          {field('map')}
          <div class="sofa-drugs">
            {field('dopamine')}
            {field('epinephrine')}
            {field('norepinephrine')}
            {field('dobutamine')}
          </div>
        </>,
      )}
      {section('cns', field('gcs'))}
      {section(
        'renal',
        <div class="sofa-pair">
          {field('creatinine')}
          {field('urineOutput')}
        </div>,
      )}
      {input && result && <ResultCard input={input} result={result} />}
    </div>
  );
}

function ResultCard({ input, result }: { input: SofaInput; result: SofaResult }) {
  return (
    <ScoreResult
      look="panel"
      names={{ root: 'sofa-result' }}
      score={result.totalScore}
      caption={{ text: `SOFA评分 (0-${SOFA_MAX_SCORE})`, at: 'below' }}
      level={{
        text: result.severityLabel,
        severity: bandOf(SOFA_LEVELS, result.totalScore).severity,
      }}
      facts={[{ caption: '预计住院病死率', value: result.mortalityRisk }]}
      advice={{ text: result.interpretation }}
      reference={`参考: ${result.reference}`}
      chartNote={sofaChartNote(input, result)}
    >
      <h2 class="sofa-result__heading">各器官系统评分</h2>
      <div class="sofa-organs">
        {result.organScores.map((organ) => (
          <div key={organ.name} class={`sofa-organ sofa-organ--score-${organ.score}`}>
            <div class="sofa-organ__name">{organ.name}</div>
            <div class="sofa-organ__score">{organ.score} 分</div>
            <div class="sofa-organ__detail">{organ.detail}</div>
          </div>
        ))}
      </div>
    </ScoreResult>
  );
}
