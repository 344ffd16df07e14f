import type { ToolEvidence } from '../../lib/calculator';

export const wellsEvidence: ToolEvidence = {
  sources: [
    'Wells PS, Anderson DR, Bormanis J, et al. Value of assessment of pretest probability of deep-vein thrombosis in clinical management. Lancet. 1997;350(9094):1795-1798.',
    'Wells PS, Ginsberg JS, Anderson DR, et al. Use of a clinical model for safe management of patients with suspected pulmonary embolism. Ann Intern Med. 1998;129(12):997-1005.',
    'Wells PS, Anderson DR, Rodger M, et al. Derivation of a simple clinical model to categorize patients probability of pulmonary embolism: increasing the models utility with the SimpliRED D-dimer. Thromb Haemost. 2000;83(3):416-420.',
  ],
  purpose:
    '用于估计疑似下肢深静脉血栓（DVT）或肺栓塞（PE）患者的验前概率，以决定先查D-二聚体还是直接做影像学检查；不能单独确诊或排除静脉血栓栓塞，低度可能者也需D-二聚体阴性才能排除。',
  departures: [
    'DVT评分的“DVT病史 (+1)”：出自Wells等2003年的修订版（N Engl J Med），该版只分“可能”（≥2分）与“不太可能”两级；1997年原版没有此项。本工具把它加在原版的三级分类（≤0、1–2、≥3分）上。',
    'DVT各级概率：本工具的“约5%、约17%、约53%”取自Wells等2006年的汇总分析（JAMA）；1997年原文为3%、17%、75%。',
    'PE评分的“其他诊断可能性≥PE (-2)”：原规则没有此项，而是“其他诊断的可能性小于PE”计+3分。因此本工具PE评分范围为−2至9.5分，原规则为0至12.5分。',
    'PE分级：本工具≤1分为低度、>1至6分为中度、>6分为高度，1.5分归为中度；原规则<2分为低度、2–6分为中度、>6分为高度，1.5分属低度。',
    'PE评分的“近4周内手术或制动”：原规则为制动≥3天或近4周内手术；本工具未写明制动天数。',
  ],
};
