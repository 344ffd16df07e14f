import type { ToolEvidence } from '../../lib/calculator';

export const creatinineEvidence: ToolEvidence = {
  sources: [
    'Cockcroft DW, Gault MH. Prediction of creatinine clearance from serum creatinine. Nephron. 1976;16(1):31-41.',
    'Kidney Disease: Improving Global Outcomes (KDIGO) CKD Work Group. KDIGO 2012 clinical practice guideline for the evaluation and management of chronic kidney disease. Kidney Int Suppl. 2013;3(1):1-150.',
    'Devine BJ. Gentamicin therapy. Drug Intell Clin Pharm. 1974;8:650-655.',
  ],
  purpose:
    '用Cockcroft-Gault公式估算成人肌酐清除率，主要用于按肾功能调整药物剂量；它不等同于按体表面积标化的eGFR，不适用于血肌酐不稳定（如急性肾损伤）、儿童，以及极度肥胖、恶病质或肌肉量明显异常者。',
  departures: [
    'CKD分期未分G3a与G3b：本工具30–59 mL/min统一标为“G3a: 肾功能轻中度下降”；KDIGO为G3a 45–59（轻中度下降）、G3b 30–44（中重度下降）。',
    '分期依据：KDIGO的G1–G5分期针对按1.73 m²体表面积标化的GFR，且异常需持续3个月以上；本工具把单次、未标化的Cockcroft-Gault肌酐清除率（mL/min）直接套用该分期，仅供参考。',
    '体重：原公式使用实际体重；选“理想体重(IBW)”时本工具改用Devine公式（男50 kg、女45.5 kg，身高超过152.4 cm后每2.54 cm加2.3 kg），即使理想体重高于实际体重也照用，身高低于152.4 cm时也不设下限。',
  ],
  departsFrom: 'standard',
};
