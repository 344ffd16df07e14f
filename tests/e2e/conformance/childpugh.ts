import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';

const LABS = {
  bilirubin: '总胆红素 (μmol/L)',
  albumin: '白蛋白 (g/L)',
  pt: '凝血酶原时间延长 (秒)',
} as const;

type Labs = Readonly<Record<keyof typeof LABS, string>>;

async function enter(form: Form, labs: Labs) {
  for (const [lab, value] of Object.entries(labs)) await form.num(LABS[lab as keyof Labs], value);
}

const PLACEHOLDERS = ['正常 <34.2, 34.2-51.3, >51.3', '正常 >35, 28-35, <28', '<4, 4-6, >6'];
const ASCITES = ['无 (+1)', '轻度 (+2)', '中重度 (+3)'];
const ENCEPHALOPATHY = ['无 (+1)', 'I-II级 (+2)', 'III-IV级 (+3)'];

/** One case per grade, at its lowest score. */
const GRADES = [
  {
    grade: 'A',
    score: 5,
    labs: { bilirubin: '20', albumin: '40', pt: '2' },
    ascites: ASCITES[0],
    encephalopathy: ENCEPHALOPATHY[0],
    mortality: '约10%',
    state: '肝功能代偿良好',
    advice: '可耐受各类手术',
  },
  {
    grade: 'B',
    score: 7,
    labs: { bilirubin: '40', albumin: '30', pt: '2' },
    ascites: ASCITES[0],
    encephalopathy: ENCEPHALOPATHY[0],
    mortality: '约30%',
    state: '肝功能中度损害',
    advice: '可耐受小手术，大手术需谨慎',
  },
  {
    grade: 'C',
    score: 10,
    labs: { bilirubin: '34.2', albumin: '35', pt: '2' },
    ascites: ASCITES[1],
    encephalopathy: ENCEPHALOPATHY[2],
    mortality: '约80%',
    state: '肝功能失代偿',
    advice: '手术风险极高，禁忌择期手术',
  },
];

export const childpughNames: ScreenNames = {
  route: '/calc/childpugh',
  ready: '.childpugh-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.childpugh-calculator .input-group', count: 5 },
        ...PLACEHOLDERS.map((placeholder) => ({
          name: `.input-group [placeholder="${placeholder}"]`,
          count: 1,
        })),
        { name: '.input-group .option-btn', texts: [...ASCITES, ...ENCEPHALOPATHY] },
        { name: '.option-btn.active', texts: [ASCITES[0], ENCEPHALOPATHY[0]] },
        { name: '.result-section', count: 0 },
        {
          name: '.input-group .field-hint',
          texts: ['填写较正常对照延长的秒数（患者PT − 对照PT），不是PT测定值本身'],
        },
      ],
    },
    ...GRADES.map(
      ({ grade, score, labs, ascites, encephalopathy, mortality, state, advice }): NamedState => ({
        state: `${grade}级`,
        steps: async (form) => {
          await enter(form, labs);
          await form.press(ascites, '腹水');
          await form.press(encephalopathy, '肝性脑病');
          await form.see(`${grade}级`);
        },
        names: [
          { name: '.option-btn.active', texts: [ascites, encephalopathy] },
          { name: '.childpugh-calculator .result-section', count: 1 },
          {
            name: '.result-section',
            text: new RegExp(
              `^${score}\\s*分 \\(5-15\\)\\s*${grade}级\\s*手术死亡率\\s*${mortality}\\s*肝功能状态\\s*${state}\\s*临床建议\\s*${advice}\\s*参考：Child-Pugh Classification \\(`,
            ),
          },
          { name: '.result-grade', count: 1 },
          {
            name: `.result-section .result-grade.grade-${grade.toLowerCase()}`,
            text: `${grade}级`,
          },
        ],
      }),
    ),
    {
      state: 'a negative value withholds the result',
      steps: async (form) => {
        await enter(form, GRADES[0].labs);
        await form.see('A级');
        await form.num(LABS.albumin, '-1');
        await form.main.getByText('A级', { exact: true }).waitFor({ state: 'hidden' });
      },
      names: [
        { name: '.result-section', count: 0 },
        { name: '.result-grade', count: 0 },
        { name: '.error-text', count: 0 },
      ],
    },
  ],
};
