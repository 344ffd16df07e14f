import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';

const USAGE_NOTE = [
  '💡 药物剂量调整参考',
  '实际体重 ≈ IBW 时：按实际体重给药',
  '肥胖患者（BMI≥30）：建议使用调整体重(ABW)计算药物剂量',
  '典型应用：抗生素、免疫抑制剂等',
].join('');

const idealCard = (kg: string) => `理想体重 (IBW)${kg} kgDevine公式`;
const adjustedCard = (kg: string) => `调整体重 (ABW)${kg} kg用于肥胖患者药物剂量`;

interface Person {
  sex: '男' | '女';
  height: string;
  weight: string;
}

async function calculateFor(form: Form, { sex, height, weight }: Person, bmi: string) {
  if (sex === '女') await form.press('女', '性别');
  await form.num('身高', height);
  await form.num('体重', weight);
  await form.press('计算');
  await form.see(bmi);
}

// The index shown is rounded while its class comes from the unrounded index:
// 69.3 kg at 170 cm shows 24 but stays 正常.
const RESULTS = [
  { sex: '男', height: '170', weight: '65', bmi: '22.5', category: '正常', ibw: '66', abw: '65' },
  {
    sex: '女',
    height: '160',
    weight: '80',
    bmi: '31.2',
    category: '肥胖',
    ibw: '52.4',
    abw: '63.4',
  },
  { sex: '男', height: '170', weight: '69.3', bmi: '24', category: '正常', ibw: '66', abw: '67.3' },
] as const;

export const ibwNames: ScreenNames = {
  route: '/calc/ibw',
  ready: '.ibw-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.ibw-calculator .input-section', count: 1 },
        { name: '.input-section .gender-toggle .active', texts: ['男'] },
        { name: '.input-section .input-row .input-group', count: 2 },
        { name: '.input-group [placeholder="170"]' },
        { name: '.input-group [placeholder="65"]' },
        { name: '.input-section .calc-btn', text: '计算' },
        { name: '.result-section', count: 0 },
      ],
    },
    ...RESULTS.map(({ bmi, category, ibw, abw, ...person }): NamedState => ({
      state: `${person.sex} ${person.height} cm ${person.weight} kg`,
      steps: (form) => calculateFor(form, person, bmi),
      names: [
        { name: '.gender-toggle .active', texts: [person.sex] },
        { name: '.ibw-calculator .result-section', count: 1 },
        { name: '.result-section .bmi-display .bmi-value', text: bmi },
        { name: '.bmi-display .bmi-label', text: 'BMI' },
        { name: '.bmi-display .bmi-category', text: category },
        { name: '.result-section .weight-cards .weight-card', count: 2 },
        { name: '.weight-cards .weight-card', texts: [idealCard(ibw), adjustedCard(abw)] },
        { name: '.weight-card.adjusted', texts: [adjustedCard(abw)] },
        { name: '.result-section .usage-note', text: USAGE_NOTE },
      ],
    })),
    {
      state: 'calculate with empty fields',
      steps: (form) => form.press('计算'),
      names: [{ name: '.result-section', count: 0 }],
    },
    {
      state: 'sex changed after a result',
      steps: async (form) => {
        await calculateFor(form, { sex: '女', height: '160', weight: '80' }, '31.2');
        await form.press('男', '性别');
      },
      names: [
        { name: '.gender-toggle .active', texts: ['男'] },
        { name: '.bmi-value', text: '31.2' },
        { name: '.weight-card.adjusted', text: adjustedCard('63.4') },
      ],
    },
  ],
};
