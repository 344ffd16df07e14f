/** A laboratory test group, in the order of the look-up's tabs. */
export type CriticalCategoryId = 'blood' | 'biochemistry' | 'bloodgas' | 'coagulation' | 'urine';

export interface CriticalCategory {
  readonly id: CriticalCategoryId;
  readonly label: string;
}

/**
 * A test and the results beyond which it counts as a critical value. A test
 * critical on one side only has no threshold on the other.
 */
export interface CriticalValueItem {
  readonly name: string;
  readonly low?: number;
  readonly high?: number;
  /** The unit of both thresholds; empty for dimensionless tests. */
  readonly unit: string;
  readonly category: CriticalCategoryId;
}

export const criticalCategories: readonly CriticalCategory[] = [
  { id: 'blood', label: '血常规' },
  { id: 'biochemistry', label: '生化' },
  { id: 'bloodgas', label: '血气' },
  { id: 'coagulation', label: '凝血' },
  { id: 'urine', label: '尿液' },
];

/**
 * The thresholds, grouped by category in tab order. Haematocrit and oxygen
 * saturation are fractions (0.2 for 20 %), as the analysers report them.
 */
export const criticalValueTable: readonly CriticalValueItem[] = [
  { name: '白细胞(WBC)', low: 2, high: 20, unit: '×10⁹/L', category: 'blood' },
  { name: '血红蛋白(Hb)', low: 50, high: 200, unit: 'g/L', category: 'blood' },
  { name: '血小板(PLT)', low: 30, high: 800, unit: '×10⁹/L', category: 'blood' },
  { name: '红细胞(RBC)', low: 2, high: 7, unit: '×10¹²/L', category: 'blood' },
  { name: '红细胞压积(HCT)', low: 0.2, high: 0.6, unit: 'L/L', category: 'blood' },
  { name: '中性粒细胞', low: 0.5, high: 30, unit: '×10⁹/L', category: 'blood' },
  { name: '钾(K⁺)', low: 2.5, high: 6.5, unit: 'mmol/L', category: 'biochemistry' },
  { name: '钠(Na⁺)', low: 120, high: 160, unit: 'mmol/L', category: 'biochemistry' },
  { name: '氯(Cl⁻)', low: 80, high: 120, unit: 'mmol/L', category: 'biochemistry' },
  { name: '钙(Ca²⁺)', low: 1.7, high: 3.5, unit: 'mmol/L', category: 'biochemistry' },
  { name: '镁(Mg²⁺)', low: 0.4, high: 3, unit: 'mmol/L', category: 'biochemistry' },
  { name: '血糖(GLU)', low: 2.2, high: 22.2, unit: 'mmol/L', category: 'biochemistry' },
  { name: '尿素氮(BUN)', low: 2, high: 40, unit: 'mmol/L', category: 'biochemistry' },
  { name: '肌酐(Cr)', low: 30, high: 1200, unit: 'μmol/L', category: 'biochemistry' },
  { name: 'ALT', high: 500, unit: 'U/L', category: 'biochemistry' },
  { name: 'AST', high: 500, unit: 'U/L', category: 'biochemistry' },
  { name: '总胆红素(TBil)', high: 340, unit: 'μmol/L', category: 'biochemistry' },
  { name: '白蛋白(Alb)', low: 20, unit: 'g/L', category: 'biochemistry' },
  { name: '淀粉酶(Amy)', high: 400, unit: 'U/L', category: 'biochemistry' },
  { name: '肌酸激酶(CK)', high: 2000, unit: 'U/L', category: 'biochemistry' },
  { name: '乳酸脱氢酶(LDH)', high: 1000, unit: 'U/L', category: 'biochemistry' },
  { name: '碱性磷酸酶(ALP)', high: 800, unit: 'U/L', category: 'biochemistry' },
  { name: 'pH', low: 7, high: 7.6, unit: '', category: 'bloodgas' },
  { name: 'PaCO₂', low: 2, high: 8, unit: 'kPa', category: 'bloodgas' },
  { name: 'PaO₂', low: 6.7, high: 60, unit: 'kPa', category: 'bloodgas' },
  { name: 'HCO₃⁻', low: 10, high: 40, unit: 'mmol/L', category: 'bloodgas' },
  { name: 'BE', low: -10, high: 10, unit: 'mmol/L', category: 'bloodgas' },
  { name: 'SaO₂', low: 0.8, high: 1, unit: '', category: 'bloodgas' },
  { name: '乳酸', high: 10, unit: 'mmol/L', category: 'bloodgas' },
  { name: 'PT', high: 30, unit: '秒', category: 'coagulation' },
  { name: 'APTT', high: 100, unit: '秒', category: 'coagulation' },
  { name: 'INR', high: 5, unit: '', category: 'coagulation' },
  { name: '纤维蛋白原(Fbg)', low: 1, high: 10, unit: 'g/L', category: 'coagulation' },
  { name: 'D-二聚体', high: 5000, unit: 'μg/L', category: 'coagulation' },
  { name: 'TT', high: 100, unit: '秒', category: 'coagulation' },
  { name: '尿蛋白', high: 3.5, unit: 'g/L', category: 'urine' },
  { name: '尿糖', high: 55, unit: 'mmol/L', category: 'urine' },
  { name: '尿酮体', high: 3, unit: 'mmol/L', category: 'urine' },
  { name: '尿潜血', high: 3, unit: 'Cells/μL', category: 'urine' },
  { name: '尿pH', low: 4.5, high: 9, unit: '', category: 'urine' },
];
