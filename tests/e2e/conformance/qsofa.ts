import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames, Steps } from './names';
import { literal } from './patterns';

const RESPIRATORY_RATE = '呼吸频率（次/分）';

const LEVELS = {
  low: {
    text: '低风险',
    palette: 'normal',
    mortality: '约3%',
    // A negative screen is said not to rule sepsis out.
    advice: '继续监测；qSOFA阴性不能排除脓毒症',
  },
  high: {
    text: '高风险',
    palette: 'severe',
    mortality: '10-20%',
    advice: '怀疑脓毒症，立即评估SOFA评分，考虑收入ICU',
  },
} as const;

type Level = (typeof LEVELS)[keyof typeof LEVELS];

/** The source line: the first author's surname, et al., a comma, the journal, the year and the tag. */
const REFERENCE = '参考：[A-Z][a-z]+ et al\\., JAMA 2016 \\(Sepsis-3\\)';

/** The result card read top to bottom: score, level, mortality, advice, source. */
function card(score: number, level: Level): RegExp {
  const text = `${score}/ 3${level.text}院内死亡率${level.mortality}临床建议${level.advice}`;
  return new RegExp(`^${literal(text)}${REFERENCE}`);
}

const typeRaisedRate = async (form: Form) => {
  await form.num(RESPIRATORY_RATE, '22');
  await form.main.getByRole('radio', { name: '≥ 22 次/分 (+1)', checked: true }).waitFor();
};

const chooseAlteredAndLow = async (form: Form) => {
  await form.choose('GCS < 15（意识改变）(+1)');
  await form.choose('≤ 100 mmHg (+1)');
  await form.see(LEVELS.high.text);
};

/** Each score from the opened one up, with the steps from the opened screen. */
const SCORES: readonly { score: number; level: Level; steps?: Steps }[] = [
  { score: 0, level: LEVELS.low },
  { score: 1, level: LEVELS.low, steps: typeRaisedRate },
  { score: 2, level: LEVELS.high, steps: chooseAlteredAndLow },
  {
    score: 3,
    level: LEVELS.high,
    steps: async (form) => {
      await chooseAlteredAndLow(form);
      await typeRaisedRate(form);
    },
  },
];

/** Each range message; an out-of-range value withholds the result. */
const RANGE_MESSAGES = [
  { label: RESPIRATORY_RATE, value: '101', message: '呼吸频率需在0-100次/分' },
  { label: '收缩压（mmHg）', value: '301', message: '收缩压需在0-300mmHg' },
];

export const qsofaNames: ScreenNames = {
  route: '/calc/qsofa',
  ready: '.qsofa-calculator',
  states: [
    ...SCORES.map(({ score, level, steps }): NamedState => ({
      state: score === 0 ? 'opened' : `score ${score}`,
      steps,
      names: [
        { name: '.qsofa-calculator', count: 1 },
        { name: '.qsofa-calculator .result-section', count: 1, text: card(score, level) },
        { name: `.result-section .severity-${level.palette}`, text: level.text },
        { name: '.error-text', count: 0 },
        // The mortality figures are the tool's own, which its evidence says.
        { name: '.evidence .collapsible__badge', text: '与原始量表有1处差异' },
      ],
    })),
    ...RANGE_MESSAGES.map(({ label, value, message }): NamedState => ({
      state: message,
      steps: async (form) => {
        await form.num(label, value);
        await form.see(message);
      },
      names: [
        { name: '.error-text', texts: [message] },
        { name: '.result-section', count: 0 },
      ],
    })),
    {
      state: 'respiratory rate cleared',
      steps: async (form) => {
        await form.num(RESPIRATORY_RATE, '');
        await form.main.getByText('院内死亡率', { exact: true }).waitFor({ state: 'detached' });
      },
      names: [
        { name: '.result-section', count: 0 },
        { name: '.error-text', count: 0 },
      ],
    },
  ],
};
