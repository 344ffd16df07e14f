import type { NamedState, ScreenNames } from './names';
import { literal } from './patterns';

const MILD = { level: 'mild', text: '轻度/清醒', advice: '意识状态较好，继续临床观察' };
const MODERATE = {
  level: 'moderate',
  text: '中等昏迷',
  advice: '中度意识障碍，需密切监测和积极治疗',
};
const SEVERE = {
  level: 'severe',
  text: '严重昏迷',
  advice: '严重意识障碍，需紧急处理，可能需要气管插管和机械通气支持',
};

// The fully responsive patient as opened, then each level at the total that
// bounds it from below (13, 9) and the lowest total (3).
const STATES = [
  { state: 'opened', chosen: false, eye: 4, verbal: 5, motor: 6, ...MILD },
  { state: '轻度/清醒 at 13', chosen: true, eye: 4, verbal: 5, motor: 4, ...MILD },
  { state: '中等昏迷 at 9', chosen: true, eye: 2, verbal: 3, motor: 4, ...MODERATE },
  { state: '严重昏迷 at 3', chosen: true, eye: 1, verbal: 1, motor: 1, ...SEVERE },
];

export const gcsNames: ScreenNames = {
  route: '/calc/gcs',
  ready: '.gcs-calculator',
  states: STATES.map(({ state, chosen, eye, verbal, motor, level, text, advice }): NamedState => {
    const total = eye + verbal + motor;
    const formula = `E${eye} + V${verbal} + M${motor} = ${total}`;
    return {
      state,
      steps: chosen
        ? async (form) => {
            await form.press(new RegExp(`^${eye} `), '眼睁开 (E)');
            await form.press(new RegExp(`^${verbal} `), '言语反应 (V)');
            await form.press(new RegExp(`^${motor} `), '运动反应 (M)');
            await form.see(formula);
          }
        : undefined,
      names: [
        {
          name: '.gcs-calculator .gcs-result',
          count: 1,
          text: new RegExp(
            `^${total}总分 \\(3-15\\)${literal(text)}${advice}${literal(formula)}参考：Teasdale`,
          ),
        },
        { name: '.gcs-severity', count: 1 },
        { name: `.gcs-result .gcs-severity.severity-${level}`, text },
      ],
    };
  }),
};
