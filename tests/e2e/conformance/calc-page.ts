import { getCalculatorById } from '../../../ui/frame/registry';
import type { Form } from '../results.fixture';
import type { ScreenNames } from './names';

const DISCLAIMER = '⚠️ 仅供辅助参考，不构成诊疗建议。临床决策请以最新指南及上级医师意见为准。';

/** An address typed into the window, then what that screen shows once drawn. */
const openAddress = (address: string, shown: string) => async (form: Form) => {
  await form.page.goto(address);
  await form.see(shown);
};

// The frame drawn round any tool; the BMI calculator stands for them all.
export const calcPageNames: ScreenNames = {
  route: '/calc/bmi',
  ready: '.calc-page__disclaimer',
  states: [
    {
      state: 'opened',
      names: [
        { name: '#root > .app', count: 1 },
        { name: '.calc-page__header', count: 1 },
        { name: '.calc-page__header .calc-page__back', text: '← 返回' },
        { name: '.calc-page__header .calc-page__title', text: 'BMI计算器' },
        { name: '.calc-page__header .calc-page__version', text: 'v1.0.0' },
        { name: '.calc-page__header .calc-page__badge', texts: ['common', 'endocrine'] },
        { name: '.calc-page__content', count: 1 },
        {
          name: '.calc-page__content .calc-page__desc',
          text: getCalculatorById('bmi')!.meta.description,
        },
        { name: '.calc-page__content .bmi-calculator', count: 1 },
        { name: '.calc-page__content .calc-page__disclaimer', text: DISCLAIMER },
        { name: '.calc-page__fab', count: 1 },
        { name: '.calc-page__fab .calc-page__fab-btn', texts: ['▲', '▼'] },
        { name: '.calc-page__fab-btn[title="滚动到顶部"]', text: '▲' },
        { name: '.calc-page__fab-btn[title="滚动到底部"]', text: '▼' },
        { name: '.calc-page--not-found', count: 0 },
      ],
    },
    {
      state: 'an id that names no tool',
      steps: openAddress('/calc/none', '未找到该计算器'),
      names: [
        {
          name: '#root > .app > .calc-page.calc-page--not-found',
          text: /^未找到该计算器\s*请返回首页重新选择/,
        },
        { name: '.calc-page__header', count: 0 },
        { name: '.calc-page__title', count: 0 },
        { name: '.calc-page__content', count: 0 },
        { name: '.calc-page__disclaimer', count: 0 },
        { name: '.calc-page__fab', count: 0 },
      ],
    },
    {
      // No screen of the frame's own, only the way home.
      state: 'a path that names no screen',
      steps: openAddress('/calc/', '页面不存在'),
      names: [
        { name: '#root > .app', count: 1 },
        { name: '#root > .app > .calc-page.calc-page--not-found', text: /^页面不存在/ },
        { name: '.calc-page__header', count: 0 },
        { name: '.calc-page__content', count: 0 },
        { name: '.calc-page__fab', count: 0 },
      ],
    },
  ],
};
