import type { ToolEvidence } from '../../lib/calculator';

export const pediatricEvidence: ToolEvidence = {
  sources: [
    'Mosteller RD. Simplified calculation of body-surface area. N Engl J Med. 1987;317(17):1098.',
    '《中国国家处方集：化学药品与生物制品卷（儿童版）》. 中国国家处方集编委会，2013.',
  ],
  purpose:
    '按说明书或处方集给出的每日每千克（或每平方米体表面积）剂量，算出儿童的日总剂量和单次剂量。本工具不设年龄规则和最大剂量上限：结果不得超过成人剂量或说明书最大量，新生儿和肝肾功能不全者须另行调整。',
  departsFrom: 'standard',
  departures: [],
};
