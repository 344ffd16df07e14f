import type { ToolEvidence } from '../../lib/calculator';

export const qsofaEvidence: ToolEvidence = {
  sources: [
    'Seymour CW, Liu VX, Iwashyna TJ, et al. Assessment of clinical criteria for sepsis: for the Third International Consensus Definitions for Sepsis and Septic Shock (Sepsis-3). JAMA. 2016;315(8):762-774.',
    'Singer M, Deutschman CS, Seymour CW, et al. The Third International Consensus Definitions for Sepsis and Septic Shock (Sepsis-3). JAMA. 2016;315(8):801-810.',
    'Evans L, Rhodes A, Alhazzani W, et al. Surviving sepsis campaign: international guidelines for management of sepsis and septic shock 2021. Intensive Care Med. 2021;47(11):1181-1247.',
  ],
  purpose:
    '用于院外、急诊或普通病房快速识别可能预后不良的感染患者；不是脓毒症的诊断标准，阴性不能排除脓毒症，2021年拯救脓毒症运动指南也不建议单独用它作为脓毒症筛查工具。',
  departures: [
    '院内死亡率：“约3%”（<2分）和“10-20%”（≥2分）是本工具给出的近似数值，并非出自Seymour 2016原文。',
  ],
};
