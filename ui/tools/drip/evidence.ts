import type { ToolEvidence } from '../../lib/calculator';

export const dripEvidence: ToolEvidence = {
  sources: [
    '《静脉治疗护理技术操作标准》（WS/T 433—2023）. 国家卫生健康委员会，2023.',
    '《一次性使用输液器 重力输液式》（GB 8368—2018）. 国家市场监督管理总局，国家标准化管理委员会，2018.',
  ],
  purpose:
    '用于重力输液时，按输液量、输液器滴系数和计划时长算出每分钟滴数；滴系数以所用输液器包装上的标示为准。输液泵、注射泵按mL/h设定，不用本工具。',
  departsFrom: 'standard',
  departures: [],
};
