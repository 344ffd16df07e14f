import type { NamedState, ScreenNames, Steps } from './names';
import { literal } from './patterns';

interface Level {
  readonly state: string;
  readonly steps?: Steps;
  readonly score: number;
  readonly riskText: string;
  readonly recommendation: string;
}

// One state per risk level: nothing ticked (as opened), a fall history alone,
// and a fall history with furniture support.
const LEVELS: readonly Level[] = [
  { state: 'opened', score: 0, riskText: '低风险', recommendation: '标准预防措施' },
  {
    state: '中风险',
    steps: async (form) => {
      await form.tick('1. 跌倒史（近3个月）(+25)');
      await form.see('中风险');
    },
    score: 25,
    riskText: '中风险',
    recommendation: '高危预防措施',
  },
  {
    state: '高风险',
    steps: async (form) => {
      await form.tick('1. 跌倒史（近3个月）(+25)');
      await form.press('扶靠家具 (+30)', '3. 辅助行走工具');
      await form.see('高风险');
    },
    score: 55,
    riskText: '高风险',
    recommendation: '高危预防措施+特殊干预',
  },
];

export const morseNames: ScreenNames = {
  route: '/calc/morse',
  ready: '.morse-calculator',
  states: LEVELS.map(({ state, steps, score, riskText, recommendation }): NamedState => ({
    state,
    steps,
    names: [
      {
        name: '.morse-calculator .result-section',
        count: 1,
        text: new RegExp(
          `^${score}分${riskText}预防措施${literal(recommendation)}参考：Morse Fall Scale \\(`,
        ),
      },
    ],
  })),
};
