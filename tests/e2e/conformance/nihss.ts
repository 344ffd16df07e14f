import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';

/** The five levels as the result's badge and the guide's chips name them, lowest first. */
const LEVELS = [
  { level: 'severity-none', label: '无神经功能缺损', range: '0分' },
  { level: 'severity-minor', label: '轻度卒中', range: '1-4分' },
  { level: 'severity-moderate', label: '中度卒中', range: '5-15分' },
  { level: 'severity-moderate-severe', label: '中重度卒中', range: '16-20分' },
  { level: 'severity-severe', label: '重度卒中', range: '21-42分' },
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
        { name: '.nihss-section__header .has-value', count: 0 },
        { name: '.nihss-section-group', count: 2 },
        { name: '.nihss-section-group', text: /^7-8\. 运动上肢/ },
        { name: '.nihss-section-group .nihss-section', count: 4 },
        { name: '.nihss-option:visible', count: OPTIONS },
        { name: '.nihss-option--active', count: 15 },
        { name: '.nihss-option.nihss-option--active', text: /^A\s*0分 - 清醒，反应灵敏$/ },
        { name: '.nihss-calculator .nihss-result', count: 1 },
        { name: '.nihss-result', text: panelStart(0, LEVELS[0].label) },
        { name: '.nihss-result .nihss-severity', count: 1 },
        { name: '.nihss-severity.severity-none', text: LEVELS[0].label },
        { name: '.nihss-result .guide-severity', texts: LEVELS.map(({ range }) => range) },
        ...LEVELS.map(({ level, range }) => ({ name: `.guide-severity.${level}`, text: range })),
      ],
    },
    ...SCORED.map(({ total, choices, headers }, index): NamedState => {
      const { level, label } = LEVELS[index + 1];
      return {
        state: `total ${total}, ${label}`,
        steps: async (form) => {
          await choose(form, choices);
          await form.see(label);
        },
        names: [
          { name: '.nihss-result', text: panelStart(total, label) },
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
