import type { ToolEvidence } from '../../lib/calculator';

export const mewsEvidence: ToolEvidence = {
  sources: [
    'Subbe CP, Kruger M, Rutherford P, et al. Validation of a modified Early Warning Score in medical admissions. QJM. 2001;94(10):521-526.',
  ],
  purpose:
    '用于急诊和普通病房成人患者的床旁生命体征监测，早期发现病情恶化并提示加强监测或呼叫医生；不用于诊断具体疾病，也不适用于儿童和孕产妇（需用专用预警评分）。',
  departures: [
    '收缩压：≥200 mmHg计1分（原表2分）。',
    '心率：≤40次/分计3分（原表2分）；41–50次/分计2分（原表1分）；51–60次/分计1分（原表0分）。',
    '呼吸频率：<9次/分计3分（原表2分）。',
    '体温：<35 ℃计3分（原表2分）；35–35.9 ℃计2分、38–38.4 ℃计1分（原表均为0分）；≥38.5 ℃计3分（原表2分）。因此本工具总分最高15分（原表14分）。',
    '分级：原文以总分≥5分提示死亡及转入ICU的风险增加；本工具的四级（0–2分正常、3–4分警惕、5–6分危险、≥7分极度危险）及各级处理建议不出自原文。',
  ],
};
