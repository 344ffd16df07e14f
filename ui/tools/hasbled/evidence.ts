import type { ToolEvidence } from '../../lib/calculator';

export const hasbledEvidence: ToolEvidence = {
  sources: [
    'Pisters R, Lane DA, Nieuwlaat R, et al. A novel user-friendly score (HAS-BLED) to assess 1-year risk of major bleeding in patients with atrial fibrillation: the Euro Heart Survey. Chest. 2010;138(5):1093-1100.',
  ],
  purpose:
    '用于评估房颤患者抗凝治疗期间的大出血风险，找出可纠正的出血危险因素并决定随访强度；评分高不是停用或不启动抗凝的理由，须与CHA₂DS₂-VASc卒中风险联合评估。',
  departures: [
    '年龄：本工具≥65岁计1分；原文为>65岁，恰为65岁不计分。',
    '肝功能异常：原文为慢性肝病（如肝硬化）或胆红素>2倍正常上限同时AST/ALT/碱性磷酸酶>3倍正常上限；本工具只要胆红素>2倍正常即计分，不要求酶学条件。',
    '肾功能异常：原文为血肌酐≥200 μmol/L；本工具为>200 μmol/L，恰为200不计分。',
  ],
};
