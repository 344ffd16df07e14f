import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';
import { containsInOrder } from './patterns';

/** The five levels as the result's badge, its interpretation and the guide's chips name them, lowest first. */
const LEVELS = [
  {
    level: 'severity-none',
    label: '无神经功能缺损',
    range: '0分',
    interpretation: '神经功能正常，无明显卒中表现。预后良好。',
  },
  {
    level: 'severity-minor',
    label: '轻度卒中',
    range: '1-4分',
    interpretation:
      '轻度神经功能缺损。发病4.5小时内、缺损为致残性者（如失语、偏盲、不能独立行走）仍应评估静脉溶栓；非致残性轻型卒中（NIHSS≤3）未溶栓者，可在发病24小时内启动阿司匹林联合氯吡格雷双联抗血小板治疗21天。症状波动或加重时立即复评。',
  },
  {
    level: 'severity-moderate',
    label: '中度卒中',
    range: '5-15分',
    interpretation: '中度神经功能缺损，卒中症状明显。需积极治疗，适合静脉溶栓或取栓评估。',
  },
  {
    level: 'severity-moderate-severe',
    label: '中重度卒中',
    range: '16-20分',
    interpretation: '中重度神经功能缺损，卒中症状严重。需紧急血管内治疗评估，建议重症监护支持。',
  },
  {
    level: 'severity-severe',
    label: '重度卒中',
    range: '21-42分',
    interpretation:
      '重度神经功能缺损，卒中症状严重。预后可能较差，残疾风险高，需紧急血管内治疗评估和重症监护支持。',
  },
] as const;

type Choice = readonly [points: number, item: string];

async function choose(form: Form, choices: readonly Choice[]) {
  for (const [points, item] of choices) await form.press(new RegExp(`^${points}分 - `), item);
}

const ALL_LIMBS: readonly Choice[] = [
  [4, '左侧上肢'],
  [4, '右侧上肢'],
  [4, '左侧下肢'],
  [4, '右侧下肢'],
];

/** A total in each level above the lowest, and the header scores it leaves, in section order. */
const SCORED = [
  { total: 4, choices: [[4, '左侧上肢']], headers: ['4/4'] },
  {
    total: 5,
    choices: [
      [1, '1. 意识水平'],
      [4, '左侧上肢'],
    ],
    headers: ['1/3', '4/4'],
  },
  { total: 16, choices: ALL_LIMBS, headers: ['4/4', '4/4', '4/4', '4/4'] },
  {
    total: 21,
    choices: [[3, '1. 意识水平'], ...ALL_LIMBS, [2, '13. 最佳语言']],
    headers: ['3/3', '4/4', '4/4', '4/4', '4/4', '2/3'],
  },
] as const satisfies readonly {
  total: number;
  choices: readonly Choice[];
  headers: readonly string[];
}[];

/** Fifteen items of 4, 3, 3, 3, 4, 4, 5, 5, 5, 5, 3, 3, 4, 3 and 3 options. */
const OPTIONS = 57;
const CONSCIOUSNESS_OPTIONS = 4;

// The panel opens with the total over its caption, then the level's badge and the breakdown.
const panelStart = (total: number, label: string) =>
  new RegExp(`^${total}\\s*总分 \\(0-42\\)\\s*${label}\\s*得分明细`);

export const nihssNames: ScreenNames = {
  route: '/calc/nihss',
  ready: '.nihss-calculator',
  states: [
    {
      state: 'opened',
      names: [
        {
          name: '.nihss-calculator .nihss-intro',
          text: 'NIHSS（National Institutes of Health Stroke Scale）用于评估脑卒中患者神经功能缺损程度，总分0-42分。评分应在患者入院后尽快完成，溶栓/取栓前必须评估。',
        },
        { name: '.nihss-section', count: 15 },
        { name: '.nihss-section .nihss-section__header', count: 15 },
        { name: '.nihss-section__header', text: /^\S?\s*1\. 意识水平\s*睁眼反应\s*0\/3/ },
        {
          name: '.nihss-calculator > .nihss-section:last-of-type .nihss-section__header',
          text: /^\S?\s*15\. 消退\/忽视\s*双侧同时刺激\s*0\/2/,
        },
        { name: '.nihss-section__header .has-value', count: 0 },
        { name: '.nihss-section-group', count: 2 },
        { name: '.nihss-section-group', text: /^7-8\. 运动上肢/ },
        { name: '.nihss-section-group .nihss-section', count: 4 },
        { name: '.nihss-option:visible', count: OPTIONS },
        { name: '.nihss-option--active', count: 15 },
        { name: '.nihss-option.nihss-option--active', text: /^A\s*0分 - 清醒，反应灵敏$/ },
        { name: '.nihss-calculator .nihss-result', count: 1 },
        { name: '.nihss-result', text: panelStart(0, LEVELS[0].label) },
        { name: '.nihss-result', text: containsInOrder(LEVELS[0].interpretation) },
        { name: '.nihss-result .nihss-severity', count: 1 },
        { name: '.nihss-severity.severity-none', text: LEVELS[0].label },
        { name: '.nihss-result .guide-severity', texts: LEVELS.map(({ range }) => range) },
        ...LEVELS.map(({ level, range }) => ({ name: `.guide-severity.${level}`, text: range })),
      ],
    },
    ...SCORED.map(({ total, choices, headers }, index): NamedState => {
      const { level, label, interpretation } = LEVELS[index + 1];
      return {
        state: `total ${total}, ${label}`,
        steps: async (form) => {
          await choose(form, choices);
          await form.see(label);
        },
        names: [
          { name: '.nihss-result', text: panelStart(total, label) },
          { name: '.nihss-result', text: containsInOrder(interpretation) },
          { name: '.nihss-severity', count: 1 },
          { name: `.nihss-result .nihss-severity.${level}`, text: label },
          { name: '.nihss-section__header .has-value', texts: headers },
        ],
      };
    }),
    {
      state: 'a scored section collapsed',
      steps: async (form) => {
        await choose(form, [[2, '1. 意识水平']]);
        await form.see('2/3');
        await form.press(/^1\. 意识水平/);
        await form.main.getByRole('group', { name: '1. 意识水平', exact: true }).waitFor({
          state: 'hidden',
        });
      },
      names: [
        { name: '.nihss-section', count: 15 },
        { name: '.nihss-option:visible', count: OPTIONS - CONSCIOUSNESS_OPTIONS },
        { name: '.nihss-section__header .has-value', texts: ['2/3'] },
        { name: '.nihss-severity.severity-minor', text: '轻度卒中' },
      ],
    },
  ],
};
