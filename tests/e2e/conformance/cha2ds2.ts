import type { Form } from '../results.fixture';
import { inOrder } from './patterns';
import type { Named, NamedState, ScreenNames } from './names';

const FACTORS = [
  ['充血性心力衰竭 (CHF)', '+1'],
  ['高血压 (HTN)', '+1'],
  ['糖尿病 (DM)', '+1'],
  ['卒中/TIA/血栓栓塞史', '+2'],
  ['血管疾病 (MI/PAD/主动脉斑块)', '+1'],
] as const;
const tickAll = async (form: Form, factors: readonly (readonly [string, string])[]) => {
  for (const [text, chip] of factors) await form.tick(`${text} ${chip}`);
};

const BADGES = { low: '低危', moderate: '中危', high: '高危' } as const;
type RiskLevel = keyof typeof BADGES;
const REFERENCE = '参考: 2023 AHA/ACC Guideline for AF Management';

const ADVICE = {
  none: '无抗凝治疗指征，无需抗凝治疗。定期复查。',
  man1: '考虑抗凝治疗（优选NOAC）。应与患者讨论获益与风险。',
  womanSexOnly: '女性性别作为单一危险因素，卒中风险低，一般不推荐抗凝治疗。',
  moderate: '建议抗凝治疗（I类推荐，证据等级A）。优选DOAC/华法林（INR 2.0-3.0）。',
  high: '强烈建议抗凝治疗（I类推荐，证据等级A）。优选DOAC（利伐沙班、达比加群、艾多沙班、阿哌沙班）。',
} as const;

// Every class, at its lower bound where it has one, and the top of the scale.
const LEVELS: readonly {
  state: string;
  steps?: (form: Form) => Promise<void>;
  score: number;
  riskLevel: RiskLevel;
  risk: string;
  advice: string;
}[] = [
  { state: 'opened', score: 0, riskLevel: 'low', risk: '0%', advice: ADVICE.none },
  {
    state: 'a man with hypertension',
    steps: (form) => tickAll(form, [FACTORS[1]]),
    score: 1,
    riskLevel: 'low',
    risk: '1.3%',
    advice: ADVICE.man1,
  },
  {
    state: 'a woman with no other factor',
    steps: (form) => form.choose('女性'),
    score: 1,
    riskLevel: 'low',
    risk: '1.3%',
    advice: ADVICE.womanSexOnly,
  },
  {
    state: 'a man aged 75 or older',
    steps: (form) => form.choose('≥75岁'),
    score: 2,
    riskLevel: 'moderate',
    risk: '2.2%',
    advice: ADVICE.moderate,
  },
  {
    state: 'a man aged 75 or older with hypertension and diabetes',
    steps: async (form) => {
      await tickAll(form, [FACTORS[1], FACTORS[2]]);
      await form.choose('≥75岁');
    },
    score: 4,
    riskLevel: 'high',
    risk: '4%',
    advice: ADVICE.high,
  },
  {
    state: 'a woman aged 75 or older with every factor',
    steps: async (form) => {
      await tickAll(form, FACTORS);
      await form.choose('≥75岁');
      await form.choose('女性');
    },
    score: 9,
    riskLevel: 'high',
    risk: '15.2%',
    advice: ADVICE.high,
  },
];

const opened: readonly Named[] = [
  { name: '.cha2ds2-calculator .section-title', text: '危险因素' },
  {
    name: '.cha2ds2-calculator .checkbox-label',
    texts: FACTORS.map(([text, chip]) => text + chip),
  },
  { name: '.checkbox-label .label-text', texts: FACTORS.map(([text]) => text) },
  { name: '.checkbox-label .label-points', texts: FACTORS.map(([, chip]) => chip) },
  {
    name: '.cha2ds2-calculator .input-group.inline-group',
    texts: ['年龄<65岁65-74岁≥75岁+1/2', '性别男性女性+1'],
  },
];

export const cha2ds2Names: ScreenNames = {
  route: '/calc/cha2ds2',
  ready: '.cha2ds2-calculator',
  states: LEVELS.map(({ state, steps, score, riskLevel, risk, advice }): NamedState => ({
    state,
    steps: steps
      ? async (form) => {
          await steps(form);
          await form.see(advice);
          await form.see(risk);
        }
      : undefined,
    names: [
      ...(steps ? [] : opened),
      {
        name: '.cha2ds2-calculator .result-section',
        count: 1,
        text: inOrder(
          'CHA₂DS₂-VASc评分',
          String(score),
          '/ 9',
          BADGES[riskLevel],
          '年卒中风险',
          risk,
          '临床建议',
          advice,
          REFERENCE,
        ),
      },
      { name: '.result-section .risk-badge', count: 1 },
      { name: `.result-section .risk-badge.risk-${riskLevel}`, text: BADGES[riskLevel] },
      ...(Object.keys(BADGES) as RiskLevel[])
        .filter((other) => other !== riskLevel)
        .map((other) => ({ name: `.risk-badge.risk-${other}`, count: 0 })),
    ],
  })),
};
