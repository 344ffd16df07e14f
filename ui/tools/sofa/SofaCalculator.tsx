import type { ComponentChildren } from 'preact';
import { useEffect, useMemo, useState } from 'preact/hooks';
import { formatNumber } from '../../lib/format';
import { readDecimal } from '../../lib/read';
import { roundTo } from '../../lib/round';
import { NumberInputGroup, rangeMessage } from '../../styles/NumberInputGroup';
import { ToolStyle } from '../../styles/ToolStyle';
import { localDateText } from './calendarDate';
import { calculateSofa, oxygenationRatio, type SofaInput, type SofaResult } from './calculate';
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

type FieldName = { [S in Section]: keyof Groups[S] }[Section];
type Texts = Record<FieldName, string>;

interface FieldSpec {
  label: string;
  placeholder: string;
  min: number;
  max: number;
  step: number;
  /** The advisory range check; fields without one accept any number. */
  range?: { message: string; accepts: (value: number) => boolean };
}

const FIELDS: Record<FieldName, FieldSpec> = {
  pao2: {
    label: 'PaO₂ (mmHg)',
    placeholder: '80-500',
    min: 0,
    max: 700,
    step: 1,
    range: { message: 'PaO₂ 需在 0-700 mmHg', accepts: (v) => v >= 0 && v <= 700 },
  },
  fio2: {
    label: 'FiO₂ (小数)',
    placeholder: '0.21-1.0',
    min: 0,
    max: 1,
    step: 0.01,
    range: { message: 'FiO₂ 需在 0-1 之间', accepts: (v) => v > 0 && v <= 1 },
  },
  platelets: {
    label: '血小板计数 (×10⁹/L)',
    placeholder: '50-400',
    min: 0,
    max: 1000,
    step: 1,
    range: { message: '血小板需在 0-1000 ×10⁹/L', accepts: (v) => v >= 0 && v <= 1000 },
  },
  bilirubin: {
    label: '胆红素 (mg/dL)',
    placeholder: '0.1-20',
    min: 0,
    max: 30,
    step: 0.1,
    range: { message: '胆红素需在 0-30 mg/dL', accepts: (v) => v >= 0 && v <= 30 },
  },
  map: {
    label: '平均动脉压 MAP (mmHg)',
    placeholder: '40-150',
    min: 0,
    max: 300,
    step: 1,
    range: { message: 'MAP 需在 0-300 mmHg', accepts: (v) => v >= 0 && v <= 300 },
  },
  dopamine: { label: '多巴胺 (μg/kg/min)', placeholder: '0-30', min: 0, max: 50, step: 0.1 },
  epinephrine: { label: '肾上腺素 (μg/kg/min)', placeholder: '0-1', min: 0, max: 5, step: 0.01 },
  norepinephrine: {
    label: '去甲肾上腺素 (μg/kg/min)',
    placeholder: '0-1',
    min: 0,
    max: 5,
    step: 0.01,
  },
  dobutamine: { label: '多巴酚丁胺 (μg/kg/min)', placeholder: '0-20', min: 0, max: 30, step: 0.1 },
  gcs: {
    label: 'GCS 评分 (3-15)',
    placeholder: '3-15',
    min: 3,
    max: 15,
    step: 1,
    range: { message: 'GCS 需在 3-15 分', accepts: (v) => v >= 3 && v <= 15 },
  },
  creatinine: {
    label: '肌酐 (mg/dL)',
    placeholder: '0.5-15',
    min: 0,
    max: 30,
    step: 0.1,
    range: { message: '肌酐需在 0-30 mg/dL', accepts: (v) => v >= 0 && v <= 30 },
  },
  urineOutput: { label: '尿量 (mL/天, 可选)', placeholder: '0-5000', min: 0, max: 10000, step: 1 },
};

const DEFAULT_TEXTS: Texts = {
  pao2: '',
  fio2: '0.21',
  platelets: '',
  bilirubin: '',
  map: '',
  dopamine: '0',
  epinephrine: '0',
  norepinephrine: '0',
  dobutamine: '0',
  gcs: '15',
  creatinine: '',
  urineOutput: '',
};

const SECTIONS: readonly Section[] = [
  'respiration',
  'coagulation',
  'liver',
  'cardiovascular',
  'cns',
  'renal',
];

const SECTION_TITLES: Record<Section, string> = {
  respiration: '呼吸系统 (PaO₂/FiO₂)',
  coagulation: '凝血系统 (血小板)',
  liver: '肝脏 (胆红素)',
  cardiovascular: '心血管系统 (MAP + 血管活性药)',
  cns: '中枢神经系统 (GCS)',
  renal: '肾脏 (肌酐 + 尿量)',
};

/** Badge texts once every required field is entered; they echo the typed texts. */
function badgeText(section: Section, input: SofaInput, texts: Texts): string {
  switch (section) {
    case 'respiration': {
      const ratio = oxygenationRatio(input.respiration.pao2, input.respiration.fio2);
      return `${ratio === undefined ? 'N/A' : formatNumber(roundTo(ratio, 0))} (P/F)`;
    }
    case 'coagulation':
      return `${texts.platelets} ×10⁹/L`;
    case 'liver':
      return `${texts.bilirubin} mg/dL`;
    case 'cardiovascular':
      return `${texts.map} mmHg`;
    case 'cns':
      return `GCS ${texts.gcs}`;
    case 'renal':
      return `${texts.creatinine} mg/dL`;
  }
}

function initialTexts(initialInput: SofaInitialInput | undefined): Texts {
  const given: Partial<Record<FieldName, number>> = Object.assign(
    {},
    ...SECTIONS.map((section) => initialInput?.[section]),
  );
  const texts = { ...DEFAULT_TEXTS };
  for (const name of Object.keys(texts) as FieldName[]) {
    const value = given[name];
    if (value !== undefined) texts[name] = formatNumber(value);
  }
  return texts;
}

function initialDateText(given: Date | undefined): string {
  // An invalid Date names no day; the form then starts on today like any other visit.
  const day = given && !Number.isNaN(given.getTime()) ? given : new Date();
  return localDateText(day);
}

/** The input record, or `undefined` while any of the eleven required fields is not entered. */
function readInput(texts: Texts): SofaInput | undefined {
  const read = (name: FieldName) => readDecimal(texts[name]);
  const pao2 = read('pao2');
  const fio2 = read('fio2');
  const platelets = read('platelets');
  const bilirubin = read('bilirubin');
  const map = read('map');
  const dopamine = read('dopamine');
  const epinephrine = read('epinephrine');
  const norepinephrine = read('norepinephrine');
  const dobutamine = read('dobutamine');
  const gcs = read('gcs');
  const creatinine = read('creatinine');
  const urineOutput = read('urineOutput');
  if (
    pao2 === undefined ||
    fio2 === undefined ||
    platelets === undefined ||
    bilirubin === undefined ||
    map === undefined ||
    dopamine === undefined ||
    epinephrine === undefined ||
    norepinephrine === undefined ||
    dobutamine === undefined ||
    gcs === undefined ||
    creatinine === undefined
  ) {
    return undefined;
  }
  return {
    respiration: { pao2, fio2 },
    coagulation: { platelets },
    liver: { bilirubin },
    cardiovascular: { map, dopamine, epinephrine, norepinephrine, dobutamine },
    cns: { gcs },
    renal: urineOutput === undefined ? { creatinine } : { creatinine, urineOutput },
  };
}

// The shared level classes; the worst SOFA level takes the critical pair.
const SEVERITY_CLASSES: Record<SofaResult['severityLevel'], string> = {
  normal: 'severity-normal',
  mild: 'severity-mild',
  moderate: 'severity-moderate',
  severe: 'severity-severe',
  very_severe: 'severity-critical',
};

export function SofaCalculator({ initialInput, onResult }: SofaCalculatorProps) {
  const [texts, setTexts] = useState(() => initialTexts(initialInput));
  const [dateText, setDateText] = useState(() => initialDateText(initialInput?.assessmentDate));
  const [collapsed, setCollapsed] = useState<Record<Section, boolean>>({
    respiration: false,
    coagulation: false,
    liver: false,
    cardiovascular: false,
    cns: false,
    renal: false,
  });

  const input = useMemo(() => readInput(texts), [texts]);
  // Range messages are advisory: the score is computed from whatever was entered.
  const result = useMemo(() => input && calculateSofa(input), [input]);

  useEffect(() => {
    if (result) onResult?.(result);
  }, [result]);

  const field = (name: FieldName) => (
    <NumberField
      name={name}
      text={texts[name]}
      onText={(text) => setTexts((current) => ({ ...current, [name]: text }))}
    />
  );
  const section = (id: Section, children: ComponentChildren) => (
    <CollapsibleSection
      id={id}
      badge={input ? badgeText(id, input, texts) : '—'}
      collapsed={collapsed[id]}
      onToggle={() => setCollapsed((current) => ({ ...current, [id]: !current[id] }))}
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
      {result && <ResultCard result={result} />}
    </div>
  );
}

interface CollapsibleSectionProps {
  id: Section;
  badge: string;
  collapsed: boolean;
  onToggle: () => void;
  children: ComponentChildren;
}

// A collapsed section only hides its fields, so even a half-typed entry is kept.
function CollapsibleSection({ id, badge, collapsed, onToggle, children }: CollapsibleSectionProps) {
  return (
    <section class={`sofa-section${collapsed ? ' sofa-section--collapsed' : ''}`}>
      <button
        type="button"
        class="sofa-section__header"
        aria-expanded={!collapsed}
        onClick={onToggle}
      >
        <span class="sofa-section__arrow" aria-hidden="true">
          ▼
        </span>
        <span class="sofa-section__title">{SECTION_TITLES[id]}</span>
        <span class="sofa-section__badge">{badge}</span>
      </button>
      <div class="sofa-section__body" hidden={collapsed}>
        {children}
      </div>
    </section>
  );
}

interface NumberFieldProps {
  name: FieldName;
  text: string;
  onText: (text: string) => void;
}

function NumberField({ name, text, onText }: NumberFieldProps) {
  const { label, placeholder, min, max, step, range } = FIELDS[name];
  return (
    <NumberInputGroup
      id={`sofa-${name}`}
      label={label}
      placeholder={placeholder}
      min={min}
      max={max}
      step={step}
      text={text}
      onText={onText}
      error={range && rangeMessage(text, range.accepts, range.message)}
    />
  );
}

function ResultCard({ result }: { result: SofaResult }) {
  return (
    <div class="sofa-result">
      <div class="sofa-result__total">{result.totalScore}</div>
      <div class="sofa-result__caption">SOFA评分 (0-24)</div>
      <span class={`sofa-result__severity ${SEVERITY_CLASSES[result.severityLevel]}`}>
        {result.severityLabel}
      </span>
      <div class="sofa-result__mortality">
        <div class="sofa-result__mortality-caption">预计住院病死率</div>
        <div class="sofa-result__mortality-value">{result.mortalityRisk}</div>
      </div>
      <h3 class="sofa-result__heading">各器官系统评分</h3>
      <div class="sofa-organs">
        {result.organScores.map((organ) => (
          <div key={organ.name} class={`sofa-organ sofa-organ--score-${organ.score}`}>
            <div class="sofa-organ__name">{organ.name}</div>
            <div class="sofa-organ__score">{organ.score} 分</div>
            <div class="sofa-organ__detail">{organ.detail}</div>
          </div>
        ))}
      </div>
      <p class="sofa-result__interpretation">{result.interpretation}</p>
      <p class="sofa-result__reference">参考: {result.reference}</p>
    </div>
  );
}
