import { formatNumber } from '../../lib/format';
import { roundTo } from '../../lib/round';
import { bandOf } from '../../lib/scoring';

/** A calculation's arguments as one record, for the form's start values and the chart note. */
export interface IbwInput {
  /** cm, greater than 0. */
  height: number;
  /** Actual weight, kg, greater than 0. */
  weight: number;
  male: boolean;
}

export type IbwCategory = '偏瘦' | '正常' | '超重' | '肥胖';

export interface IbwResult {
  /** Ideal body weight, kg, one decimal. */
  ibw: number;
  /** Adjusted body weight, kg, one decimal. */
  abw: number;
  /** kg/m², one decimal. */
  bmi: number;
  category: IbwCategory;
}

/**
 * The Chinese adult classes of the index, each cut-off belonging to the class
 * above it, with the colour the form paints the index in.
 */
export const IBW_INDEX_CLASSES = [
  { below: 18.5, category: '偏瘦', colour: '#2196f3' },
  { below: 24, category: '正常', colour: '#4caf50' },
  { below: 28, category: '超重', colour: '#ff9800' },
  { below: Infinity, category: '肥胖', colour: '#f44336' },
] as const satisfies readonly { below: number; category: IbwCategory; colour: string }[];

/** kg at 152.4 cm (five feet), by sex. */
const BASE_WEIGHT = { male: 50, female: 45.5 } as const;
/** kg per cm above 152.4 cm (about 2.3 kg per inch). */
const KG_PER_CM = 0.91;
/** The share of the weight above the ideal that counts toward the adjusted weight. */
const EXCESS_SHARE = 0.4;

/**
 * Ideal weight by Devine (Drug Intell Clin Pharm 1974;8:650–655); adjusted
 * weight with the 0.4 share of the excess of Bauer et al. (Eur J Clin
 * Pharmacol 1983;24:643–647), or the actual weight when there is no excess.
 * Below about 97.5 cm for a man and 102.4 cm for a woman the ideal weight is
 * 0 kg or less, which `hasIdealWeight` tells apart.
 */
export function calculateIbw(height: number, weight: number, male: boolean): IbwResult {
  const ideal = (male ? BASE_WEIGHT.male : BASE_WEIGHT.female) + KG_PER_CM * (height - 152.4);
  const excess = weight - ideal;
  const adjusted = excess > 0 ? ideal + EXCESS_SHARE * excess : weight;
  const index = weight / (height / 100) ** 2;
  return {
    ibw: roundTo(ideal, 1),
    abw: roundTo(adjusted, 1),
    bmi: roundTo(index, 1),
    // The unrounded index is classed: a raw 23.98 shows as 24 but is 正常.
    category: bandOf(IBW_INDEX_CLASSES, index).category,
  };
}

/** Whether the result holds an ideal weight at all: one that does not round to 0 kg or less. */
export function hasIdealWeight(result: IbwResult): boolean {
  return result.ibw > 0;
}

/** The index's colour, from the rounded value, so 23.98 shown as 24 is orange. */
export function indexColour(bmi: number): string {
  return bandOf(IBW_INDEX_CLASSES, bmi).colour;
}

/** "理想体重 66 kg（Devine公式），调整体重 65 kg，BMI 22.5 kg/m²（正常）：男性，身高170 cm，体重65 kg" */
export function ibwChartNote({ height, weight, male }: IbwInput, result: IbwResult): string {
  return (
    `理想体重 ${formatNumber(result.ibw)} kg（Devine公式），调整体重 ${formatNumber(result.abw)} kg，` +
    `BMI ${formatNumber(result.bmi)} kg/m²（${result.category}）：` +
    `${male ? '男性' : '女性'}，身高${formatNumber(height)} cm，体重${formatNumber(weight)} kg`
  );
}
