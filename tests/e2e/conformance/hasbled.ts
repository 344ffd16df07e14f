import type { Form } from '../results.fixture';
import { whollyInOrder } from './patterns';
import type { Named, NamedState, ScreenNames } from './names';

const ITEMS = [
  'H - 高血压（收缩压>160mmHg或控制不佳）(+1)',
  'A - 肾功能异常（透析/移植/Cr>200μmol/L）(+1)',
  'A - 肝功能异常（肝硬化/胆红素>2×正常）(+1)',
  'S - 卒中史 (+1)',
  'B - 出血史或易出血倾向 (+1)',
  'L - INR不稳定（华法林治疗时）(+1)',
  'E - 老年（≥65岁）(+1)',
  'D - 抗血小板药物或NSAIDs (+1)',
  'D - 饮酒（≥8杯/周）(+1)',
];
const [HYPERTENSION, RENAL, LIVER, , , , , DRUGS, ALCOHOL] = ITEMS;

const CLASSES = {
  low: { riskText: '低出血风险', advice: '可常规抗凝治疗', rates: [] },
  high: {
    riskText: '高出血风险',
    advice: 'HAS-BLED≥3分提示高出血风险，需加强监测和随访',
    // Under the rate of the score ticked, the rates of the whole class.
    rates: ['3分约3.7%；4分约8.7%；≥5分约12.5%（≥6分原文数据不足）'],
  },
} as const;
type RiskLevel = keyof typeof CLASSES;

const NOTE = '高出血风险≠高卒中风险，需与CHA₂DS₂-VASc联合评估';
// The 2010 paper in Chest: its first author's surname, "et al.", the journal and year.
const REFERENCE = /^参考：HAS-BLED Score - [A-Z][a-z]+ et al\., Chest 2010$/;

// Both sides of the bound at 3, each item of the two-item letters counting
// on its own, and every item ticked; the yearly rate is the score's own.
const LEVELS: readonly {
  state: string;
  ticked: readonly string[];
  riskLevel: RiskLevel;
  rate: string;
}[] = [
  { state: 'opened', ticked: [], riskLevel: 'low', rate: '约1-2%' },
  { state: 'renal and liver', ticked: [RENAL, LIVER], riskLevel: 'low', rate: '约1-2%' },
  {
    state: 'hypertension, drugs and alcohol',
    ticked: [HYPERTENSION, DRUGS, ALCOHOL],
    riskLevel: 'high',
    rate: '约3.7%',
  },
  { state: 'every item', ticked: ITEMS, riskLevel: 'high', rate: '约12.5%（≥6分原文数据不足）' },
];

const opened: readonly Named[] = [
  { name: '.hasbled-calculator .input-group', count: ITEMS.length },
  { name: '.hasbled-calculator .input-group .checkbox-label', texts: ITEMS },
  // The rates by score follow the paper now; three departures are left.
  { name: '.evidence .collapsible__badge', text: '与原始量表有3处差异' },
];

export const hasbledNames: ScreenNames = {
  route: '/calc/hasbled',
  ready: '.hasbled-calculator',
  states: LEVELS.map(({ state, ticked, riskLevel, rate }): NamedState => {
    const { riskText, advice, rates } = CLASSES[riskLevel];
    const score = String(ticked.length);
    return {
      state,
      steps:
        ticked.length > 0
          ? async (form: Form) => {
              for (const item of ticked) await form.tick(item);
              await form.see(score);
            }
          : undefined,
      names: [
        ...(ticked.length > 0 ? [] : opened),
        { name: '.hasbled-calculator .result-section', count: 1 },
        { name: '.result-section .result-value', text: whollyInOrder(score, '/ 9') },
        { name: '.result-section .result-risk', count: 1 },
        { name: `.result-section .result-risk.risk-${riskLevel}`, text: riskText },
        ...(Object.keys(CLASSES) as RiskLevel[])
          .filter((other) => other !== riskLevel)
          .map((other) => ({ name: `.result-risk.risk-${other}`, count: 0 })),
        {
          name: '.result-section .result-info',
          text: whollyInOrder('大出血年发生率', rate, ...rates),
        },
        { name: '.result-section .result-recommendation', text: whollyInOrder('临床建议', advice) },
        { name: '.result-section .result-note', text: NOTE },
        { name: '.result-section .result-reference', text: REFERENCE },
      ],
    };
  }),
};
