import type { Form } from '../results.fixture';
import { inOrder } from './patterns';
import type { NamedState, ScreenNames } from './names';

const REFERENCE = '参考：疼痛评估量表 - NRS/VAS/VRS/FLACC';
const SCALES = '评分量表';

interface PainLevel {
  readonly state: string;
  readonly steps?: (form: Form) => Promise<void>;
  readonly score: string;
  /** After the score: "/ 10" for FLACC only. */
  readonly suffix?: string;
  readonly level: string;
  readonly advice: string;
}

// NRS and VAS share one slider, named by the card's caption.
const CAPTIONS = { NRS: 'NRS数字疼痛评分', VAS: 'VAS视觉模拟评分' } as const;
const RATINGS = [
  { scale: 'NRS', rating: 3, level: '轻度痛', advice: '非阿片类止痛药或观察' },
  { scale: 'NRS', rating: 4, level: '中度痛', advice: '弱阿片类止痛药' },
  { scale: 'NRS', rating: 7, level: '重度痛', advice: '强阿片类止痛药' },
  { scale: 'VAS', rating: 2, level: '无痛/轻微', advice: '无需特殊处理' },
  { scale: 'VAS', rating: 4, level: '轻度痛', advice: '观察或非阿片类' },
  { scale: 'VAS', rating: 6, level: '中度痛', advice: '弱阿片类止痛药' },
  { scale: 'VAS', rating: 7, level: '重度痛', advice: '强阿片类止痛药' },
] as const;

const VRS = [
  { button: '0级 — 无疼痛', level: '无痛', advice: '无需处理' },
  { button: '1级 — 轻度痛', level: '轻度痛', advice: '不影响活动的疼痛' },
  { button: '2级 — 中度痛', level: '中度痛', advice: '影响注意力，需止痛' },
  { button: '3级 — 重度痛', level: '重度痛', advice: '严重影响活动，需强效止痛' },
] as const;

/** One FLACC button press: the points and the row that names its buttons. */
type Press = readonly [points: string, row: string];

const FLACC_ROWS = ['Face 表情', 'Leg 腿部', 'Activity 活动', 'Cry 哭闹', 'Consolability 安慰'];
const FLACC_BUTTONS = ['0', '1', '2'];
// Each sum at a bound of its level. The sum of 3 comes down from 4, so that
// its last press changes the advice shown.
const FLACC: readonly { presses: readonly Press[]; level: string; advice: string }[] = [
  { presses: [], level: '无痛', advice: '舒适状态' },
  { presses: [['1', 'Face 表情']], level: '轻度痛', advice: '安抚、观察' },
  {
    presses: [
      ['2', 'Face 表情'],
      ['2', 'Leg 腿部'],
      ['1', 'Leg 腿部'],
    ],
    level: '轻度痛',
    advice: '安抚、观察',
  },
  {
    presses: [
      ['2', 'Face 表情'],
      ['2', 'Leg 腿部'],
    ],
    level: '中度痛',
    advice: '考虑止痛处理',
  },
  { presses: FLACC_ROWS.map((row) => ['2', row]), level: '重度痛', advice: '立即止痛处理' },
];

/** The FLACC sum: the points last chosen in each row. */
function flaccSum(presses: readonly Press[]): number {
  const chosen = new Map(presses.map(([points, row]) => [row, Number(points)]));
  return [...chosen.values()].reduce((total, points) => total + points, 0);
}

const LEVELS: readonly PainLevel[] = [
  { state: 'opened', score: '0', level: '无痛', advice: '无需止痛处理' },
  ...RATINGS.map(({ scale, rating, level, advice }) => ({
    state: `${scale} ${rating}`,
    steps: async (form: Form) => {
      if (scale !== 'NRS') await form.press(scale, SCALES);
      await form.field(CAPTIONS[scale], String(rating));
      await form.see(String(rating));
      await form.see(advice);
    },
    score: String(rating),
    level,
    advice,
  })),
  ...VRS.map(({ button, level, advice }, vrsLevel) => ({
    state: `VRS ${button}`,
    steps: async (form: Form) => {
      await form.press('VRS', SCALES);
      await form.press(button);
      await form.see(advice);
    },
    score: String(vrsLevel),
    level,
    advice,
  })),
  ...FLACC.map(({ presses, level, advice }) => {
    const sum = String(flaccSum(presses));
    return {
      state: `FLACC ${sum}`,
      steps: async (form: Form) => {
        await form.press('FLACC', SCALES);
        for (const [points, row] of presses) await form.press(points, row);
        await form.see(advice);
        // The sum itself, where no button reads the same.
        if (!FLACC_BUTTONS.includes(sum)) await form.see(sum);
      },
      score: sum,
      suffix: '/ 10',
      level,
      advice,
    };
  }),
];

export const painNames: ScreenNames = {
  route: '/calc/pain',
  ready: '.pain-calculator',
  states: LEVELS.map(({ state, steps, score, suffix, level, advice }): NamedState => ({
    state,
    steps,
    names: [
      {
        name: '.pain-calculator .result-section',
        count: 1,
        text: inOrder(score, ...(suffix ? [suffix] : []), level, '处理建议', advice, REFERENCE),
      },
    ],
  })),
};
