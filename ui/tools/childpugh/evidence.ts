import type { ToolEvidence } from '../../lib/calculator';

export const childpughEvidence: ToolEvidence = {
  sources: [
    'Child CG, Turcotte JG. Surgery and portal hypertension. In: Child CG, editor. The liver and portal hypertension. Philadelphia: Saunders; 1964. p. 50-64.',
    'Pugh RN, Murray-Lyon IM, Dawson JL, et al. Transection of the oesophagus for bleeding oesophageal varices. Br J Surg. 1973;60(8):646-649.',
  ],
  purpose:
    '用于评估肝硬化患者的肝功能储备与预后，辅助判断手术和用药风险；不适用于无肝硬化的急性肝损伤，肝移植排序应采用MELD评分。',
  departures: [
    '原发性胆汁性胆管炎（旧称原发性胆汁性肝硬化）：Pugh原文对此类患者的胆红素分界为1–4 mg/dL（约17–68 μmol/L）计1分、4–10 mg/dL（约68–171 μmol/L）计2分、>10 mg/dL计3分；本工具对所有患者都按34.2与51.3 μmol/L分界。',
  ],
};
