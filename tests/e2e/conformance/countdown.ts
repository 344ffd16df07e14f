import type { Form } from '../results.fixture';
import type { NamedState, ScreenNames } from './names';

const PRESETS = [
  { name: '输血（红细胞）', icon: '🩸' },
  { name: '成分血', icon: '🩸' },
  { name: '危急值口头通知', icon: '🚨' },
  { name: '危急值书面通知', icon: '🚨' },
  { name: '开始输注', icon: '💉' },
  { name: '急会诊', icon: '📋' },
  { name: '急性心梗PCI', icon: '❤️' },
  { name: '急性脑梗溶栓', icon: '🧠' },
];

const REFERENCE_NOTE =
  '常用时限参考：输血（红细胞4小时内）；危急值通知（15分钟口头+1小时书面）；急性心梗PCI（90分钟内）；急性脑梗溶栓（4.5小时内）；急会诊（10分钟内）';

const START_TIME = /^开始时间: \d{2}:\d{2}:\d{2}$/;

/** Time moves only when a step runs it forward, so the clock shows whole starting values. */
async function holdTheClock(form: Form) {
  await form.page.clock.install({ time: new Date('2026-12-15T06:00:00Z') });
  await form.page.clock.pauseAt(new Date('2026-12-15T06:05:09Z'));
}

async function startPreset(form: Form, preset: string) {
  await holdTheClock(form);
  await form.press(preset);
  await form.see('暂停');
}

const STARTS = [
  { preset: '危急值口头通知', time: '15:00' },
  { preset: '急性脑梗溶栓', time: '4:30:00' },
  { preset: '成分血', time: '3:00:00' },
];

export const countdownNames: ScreenNames = {
  route: '/calc/countdown',
  ready: '.countdown-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.countdown-calculator .presets .presets-title', text: '快捷预设' },
        { name: '.presets .presets-grid .preset-btn', count: PRESETS.length },
        { name: '.preset-btn .preset-icon', texts: PRESETS.map(({ icon }) => icon) },
        { name: '.preset-btn .preset-name', texts: PRESETS.map(({ name }) => name) },
        { name: '.custom-section .custom-inputs [placeholder="任务名称"]' },
        { name: '.custom-section .custom-inputs [placeholder="分钟"]' },
        { name: '.countdown-display', count: 0 },
        { name: '.countdown-complete', count: 0 },
        { name: '.countdown-calculator .reference-note', text: REFERENCE_NOTE },
      ],
    },
    ...STARTS.map(({ preset, time }): NamedState => ({
      state: `preset ${preset} running`,
      steps: (form) => startPreset(form, preset),
      names: [
        { name: '.countdown-display .task-name', text: preset },
        { name: '.countdown-display .time-display', text: time },
        { name: '.countdown-display .progress-bar .progress-fill', count: 1 },
        { name: '.countdown-actions .action-btn', texts: ['暂停', '停止'] },
        { name: '.countdown-actions .action-btn.pause', text: '暂停' },
        { name: '.countdown-actions .action-btn.resume', count: 0 },
        { name: '.countdown-actions .action-btn.stop', text: '停止' },
        { name: '.countdown-display .start-time', text: START_TIME },
        { name: '.countdown-complete', count: 0 },
        { name: '.reference-note', count: 1 },
      ],
    })),
    {
      state: 'a second after the start',
      steps: async (form) => {
        await startPreset(form, '危急值口头通知');
        await form.page.clock.runFor(1000);
        await form.see('14:59');
      },
      names: [{ name: '.countdown-display .time-display', text: '14:59' }],
    },
    {
      state: 'paused',
      steps: async (form) => {
        await startPreset(form, '危急值口头通知');
        await form.press('暂停');
        await form.see('继续');
      },
      names: [
        { name: '.countdown-actions .action-btn', texts: ['继续', '停止'] },
        { name: '.countdown-actions .action-btn.resume', text: '继续' },
        { name: '.countdown-actions .action-btn.pause', count: 0 },
        { name: '.countdown-display .time-display', text: '15:00' },
      ],
    },
    {
      state: 'stopped',
      steps: async (form) => {
        await startPreset(form, '危急值口头通知');
        await form.press('停止');
      },
      names: [
        { name: '.countdown-display', count: 0 },
        { name: '.countdown-complete', count: 0 },
      ],
    },
    {
      state: 'custom minutes, unnamed',
      steps: async (form) => {
        await holdTheClock(form);
        await form.num('分钟', '2.9');
        await form.press('开始');
        await form.see('02:00');
      },
      names: [
        { name: '.countdown-display .task-name', text: '自定义任务' },
        { name: '.countdown-display .time-display', text: '02:00' },
      ],
    },
    {
      state: 'finished',
      steps: async (form) => {
        await holdTheClock(form);
        await form.num('分钟', '1');
        await form.press('开始');
        await form.see('01:00');
        await form.page.clock.runFor(60_000);
        await form.see('自定义任务 已完成');
      },
      names: [
        { name: '.countdown-display', count: 0 },
        { name: '.countdown-calculator .countdown-complete', count: 1 },
        { name: '.countdown-complete .complete-icon', text: '✓' },
        { name: '.countdown-complete .complete-text', text: '自定义任务 已完成' },
      ],
    },
  ],
};
