import type { ToolEvidence } from '../../lib/calculator';

export const ibwEvidence: ToolEvidence = {
  sources: [
    'Devine BJ. Gentamicin therapy. Drug Intell Clin Pharm. 1974;8:650-655.',
    'Bauer LA, Edwards WA, Dellinger EP, et al. Influence of weight on aminoglycoside pharmacokinetics in normal weight and morbidly obese patients. Eur J Clin Pharmacol. 1983;24(5):643-647.',
  ],
  purpose:
    '按Devine公式估算成人理想体重，并按0.4系数估算肥胖者的调整体重，供按体重给药的药物（如氨基糖苷类）选择给药体重时参考。不适用于儿童；某种药物该用实际体重、理想体重还是调整体重，以说明书或药学指南为准。',
  departures: [
    '身高低于152.4 cm：本工具按同一公式向下外推，理想体重低于50 kg（男）或45.5 kg（女）；Devine公式只给出5英尺（152.4 cm）以上每英寸加2.3 kg，对更矮者没有定义。',
    '实际体重不超过理想体重时，“调整体重”一栏直接显示实际体重；Bauer的调整体重（理想体重+0.4×超出部分）只针对超过理想体重的患者。',
    '改用调整体重的提示以BMI≥30为界，与本工具按中国标准以BMI≥28判为“肥胖”不一致；文献中多以实际体重超过理想体重的120%–130%作为改用调整体重的指征。',
  ],
  departsFrom: 'standard',
};
