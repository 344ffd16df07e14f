import { formatNumber } from '../../lib/format';
import { roundTo } from '../../lib/round';
import type { RiskLevel } from '../../styles/ResultDisplay';
import { creatinineMeta } from './meta';

export type Gender = 'male' | 'female';
export type CreatinineUnit = 'mg/dL' | 'μmol/L';
export type WeightType = 'actual' | 'ideal';

export interface CreatinineInput {
  /** Years; decimals allowed. */
  age: number;
  /** Measured body weight, kg; used unless the ideal weight is. */
  weight: number;
  gender: Gender;
  /** In `serumCreatinineUnit`. */
  serumCreatinine: number;
  serumCreatinineUnit: CreatinineUnit;
  weightType: WeightType;
  /** cm; given only when `weightType` is "ideal". */
  height?: number;
}

export type CkdStageId = 'G1' | 'G2' | 'G3a' | 'G4' | 'G5';

export interface CreatinineResult {
  /** mL/min, one decimal. */
  ccr: number;
  /** "G2: 肾功能轻度下降" */
  category: string;
  categoryKey: CkdStageId;
  interpretation: string;
  reference: string;
  /** The formula with the numbers used. */
  formula: string;
}

export interface CkdStage {
  readonly stage: CkdStageId;
  /** mL/min; the stage reaches up to just below the bound of the stage before it. */
  readonly lowerBound: number;
  readonly category: string;
  readonly interpretation: string;
  /** The stage's tile border in the grid. */
  readonly color: string;
  /** Colours the value and the category chip of the result panel. */
  readonly riskLevel: RiskLevel;
}

/**
 * The stages from the best down, which is also the lookup order and the
 * grid's order. There is no separate G3b: G3a covers 30 to under 60.
 */
export const ckdStages = [
  {
    stage: 'G1',
    lowerBound: 90,
    category: '肾功能正常或增高',
    interpretation: '肾功能正常，鼓励健康生活方式，定期体检。',
    color: '#22c55e',
    riskLevel: 'low',
  },
  {
    stage: 'G2',
    lowerBound: 60,
    category: '肾功能轻度下降',
    interpretation: '肾功能轻度下降，需定期监测肾功能，评估肾毒性药物使用。',
    color: '#84cc16',
    riskLevel: 'low',
  },
  {
    stage: 'G3a',
    lowerBound: 30,
    category: '肾功能轻中度下降',
    interpretation: '肾功能中度下降，需积极控制血压、血糖等危险因素，避免肾毒性物质。',
    color: '#f59e0b',
    riskLevel: 'medium',
  },
  {
    stage: 'G4',
    lowerBound: 15,
    category: '肾功能重度下降',
    interpretation: '肾功能严重下降，需积极准备肾脏替代治疗（透析或移植）。',
    color: '#ef4444',
    riskLevel: 'high',
  },
  {
    stage: 'G5',
    lowerBound: 0,
    category: '肾衰竭',
    interpretation: '肾衰竭期，需立即开始肾脏替代治疗评估。',
    color: '#dc2626',
    riskLevel: 'critical',
  },
] as const satisfies readonly CkdStage[];

const GENDER_LABELS: Readonly<Record<Gender, string>> = { male: '男性', female: '女性' };

export const GENDERS = (['male', 'female'] as const).map((value) => ({
  value,
  label: GENDER_LABELS[value],
}));

const MICROMOL_PER_MG_DL = 88.42;
/** The clearance of a woman is this share of a man's with the same numbers. */
const FEMALE_FACTOR = 0.85;

/** Creatinine in mg/dL; a value in μmol/L is converted and rounded to two decimals. */
export function convertCreatinineToMgdl(value: number, unit: CreatinineUnit): number {
  return unit === 'mg/dL' ? value : roundTo(value / MICROMOL_PER_MG_DL, 2);
}

/**
 * Ideal body weight in kg, one decimal: 50 kg for a man, 45.5 kg for a
 * woman, plus 2.3 kg per inch above five feet. There is no lower limit, so a
 * short woman's ideal weight can fall to 0 or below.
 */
export function idealBodyWeight(height: number, gender: Gender): number {
  const inches = height / 2.54;
  const base = gender === 'male' ? 50 : 45.5;
  return roundTo(base + 2.3 * (inches - 60), 1);
}

/** mL/min, one decimal; a woman's clearance is reduced before rounding. No clamp either way. */
export function cockcroftGault(
  age: number,
  weight: number,
  creatinineMgdl: number,
  gender: Gender,
): number {
  const clearance = ((140 - age) * weight) / (72 * creatinineMgdl);
  return roundTo(gender === 'male' ? clearance : clearance * FEMALE_FACTOR, 1);
}

/** The first stage, from G1 down, whose lower bound the clearance reaches; below 0 is G5. */
export function findCkdStage(ccr: number): CkdStage {
  return ckdStages.find((stage) => stage.lowerBound <= ccr) ?? ckdStages[ckdStages.length - 1];
}

/** The weight the formula uses and, for an ideal weight, the height it comes from. */
function weightUsed(input: CreatinineInput): { weight: number; height?: number } {
  const { weightType, height, gender } = input;
  if (weightType === 'ideal' && height !== undefined) {
    return { weight: idealBodyWeight(height, gender), height };
  }
  return { weight: input.weight };
}

/**
 * Cockcroft-Gault clearance. The converted creatinine and the ideal weight
 * are rounded first and used as rounded, as the formula line shows them.
 * The form passes only a creatinine above 0 mg/dL and a weight above 0 kg.
 */
export function calculateCreatinineClearance(input: CreatinineInput): CreatinineResult {
  const creatinine = convertCreatinineToMgdl(input.serumCreatinine, input.serumCreatinineUnit);
  const { weight, height } = weightUsed(input);
  const ccr = cockcroftGault(input.age, weight, creatinine, input.gender);
  const stage = findCkdStage(ccr);
  const formula =
    `Ccr = [(140-${formatNumber(input.age)}) × ${height === undefined ? '体重' : 'IBW'} ${formatNumber(weight)}kg]` +
    ` / (72 × SCr ${formatNumber(creatinine)}mg/dL)` +
    (input.gender === 'female' ? ' × 0.85(女性)' : '');
  return {
    ccr,
    category: `${stage.stage}: ${stage.category}`,
    categoryKey: stage.stage,
    interpretation: stage.interpretation,
    reference: creatinineMeta.reference,
    formula,
  };
}

/**
 * "肌酐清除率 60.8 mL/min（G2: 肾功能轻度下降）：男性，65岁，体重70 kg，血肌酐1.2 mg/dL（Cockcroft-Gault）"
 */
export function creatinineChartNote(input: CreatinineInput, result: CreatinineResult): string {
  const { weight, height } = weightUsed(input);
  const weightPart =
    height === undefined
      ? `体重${formatNumber(weight)} kg`
      : `理想体重${formatNumber(weight)} kg（身高${formatNumber(height)} cm）`;
  const creatinine = convertCreatinineToMgdl(input.serumCreatinine, input.serumCreatinineUnit);
  const creatininePart =
    input.serumCreatinineUnit === 'mg/dL'
      ? `血肌酐${formatNumber(creatinine)} mg/dL`
      : `血肌酐${formatNumber(input.serumCreatinine)} μmol/L（${formatNumber(creatinine)} mg/dL）`;
  return (
    `肌酐清除率 ${formatNumber(result.ccr)} mL/min（${result.category}）：` +
    `${GENDER_LABELS[input.gender]}，${formatNumber(input.age)}岁，${weightPart}，${creatininePart}（Cockcroft-Gault）`
  );
}
