import type { ToolEvidence } from '../../lib/calculator';

export const solventEvidence: ToolEvidence = {
  sources: [
    'Trissel LA. Handbook on injectable drugs. 17th ed. Bethesda (MD): American Society of Health-System Pharmacists; 2013.',
    '《静脉用药集中调配质量管理规范》（卫办医政发〔2010〕62号）. 卫生部办公厅，2010.',
  ],
  purpose:
    '供配置静脉用药时快速查阅常用注射剂可选的溶媒和配伍注意事项。只列常用溶媒，不是完整的配伍禁忌表：浓度、溶媒用量和配伍以药品说明书为准，两药同瓶前仍须查对配伍资料。',
  departures: [],
};
