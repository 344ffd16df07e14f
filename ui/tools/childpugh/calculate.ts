import { formatNumber } from '../../lib/format';
import { bandOf } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { childpughMeta } from './meta';

/** A clinical finding as the form offers it; any other text counts as the worst. */
export type Finding = 'none' | 'mild' | 'moderate';

export interface ChildPughInput {
  /** Total bilirubin, μmol/L. */
  bilirubin: number;
  /** Serum albumin, g/L. */
  albumin: number;
  /** Prolongation of the prothrombin time, seconds (not the INR). */
  pt: number;
  ascites: Finding;
  encephalopathy: Finding;
}

export type ChildPughGrade = 'A' | 'B' | 'C';

export interface ChildPughResult {
  /** 5 to 15. */
  score: number;
  grade: ChildPughGrade;
  mortalityRate: string;
  interpretation: string;
  recommendation: string;
  reference: string;
}

type LabValue = 'bilirubin' | 'albumin' | 'pt';
type ClinicalFinding = 'ascites' | 'encephalopathy';

/** Every item scores from 1 to 3 points. */
const LEAST_POINTS = 1;
const MOST_POINTS = 3;

interface LabItem {
  readonly key: LabValue;
  /** The item's name and unit in a chart note. */
  readonly short: string;
  readonly unit: string;
  /** The values that score 1 point, then those that score 2; every other value scores 3. */
  readonly onePoint: (value: number) => boolean;
  readonly twoPoints: (value: number) => boolean;
}

/**
 * The laboratory items in the form's order. Mind the closed ends: a
 * bilirubin of 34.2 or 51.3 scores 2, an albumin of exactly 35 scores 2,
 * a prolongation of exactly 4 or 6 seconds scores 2.
 */
export const LAB_ITEMS = [
  {
    key: 'bilirubin',
    short: '总胆红素',
    unit: ' μmol/L',
    onePoint: (bilirubin) => bilirubin < 34.2,
    twoPoints: (bilirubin) => bilirubin <= 51.3,
  },
  {
    key: 'albumin',
    short: '白蛋白',
    unit: ' g/L',
    onePoint: (albumin) => albumin > 35,
    twoPoints: (albumin) => albumin >= 28,
  },
  {
    key: 'pt',
    short: '凝血酶原时间延长',
    unit: '秒',
    onePoint: (seconds) => seconds < 4,
    twoPoints: (seconds) => seconds <= 6,
  },
] as const satisfies readonly LabItem[];

export interface FindingOption {
  readonly value: Finding;
  /** The choice as the form labels it, before its points. */
  readonly label: string;
  readonly points: number;
}

/** The two clinical findings in the form's order, each with its choices from the mildest. */
export const FINDINGS = [
  {
    key: 'ascites',
    caption: '腹水',
    options: [
      { value: 'none', label: '无', points: 1 },
      { value: 'mild', label: '轻度', points: 2 },
      { value: 'moderate', label: '中重度', points: 3 },
    ],
  },
  {
    key: 'encephalopathy',
    caption: '肝性脑病',
    options: [
      { value: 'none', label: '无', points: 1 },
      { value: 'mild', label: 'I-II级', points: 2 },
      { value: 'moderate', label: 'III-IV级', points: 3 },
    ],
  },
] as const satisfies readonly {
  key: ClinicalFinding;
  caption: string;
  options: readonly FindingOption[];
}[];

export const CHILD_PUGH_LOWEST = (LAB_ITEMS.length + FINDINGS.length) * LEAST_POINTS;
export const CHILD_PUGH_HIGHEST = (LAB_ITEMS.length + FINDINGS.length) * MOST_POINTS;

/** The grades over the score, from A up; each badge takes its palette level's colours. */
export const CHILD_PUGH_GRADES = [
  {
    below: 7,
    grade: 'A',
    severity: 'normal',
    mortalityRate: '约10%',
    interpretation: '肝功能代偿良好',
    recommendation: '可耐受各类手术',
  },
  {
    below: 10,
    grade: 'B',
    severity: 'moderate',
    mortalityRate: '约30%',
    interpretation: '肝功能中度损害',
    recommendation: '可耐受小手术，大手术需谨慎',
  },
  {
    below: Infinity,
    grade: 'C',
    severity: 'severe',
    mortalityRate: '约80%',
    interpretation: '肝功能失代偿',
    recommendation: '手术风险极高，禁忌择期手术',
  },
] as const satisfies readonly (Pick<
  ChildPughResult,
  'grade' | 'mortalityRate' | 'interpretation' | 'recommendation'
> & { below: number; severity: Severity })[];

const REFERENCE = `Child-Pugh Classification (${childpughMeta.reference})`;

function labPoints(item: LabItem, value: number): number {
  if (item.onePoint(value)) return 1;
  return item.twoPoints(value) ? 2 : MOST_POINTS;
}

function chosenOption(options: readonly FindingOption[], value: string): FindingOption | undefined {
  return options.find((option) => option.value === value);
}

/** Each item's points, in the form's order. */
function itemPoints(input: ChildPughInput): Record<LabValue | ClinicalFinding, number> {
  const points = {} as Record<LabValue | ClinicalFinding, number>;
  for (const item of LAB_ITEMS) points[item.key] = labPoints(item, input[item.key]);
  for (const { key, options } of FINDINGS) {
    points[key] = chosenOption(options, input[key])?.points ?? MOST_POINTS;
  }
  return points;
}

/** Liver function in cirrhosis: five items of 1 to 3 points, graded A (5–6), B (7–9), C (10–15). */
export function calculateChildPugh(input: ChildPughInput): ChildPughResult {
  const score = Object.values(itemPoints(input)).reduce((total, points) => total + points, 0);
  const { grade, mortalityRate, interpretation, recommendation } = bandOf(CHILD_PUGH_GRADES, score);
  return { score, grade, mortalityRate, interpretation, recommendation, reference: REFERENCE };
}

/** "Child-Pugh分级 B级（8分）：总胆红素40 μmol/L 2分，…，腹水轻度 2分，肝性脑病无 1分" */
export function childPughChartNote(input: ChildPughInput, result: ChildPughResult): string {
  const points = itemPoints(input);
  const labs = LAB_ITEMS.map(
    ({ key, short, unit }) => `${short}${formatNumber(input[key])}${unit} ${points[key]}分`,
  );
  const findings = FINDINGS.map(({ key, caption, options }) => {
    const chosen = chosenOption(options, input[key]) ?? options[options.length - 1];
    return `${caption}${chosen.label} ${points[key]}分`;
  });
  return `Child-Pugh分级 ${result.grade}级（${result.score}分）：${[...labs, ...findings].join('，')}`;
}
