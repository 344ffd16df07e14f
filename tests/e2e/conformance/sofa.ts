import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';
import { literal } from './patterns';

type Organ = 'respiration' | 'coagulation' | 'liver' | 'cardiovascular' | 'cns' | 'renal';

/** Points of the six organs, in the card's order. */
type OrganPoints = readonly [number, number, number, number, number, number];

const ORGAN_ORDER: readonly Organ[] = [
  'respiration',
  'coagulation',
  'liver',
  'cardiovascular',
  'cns',
  'renal',
];

/** Each organ's tile name and its detail for 0 to 4 points. */
const ORGANS: Record<Organ, { name: string; details: readonly string[] }> = {
  respiration: {
    name: '呼吸系统',
    details: [
      '无呼吸功能障碍 (≥400)',
      '轻度低氧血症 (300-399)',
      '中度低氧血症 (200-299)',
      '重度低氧血症 (100-199)',
      '极重度低氧血症 (<100)',
    ],
  },
  coagulation: {
    name: '凝血系统',
    details: [
      '血小板正常 (≥150)',
      '血小板轻度减少 (100-149)',
      '血小板中度减少 (50-99)',
      '血小板重度减少 (20-49)',
      '血小板极重度减少 (<20)',
    ],
  },
  liver: {
    name: '肝脏',
    details: [
      '胆红素正常 (≤1.2)',
      '胆红素轻度升高 (1.2-1.9)',
      '胆红素中度升高 (2.0-5.9)',
      '胆红素重度升高 (6.0-11.9)',
      '胆红素极重度升高 (>12.0)',
    ],
  },
  cardiovascular: {
    name: '心血管系统',
    details: [
      'MAP ≥ 70 mmHg，无休克',
      'MAP < 70 mmHg 或需小剂量血管活性药',
      '需中等剂量多巴胺或小剂量儿茶酚胺',
      '需大剂量多巴胺或中等剂量儿茶酚胺',
      '需高剂量儿茶酚胺维持血压',
    ],
  },
  cns: {
    name: '中枢神经系统',
    details: [
      'GCS 13-15 (轻度意识障碍)',
      'GCS 10-12 (中度意识障碍)',
      'GCS 6-9 (重度意识障碍)',
      'GCS 3-5 (深度昏迷)',
      'GCS < 3 (极深度昏迷)',
    ],
  },
  renal: {
    name: '肾脏',
    details: [
      '肌酐正常 (≤1.2)',
      '肌酐轻度升高 (1.2-1.9)',
      '肌酐中度升高 (2.0-3.4)',
      '肌酐重度升高 (3.5-4.9)',
      '肌酐极重度升高 (>5.0) 或少尿',
    ],
  },
};

type Entry = readonly [label: string, value: string];

const PAO2 = 'PaO₂ (mmHg)';
const MAP = '平均动脉压 MAP (mmHg)';
const NOREPINEPHRINE = '去甲肾上腺素 (μg/kg/min)';

/**
 * What each organ's fields take to score 0 to 4 points, FiO₂ left at its
 * 0.21 and every drug rate at 0 (norepinephrine set where it scores); the
 * nervous system up to 3, as a GCS under 3 is out of range.
 */
const ENTRIES: Record<Organ, readonly (readonly Entry[])[]> = {
  respiration: [[[PAO2, '90']], [[PAO2, '80']], [[PAO2, '50']], [[PAO2, '30']], [[PAO2, '20']]],
  coagulation: ['200', '120', '60', '30', '10'].map((v) => [['血小板计数 (×10⁹/L)', v]] as const),
  liver: ['1.0', '1.5', '3.0', '8.0', '15'].map((v) => [['胆红素 (mg/dL)', v]] as const),
  cardiovascular: [
    [[MAP, '80']],
    [[MAP, '65']],
    [
      [MAP, '80'],
      [NOREPINEPHRINE, '0.05'],
    ],
    [
      [MAP, '80'],
      [NOREPINEPHRINE, '0.2'],
    ],
    [
      [MAP, '80'],
      [NOREPINEPHRINE, '0.6'],
    ],
  ],
  cns: ['15', '11', '8', '4'].map((v) => [['GCS 评分 (3-15)', v]] as const),
  renal: ['1.0', '1.5', '2.5', '4.0', '6.0'].map((v) => [['肌酐 (mg/dL)', v]] as const),
};

const NORMAL: OrganPoints = [0, 0, 0, 0, 0, 0];

async function enter(form: Form, points: OrganPoints) {
  for (const [index, organ] of ORGAN_ORDER.entries())
    for (const [label, value] of ENTRIES[organ][points[index]]) await form.num(label, value);
}

interface Level {
  readonly label: string;
  /** The palette level that paints the pill. */
  readonly palette: string;
  readonly mortality: string;
  readonly interpretation: string;
}

const LEVELS = {
  normal: {
    label: '正常',
    palette: 'normal',
    mortality: '<10%',
    interpretation: '器官功能基本正常，无明显功能障碍',
  },
  mild: {
    label: '轻度器官功能障碍',
    palette: 'mild',
    mortality: '10-20%',
    interpretation: '轻度器官功能障碍，住院病死率约10-20%，需密切监测',
  },
  moderate: {
    label: '中度器官功能障碍',
    palette: 'moderate',
    mortality: '20-40%',
    interpretation: '中度器官功能障碍，住院病死率约20-40%，需要积极干预',
  },
  severe: {
    label: '重度器官功能障碍',
    palette: 'severe',
    mortality: '40-60%',
    interpretation: '重度器官功能障碍，住院病死率约40-60%，需要重症监护',
  },
  very_severe: {
    label: '极重度器官功能障碍',
    palette: 'critical',
    mortality: '>60%',
    interpretation: '极重度器官功能障碍，住院病死率超过60%，需要高级生命支持',
  },
} as const satisfies Record<string, Level>;

/** The source line: the first author's surname and initials, et al., the journal and the year. */
const REFERENCE = '参考: [A-Z][a-z]+ [A-Z]+,? et al\\.,? Int Care Med\\.?,? 1996';

/** The result card read top to bottom: total, caption, level, mortality, organ tiles, interpretation, source. */
function card(points: OrganPoints, level: Level): RegExp {
  const total = points.reduce((sum, p) => sum + p, 0);
  const tiles = ORGAN_ORDER.map(
    (organ, index) =>
      `${ORGANS[organ].name}${points[index]} 分${ORGANS[organ].details[points[index]]}`,
  ).join('');
  const text =
    `${total}SOFA评分 (0-24)${level.label}预计住院病死率${level.mortality}` +
    `各器官系统评分${tiles}${level.interpretation}`;
  return new RegExp(`^${literal(text)}${REFERENCE}`);
}

/** Totals on either side of each level's bounds. */
const TOTALS: readonly { points: OrganPoints; level: Level }[] = [
  { points: [1, 0, 0, 0, 0, 0], level: LEVELS.normal },
  { points: [1, 1, 0, 0, 0, 0], level: LEVELS.mild },
  { points: [1, 1, 1, 1, 1, 0], level: LEVELS.mild },
  { points: [1, 1, 1, 1, 1, 1], level: LEVELS.moderate },
  { points: [3, 3, 2, 3, 1, 1], level: LEVELS.severe },
  { points: [2, 2, 2, 3, 2, 3], level: LEVELS.very_severe },
];

/** Advisory messages: the result stays, scored on the value as entered. */
const RANGE_MESSAGES: readonly { entry: Entry; message: string; total: number }[] = [
  { entry: [PAO2, '800'], message: 'PaO₂ 需在 0-700 mmHg', total: 0 },
  { entry: ['FiO₂ (小数)', '0'], message: 'FiO₂ 需在 0-1 之间', total: 4 },
  { entry: ['血小板计数 (×10⁹/L)', '1200'], message: '血小板需在 0-1000 ×10⁹/L', total: 0 },
  { entry: ['胆红素 (mg/dL)', '40'], message: '胆红素需在 0-30 mg/dL', total: 4 },
  { entry: [MAP, '350'], message: 'MAP 需在 0-300 mmHg', total: 0 },
  { entry: ['GCS 评分 (3-15)', '2'], message: 'GCS 需在 3-15 分', total: 4 },
  { entry: ['肌酐 (mg/dL)', '40'], message: '肌酐需在 0-30 mg/dL', total: 4 },
];

const SCORED: OrganPoints = [1, 0, 0, 0, 0, 0];

/** How laboratories' μmol/L become the fields' mg/dL, under each field. */
const HINTS = [
  '化验单多以μmol/L报告：μmol/L ÷ 17.1 = mg/dL（如17.1 μmol/L＝1.0 mg/dL）',
  'μmol/L ÷ 88.4 = mg/dL（如106 μmol/L≈1.2 mg/dL）',
];

/** A patient scoring 0 everywhere, whose bilirubin was typed from a report in μmol/L. */
const BILIRUBIN_IN_MICROMOL: Entry = ['胆红素 (mg/dL)', '15'];
const BILIRUBIN_OFFER = '按μmol/L换算为 0.9 mg/dL';

export const sofaNames: ScreenNames = {
  route: '/calc/sofa',
  ready: '.sofa-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.sofa-calculator', count: 1 },
        { name: '.sofa-result', count: 0 },
        { name: '.error-text', count: 0 },
        { name: '.sofa-calculator .input-group .field-hint', texts: HINTS },
        { name: '.unit-offer', count: 0 },
      ],
    },
    ...TOTALS.map(({ points, level }): NamedState => ({
      state: `total ${points.reduce((sum, p) => sum + p, 0)} ${level.label}`,
      steps: async (form) => {
        await enter(form, points);
        await form.see(level.interpretation);
      },
      names: [
        { name: '.sofa-calculator .sofa-result', count: 1, text: card(points, level) },
        { name: `.sofa-result .severity-${level.palette}`, text: level.label },
        { name: '.error-text', count: 0 },
      ],
    })),
    ...RANGE_MESSAGES.map(({ entry: [label, value], message, total }): NamedState => ({
      state: message,
      steps: async (form) => {
        await enter(form, NORMAL);
        await form.num(label, value);
        await form.see(message);
      },
      names: [
        { name: '.error-text', texts: [message] },
        { name: '.sofa-result', count: 1, text: new RegExp(`^${total}SOFA评分 \\(0-24\\)`) },
      ],
    })),
    {
      state: 'a bilirubin in μmol/L',
      steps: async (form) => {
        await enter(form, NORMAL);
        await form.num(...BILIRUBIN_IN_MICROMOL);
        await form.see(BILIRUBIN_OFFER);
      },
      names: [
        { name: '.input-group input.warning', count: 1 },
        { name: '.input-group .warning-text', texts: ['数值超出常见范围，请确认单位'] },
        { name: '.input-group .unit-offer', texts: [BILIRUBIN_OFFER] },
        {
          name: '.sofa-calculator .collapsible__badge',
          texts: [
            '429 (P/F)',
            '200 ×10⁹/L',
            '15 mg/dL ≈ 256.5 μmol/L',
            '80 mmHg',
            'GCS 15',
            '1.0 mg/dL ≈ 88 μmol/L',
          ],
        },
        { name: '.sofa-result', count: 1, text: /^4SOFA评分 \(0-24\)/ },
      ],
    },
    {
      state: 'a creatinine in μmol/L',
      steps: async (form) => {
        await enter(form, NORMAL);
        await form.num('肌酐 (mg/dL)', '98');
        await form.see('按μmol/L换算为 1.1 mg/dL');
      },
      names: [
        { name: '.error-text', texts: ['肌酐需在 0-30 mg/dL'] },
        { name: '.input-group .unit-offer', texts: ['按μmol/L换算为 1.1 mg/dL'] },
        { name: '.sofa-result', count: 1, text: /^4SOFA评分 \(0-24\)/ },
      ],
    },
    {
      state: 'a section collapsed',
      steps: async (form) => {
        await enter(form, SCORED);
        await form.see(LEVELS.normal.interpretation);
        const header = /^呼吸系统 \(PaO₂\/FiO₂\)/;
        await form.press(header);
        await form.main.getByRole('button', { name: header, expanded: false }).waitFor();
      },
      names: [{ name: '.sofa-result', count: 1, text: card(SCORED, LEVELS.normal) }],
    },
  ],
};
