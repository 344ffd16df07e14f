import type { ToolEvidence } from '../../lib/calculator';

export const criticalEvidence: ToolEvidence = {
  sources: [
    '《医疗质量安全核心制度要点》（国卫医发〔2018〕8号）. 国家卫生健康委员会，2018.',
    'Clinical and Laboratory Standards Institute. Management of Critical- and Significant-Risk Results. 1st ed. CLSI guideline GP47. Wayne (PA): CLSI; 2015.',
  ],
  purpose:
    '供快速查阅常见检验项目的危急值参考界值。危急值项目和界值由各医院自行制定，应以本院检验科公布的清单为准；本工具不判读输入的检验结果。',
  departures: [],
};
