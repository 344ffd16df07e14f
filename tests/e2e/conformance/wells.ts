import type { Form } from '../results.fixture';
import { inOrder } from './patterns';
import type { Named, NamedState, ScreenNames } from './names';

const DVT_ITEMS = [
  '活动性癌症（近6个月治疗或姑息治疗）(+1)',
  '瘫痪、轻瘫或近期下肢石膏固定 (+1)',
  '近期卧床≥3天或近4周内大手术 (+1)',
  '沿深静脉走行的局部压痛 (+1)',
  '整个下肢肿胀 (+1)',
  '小腿肿胀>3cm (+1)',
  '凹陷性水肿 (+1)',
  '浅静脉侧支循环（非静脉曲张）(+1)',
  'DVT病史 (+1)',
  '其他诊断可能性≥DVT (-2)',
];
const PE_ITEMS = [
  'PE或DVT病史 (+1.5)',
  '心率>100次/分 (+1.5)',
  '近4周内手术或制动 (+1.5)',
  'DVT临床表现（下肢疼痛、肿胀、触痛）(+3)',
  '其他诊断可能性≥PE (-2)',
  '咯血 (+1)',
  '活动性癌症 (+1)',
];
const [, , , , WHOLE_LEG, CALF, PITTING, , , DVT_ALTERNATIVE] = DVT_ITEMS;
const [, HEART_RATE, SURGERY, DVT_SIGNS, PE_ALTERNATIVE, HEMOPTYSIS, CANCER] = PE_ITEMS;

const PROBABILITY_TEXTS = { low: '低度可能', moderate: '中度可能', high: '高度可能' } as const;
type Probability = keyof typeof PROBABILITY_TEXTS;

const VARIANTS = {
  dvt: {
    button: 'DVT评分',
    items: DVT_ITEMS,
    negative: DVT_ALTERNATIVE,
    caption: 'DVT概率',
    classes: {
      low: { prevalence: '约5%', advice: 'D-二聚体阴性可排除' },
      moderate: { prevalence: '约17%', advice: 'D-二聚体检测或超声检查' },
      high: { prevalence: '约53%', advice: '直接行超声检查' },
    },
  },
  pe: {
    button: 'PE评分',
    items: PE_ITEMS,
    negative: PE_ALTERNATIVE,
    caption: 'PE概率',
    classes: {
      low: { prevalence: '约3.6%', advice: 'D-二聚体阴性可排除' },
      moderate: { prevalence: '约20.5%', advice: 'D-二聚体检测或CTPA' },
      high: { prevalence: '约66.7%', advice: '直接行CTPA检查' },
    },
  },
} as const;
type Variant = keyof typeof VARIANTS;

// The citation of the 1997, 1998 and 2000 papers: surname and initials, "et al.", the years.
const REFERENCE = /参考：[A-Z][a-z]+ [A-Z]+, et al\. \(1997, 1998, 2000\)/;

// Each class on both sides of its bounds; the PE scores in halves and below 0.
const LEVELS: readonly {
  variant: Variant;
  ticked: readonly string[];
  score: string;
  probability: Probability;
}[] = [
  { variant: 'dvt', ticked: [], score: '0', probability: 'low' },
  { variant: 'dvt', ticked: [DVT_ALTERNATIVE], score: '-2', probability: 'low' },
  { variant: 'dvt', ticked: [CALF], score: '1', probability: 'moderate' },
  { variant: 'dvt', ticked: [CALF, PITTING], score: '2', probability: 'moderate' },
  { variant: 'dvt', ticked: [CALF, PITTING, WHOLE_LEG], score: '3', probability: 'high' },
  { variant: 'pe', ticked: [], score: '0', probability: 'low' },
  { variant: 'pe', ticked: [HEMOPTYSIS], score: '1', probability: 'low' },
  { variant: 'pe', ticked: [HEART_RATE], score: '1.5', probability: 'moderate' },
  { variant: 'pe', ticked: [PE_ALTERNATIVE, HEART_RATE], score: '-0.5', probability: 'low' },
  { variant: 'pe', ticked: [DVT_SIGNS, HEART_RATE, SURGERY], score: '6', probability: 'moderate' },
  {
    variant: 'pe',
    ticked: [DVT_SIGNS, HEART_RATE, HEMOPTYSIS, CANCER],
    score: '6.5',
    probability: 'high',
  },
];

/** The variant switch and the shown variant's rows; the other variant's rows are hidden. */
function rowsOf(variant: Variant): readonly Named[] {
  const { button, items, negative } = VARIANTS[variant];
  return [
    { name: '.wells-calculator .type-selector .type-btn', texts: ['DVT评分', 'PE评分'] },
    { name: '.type-selector .type-btn.active', count: 1, text: button },
    { name: '.wells-calculator .input-group:visible', count: items.length },
    { name: '.input-group:visible .checkbox-label', texts: items },
    { name: '.input-group:visible .checkbox-label.negative', texts: [negative] },
  ];
}

export const wellsNames: ScreenNames = {
  route: '/calc/wells',
  ready: '.wells-calculator',
  states: LEVELS.map(({ variant, ticked, score, probability }): NamedState => {
    const { button, caption, classes } = VARIANTS[variant];
    const { prevalence, advice } = classes[probability];
    const text = PROBABILITY_TEXTS[probability];
    const opened = ticked.length === 0;
    return {
      state: opened ? `${button} opened` : `${button} ${score}`,
      steps:
        variant === 'dvt' && opened
          ? undefined
          : async (form: Form) => {
              if (variant === 'pe') {
                await form.press(button);
                await form.see(caption);
              }
              for (const item of ticked) await form.tick(item);
              await form.see(score);
            },
      names: [
        ...(opened ? rowsOf(variant) : []),
        {
          name: '.wells-calculator .result-section',
          count: 1,
          text: inOrder(score, text, caption, prevalence, '临床处理建议', advice, REFERENCE),
        },
        { name: '.result-section .result-probability', count: 1 },
        { name: `.result-section .result-probability.probability-${probability}`, text },
        ...(Object.keys(PROBABILITY_TEXTS) as Probability[])
          .filter((other) => other !== probability)
          .map((other) => ({ name: `.result-probability.probability-${other}`, count: 0 })),
      ],
    };
  }),
};
