import { hasbledMeta } from './meta';

/** The nine items, one point each; a missing item counts as absent. */
export interface HasBledInput {
  /** H: systolic pressure above 160 mmHg or poorly controlled. */
  hypertension?: boolean;
  /** A: dialysis, transplant, or creatinine above 200 µmol/L. */
  abnormalRenal?: boolean;
  /** A: cirrhosis, or bilirubin above twice normal. */
  abnormalLiver?: boolean;
  /** S: previous stroke. */
  stroke?: boolean;
  /** B: bleeding history or predisposition. */
  bleedingHistory?: boolean;
  /** L: labile INR under warfarin. */
  labileINR?: boolean;
  /** E: 65 years or older. */
  elderly?: boolean;
  /** D: antiplatelet drugs or NSAIDs. */
  drugs?: boolean;
  /** D: 8 or more drinks a week. */
  alcohol?: boolean;
}

export type HasBledRiskLevel = 'low' | 'high';

export interface HasBledResult {
  /** 0 to 9. */
  score: number;
  riskLevel: HasBledRiskLevel;
  riskText: string;
  /** Expected yearly rate of major bleeding. */
  bleedingRate: string;
  recommendation: string;
  reference: string;
}

export const HAS_BLED_ITEMS = [
  'hypertension',
  'abnormalRenal',
  'abnormalLiver',
  'stroke',
  'bleedingHistory',
  'labileINR',
  'elderly',
  'drugs',
  'alcohol',
] as const satisfies readonly (keyof HasBledInput)[];

const BY_LEVEL: Record<
  HasBledRiskLevel,
  Pick<HasBledResult, 'riskText' | 'bleedingRate' | 'recommendation'>
> = {
  low: { riskText: '低出血风险', bleedingRate: '约1-2%', recommendation: '可常规抗凝治疗' },
  high: {
    riskText: '高出血风险',
    bleedingRate: '约4-6%',
    recommendation: 'HAS-BLED≥3分提示高出血风险，需加强监测和随访',
  },
};

/** Major-bleeding risk under anticoagulation: one point per item, high from 3 points. */
export function calculateHasBled(input: HasBledInput): HasBledResult {
  const score = HAS_BLED_ITEMS.filter((item) => input[item]).length;
  const riskLevel: HasBledRiskLevel = score >= 3 ? 'high' : 'low';
  return {
    score,
    riskLevel,
    ...BY_LEVEL[riskLevel],
    reference: `HAS-BLED Score - ${hasbledMeta.reference}`,
  };
}
