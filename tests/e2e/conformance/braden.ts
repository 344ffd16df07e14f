import type { NamedState, ScreenNames } from './names';

const SUBSCALES = [
  /^1\. 感知能力/,
  /^2\. 潮湿程度/,
  /^3\. 活动能力/,
  /^4\. 移动能力/,
  /^5\. 营养摄取/,
  /^6\. 摩擦力和剪切力/,
];

// One state per risk level, each at the score that bounds it; `points` are
// the sub-scales in order, the ones left out keep their best.
const LEVELS = [
  { points: [], score: 23, riskText: '无风险', recommendation: '基础护理' },
  { points: [1, 2], score: 18, riskText: '低危', recommendation: '常规护理' },
  { points: [1, 1, 1], score: 14, riskText: '中危', recommendation: '定时翻身' },
  { points: [1, 1, 1, 2], score: 12, riskText: '高危', recommendation: '加强翻身与皮肤护理' },
  { points: [1, 1, 1, 1, 2], score: 9, riskText: '极高危', recommendation: '需立即采取预防措施' },
];

export const bradenNames: ScreenNames = {
  route: '/calc/braden',
  ready: '.braden-calculator',
  states: LEVELS.map(({ points, score, riskText, recommendation }): NamedState => ({
    state: points.length ? `${riskText} at ${score}` : 'opened',
    steps: points.length
      ? async (form) => {
          for (const [index, value] of points.entries())
            await form.press(`${value}分`, SUBSCALES[index]);
          await form.see(riskText);
        }
      : undefined,
    names: [
      {
        name: '.braden-calculator .result-section',
        count: 1,
        text: new RegExp(
          `^${score}/ 23${riskText}护理措施${recommendation}参考：Braden压疮风险评估量表（修订版）`,
        ),
      },
    ],
  })),
};
