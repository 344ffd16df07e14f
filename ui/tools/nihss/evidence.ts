import type { ToolEvidence } from '../../lib/calculator';

export const nihssEvidence: ToolEvidence = {
  sources: [
    'Brott T, Adams HP Jr, Olinger CP, et al. Measurements of acute cerebral infarction: a clinical examination scale. Stroke. 1989;20(7):864-870.',
    'Lyden P, Brott T, Tilley B, et al. Improved reliability of the NIH Stroke Scale using video training. Stroke. 1994;25(11):2220-2226.',
  ],
  purpose:
    '用于急性卒中患者神经功能缺损的标准化评估，入院时及溶栓、取栓前后动态评估；总分不能单独决定是否溶栓或取栓，后循环卒中时可能低估病情。',
  departures: [
    '上下肢运动（原量表5a/5b、6a/6b项）：原量表为0分无漂移、1分漂移、2分有部分抗重力动作、3分不能抗重力（肢体落下）、4分无运动；本工具2分为“不能对抗重力”（上肢）或“5秒内快速下落”（下肢），“无运动”计3分（原量表4分），没有单独的“部分抗重力”一级。',
    '截肢或关节融合：本工具计4分并计入总分；原量表记为UN（不可测），不计入总分，并需注明原因。',
    '条目编号：本工具按1–15顺序编号（如“4. 眼球运动”“7-8. 运动上肢”）；原量表编号为1a、1b、1c、2至11（凝视为第2项，上肢为5a/5b，下肢为6a/6b，忽视为第11项）。复制到病历的结果沿用原量表编号。',
  ],
};
