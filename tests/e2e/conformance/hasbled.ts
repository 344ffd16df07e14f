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
  low: { riskText: '低出血风险', rate: '约1-2%', advice: '可常规抗凝治疗' },
  high: {
    riskText: '高出血风险',
    rate: '约4-6%',
    advice: 'HAS-BLED≥3分提示高出血风险，需加强监测和随访',
  },
} as const;
type RiskLevel = keyof typeof CLASSES;

const NOTE = '高出血风险≠高卒中风险，需与CHA₂DS₂-VASc联合评估';
// The 2010 paper in Chest: its first author's surname, "et al.", the journal and year.
const REFERENCE = /^参考：HAS-BLED Score - [A-Z][a-z]+ et al\., Chest 2010$/;

// Both sides of the bound at 3, each item of the two-item letters counting
// on its own, and every item ticked.
const LEVELS: readonly { state: string; ticked: readonly string[]; riskLevel: RiskLevel }[] = [
  { state: 'opened', ticked: [], riskLevel: 'low' },
  { state: 'renal and liver', ticked: [RENAL, LIVER], riskLevel: 'low' },
  {
    state: 'hypertension, drugs and alcohol',
    ticked: [HYPERTENSION, DRUGS, ALCOHOL],
    riskLevel: 'high',
  },
  { state: 'every item', ticked: ITEMS, riskLevel: 'high' },
];

const opened: readonly Named[] = [
  { name: '.hasbled-calculator .input-group', count: ITEMS.length },
  { name: '.hasbled-calculator .input-group .checkbox-label', texts: ITEMS },
];

export const hasbledNames: ScreenNames = {
  route: '/calc/hasbled',
  ready: '.hasbled-calculator',
  states: LEVELS.map(({ state, ticked, riskLevel }): NamedState => {
    const { riskText, rate, advice } = CLASSES[riskLevel];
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
        { name: '.result-section .result-info', text: whollyInOrder('大出血年发生率', rate) },
        { name: '.result-section .result-recommendation', text: whollyInOrder('临床建议', advice) },
        { name: '.result-section .result-note', text: NOTE },
        { name: '.result-section .result-reference', text: REFERENCE },
      ],
    };
  }),
};
