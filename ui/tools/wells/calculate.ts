import { formatNumber } from '../../lib/format';
import { bandOf, itemsInNote, sumPoints, type Band, type ScoreItem } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { wellsMeta } from './meta';

/** The findings of the DVT rule; a missing finding counts as absent. */
export interface WellsDvtFindings {
  /** Active cancer, treated within 6 months or palliative. */
  cancer?: boolean;
  /** Paralysis, paresis or recent plaster immobilisation of a leg. */
  paralysis?: boolean;
  /** Bedridden 3 days or more, or major surgery within 4 weeks. */
  bedrest?: boolean;
  /** Localised tenderness along the deep veins. */
  tenderness?: boolean;
  wholeLegSwelling?: boolean;
  /** Calf swelling above 3 cm. */
  calfSwelling?: boolean;
  pittingEdema?: boolean;
  /** Collateral superficial veins, not varicose. */
  collateralVeins?: boolean;
  dvtHistory?: boolean;
  /** An alternative diagnosis at least as likely as DVT. */
  alternativeDiagnosis?: boolean;
}

/** The findings of the PE rule; a missing finding counts as absent. */
export interface WellsPeFindings {
  /** Previous PE or DVT. */
  peDvtHistory?: boolean;
  heartRateAbove100?: boolean;
  /** Surgery or immobilisation within 4 weeks. */
  surgeryOrImmobility?: boolean;
  /** Leg pain, swelling or tenderness. */
  dvtClinicalSigns?: boolean;
  /** An alternative diagnosis at least as likely as PE. */
  alternativeDiagnosisPE?: boolean;
  hemoptysis?: boolean;
  cancerActive?: boolean;
}

export interface WellsDvtInput extends WellsDvtFindings {
  type: 'dvt';
}

export interface WellsPeInput extends WellsPeFindings {
  type: 'pe';
}

export type WellsInput = WellsDvtInput | WellsPeInput;
export type WellsVariant = WellsInput['type'];
export type WellsFinding = keyof WellsDvtFindings | keyof WellsPeFindings;

export type WellsProbability = 'low' | 'moderate' | 'high';

interface WellsResultCommon {
  /** Whole points in the DVT rule, halves in the PE rule; below 0 when the alternative outweighs. */
  score: number;
  probability: WellsProbability;
  probabilityText: string;
  recommendation: string;
  reference: string;
}

export interface WellsDvtResult extends WellsResultCommon {
  /** Expected prevalence of DVT in the class. */
  dvtProbability: string;
}

export interface WellsPeResult extends WellsResultCommon {
  /** Expected prevalence of PE in the class. */
  peProbability: string;
}

export type WellsResult = WellsDvtResult | WellsPeResult;

/** The DVT findings in the form's order. */
export const WELLS_DVT_ITEMS = [
  {
    key: 'cancer',
    label: '活动性癌症（近6个月治疗或姑息治疗）',
    points: 1,
    short: '活动性癌症',
  },
  { key: 'paralysis', label: '瘫痪、轻瘫或近期下肢石膏固定', points: 1 },
  { key: 'bedrest', label: '近期卧床≥3天或近4周内大手术', points: 1 },
  { key: 'tenderness', label: '沿深静脉走行的局部压痛', points: 1 },
  { key: 'wholeLegSwelling', label: '整个下肢肿胀', points: 1 },
  { key: 'calfSwelling', label: '小腿肿胀>3cm', points: 1 },
  { key: 'pittingEdema', label: '凹陷性水肿', points: 1 },
  {
    key: 'collateralVeins',
    label: '浅静脉侧支循环（非静脉曲张）',
    points: 1,
    short: '浅静脉侧支循环',
  },
  { key: 'dvtHistory', label: 'DVT病史', points: 1 },
  { key: 'alternativeDiagnosis', label: '其他诊断可能性≥DVT', points: -2 },
] as const satisfies readonly ScoreItem<keyof WellsDvtFindings>[];

/**
 * The PE findings in the form's order. This tool's PE rule subtracts 2 for an
 * alternative diagnosis at least as likely as PE, as its DVT rule does, and
 * has no item adding points for PE being the likeliest diagnosis; that
 * departure from the published rule is kept on purpose.
 */
export const WELLS_PE_ITEMS = [
  { key: 'peDvtHistory', label: 'PE或DVT病史', points: 1.5 },
  { key: 'heartRateAbove100', label: '心率>100次/分', points: 1.5 },
  { key: 'surgeryOrImmobility', label: '近4周内手术或制动', points: 1.5 },
  {
    key: 'dvtClinicalSigns',
    label: 'DVT临床表现（下肢疼痛、肿胀、触痛）',
    points: 3,
    short: 'DVT临床表现',
  },
  { key: 'alternativeDiagnosisPE', label: '其他诊断可能性≥PE', points: -2 },
  { key: 'hemoptysis', label: '咯血', points: 1 },
  { key: 'cancerActive', label: '活动性癌症', points: 1 },
] as const satisfies readonly ScoreItem<keyof WellsPeFindings>[];

type ClassRow = Pick<WellsResultCommon, 'probability' | 'probabilityText' | 'recommendation'> & {
  below: number;
  severity: Severity;
};

/** DVT classes over whole points: low up to 0, moderate 1 and 2, high from 3. */
export const WELLS_DVT_LEVELS = [
  {
    below: 1,
    probability: 'low',
    severity: 'normal',
    probabilityText: '低度可能',
    dvtProbability: '约5%',
    recommendation: 'D-二聚体阴性可排除',
  },
  {
    below: 3,
    probability: 'moderate',
    severity: 'moderate',
    probabilityText: '中度可能',
    dvtProbability: '约17%',
    recommendation: 'D-二聚体检测或超声检查',
  },
  {
    below: Infinity,
    probability: 'high',
    severity: 'severe',
    probabilityText: '高度可能',
    dvtProbability: '约53%',
    recommendation: '直接行超声检查',
  },
] as const satisfies readonly (ClassRow & Pick<WellsDvtResult, 'dvtProbability'>)[];

/**
 * PE classes over half points: low up to 1 (1.5 is already moderate),
 * moderate up to 6, high from 6.5.
 */
export const WELLS_PE_LEVELS = [
  {
    below: 1.5,
    probability: 'low',
    severity: 'normal',
    probabilityText: '低度可能',
    peProbability: '约3.6%',
    recommendation: 'D-二聚体阴性可排除',
  },
  {
    below: 6.5,
    probability: 'moderate',
    severity: 'moderate',
    probabilityText: '中度可能',
    peProbability: '约20.5%',
    recommendation: 'D-二聚体检测或CTPA',
  },
  {
    below: Infinity,
    probability: 'high',
    severity: 'severe',
    probabilityText: '高度可能',
    peProbability: '约66.7%',
    recommendation: '直接行CTPA检查',
  },
] as const satisfies readonly (ClassRow & Pick<WellsPeResult, 'peProbability'>)[];

interface WellsVariantTable {
  /** The variant in a chart note. */
  readonly name: string;
  /** Its button on the switch. */
  readonly button: string;
  readonly items: readonly ScoreItem<WellsFinding>[];
  readonly levels: readonly (Band & { readonly severity: Severity })[];
  /** The caption above the expected prevalence. */
  readonly probabilityCaption: string;
}

/** What each variant shows and scores by. */
export const WELLS_VARIANTS: Readonly<Record<WellsVariant, WellsVariantTable>> = {
  dvt: {
    name: 'DVT',
    button: 'DVT评分',
    items: WELLS_DVT_ITEMS,
    levels: WELLS_DVT_LEVELS,
    probabilityCaption: 'DVT概率',
  },
  pe: {
    name: 'PE',
    button: 'PE评分',
    items: WELLS_PE_ITEMS,
    levels: WELLS_PE_LEVELS,
    probabilityCaption: 'PE概率',
  },
};

/** The DVT rule: whole points, the alternative diagnosis subtracting 2. */
export function calculateWellsDvt(input: WellsDvtInput): WellsDvtResult {
  const score = sumPoints(WELLS_DVT_ITEMS, (key) => input[key] === true);
  const { probability, probabilityText, dvtProbability, recommendation } = bandOf(
    WELLS_DVT_LEVELS,
    score,
  );
  return {
    score,
    probability,
    probabilityText,
    dvtProbability,
    recommendation,
    reference: wellsMeta.reference,
  };
}

/** The PE rule: half points; sums of halves are exact, so nothing is rounded. */
export function calculateWellsPe(input: WellsPeInput): WellsPeResult {
  const score = sumPoints(WELLS_PE_ITEMS, (key) => input[key] === true);
  const { probability, probabilityText, peProbability, recommendation } = bandOf(
    WELLS_PE_LEVELS,
    score,
  );
  return {
    score,
    probability,
    probabilityText,
    peProbability,
    recommendation,
    reference: wellsMeta.reference,
  };
}

/** A record of type "dvt" takes the DVT rule; every other record, even one without a type, the PE rule. */
export function calculateWells(input: WellsInput): WellsResult {
  return input.type === 'dvt' ? calculateWellsDvt(input) : calculateWellsPe(input);
}

/** The variant that gave a result. */
export function variantOf(result: WellsResult): WellsVariant {
  return 'dvtProbability' in result ? 'dvt' : 'pe';
}

/** The expected prevalence in the result's class, of DVT or of PE. */
export function probabilityOf(result: WellsResult): string {
  return 'dvtProbability' in result ? result.dvtProbability : result.peProbability;
}

/** "Wells评分 DVT 2分（中度可能），DVT概率约17%：活动性癌症、整个下肢肿胀" */
export function wellsChartNote(input: WellsInput, result: WellsResult): string {
  const { name, items, probabilityCaption } = WELLS_VARIANTS[variantOf(result)];
  const findings: Partial<Record<WellsFinding, boolean>> = input;
  const ticked = itemsInNote(items, (key) => findings[key] === true, '无阳性发现');
  return `Wells评分 ${name} ${formatNumber(result.score)}分（${result.probabilityText}），${probabilityCaption}${probabilityOf(result)}：${ticked}`;
}
