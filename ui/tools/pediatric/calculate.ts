import { formatFixed, formatNumber } from '../../lib/format';
import { roundTo } from '../../lib/round';
import { pediatricMeta } from './meta';

/** The basis of the prescribed dose: per kilogram of body weight or per square metre of body surface. */
export type DosingMethod = 'weight' | 'bsa';

export type DoseFrequency = 1 | 2 | 3 | 4;

export interface PediatricDoseInput {
  /** kg, greater than 0. */
  weight: number;
  /** cm, greater than 0; the body surface needs it under either method. */
  height: number;
  /** Prescribed daily dose, mg/kg under "weight", mg/m² under "bsa"; greater than 0. */
  dose: number;
  /** Doses per day. */
  frequency: DoseFrequency;
  method: DosingMethod;
}

/** Every number rounded to two decimals, halves up. */
export interface PediatricDoseResult {
  /** Body surface area, m². */
  bsa: number;
  /** mg per day. */
  dailyDose: number;
  /** mg per administration. */
  singleDose: number;
  /** The daily dose per kilogram, mg/kg. */
  dosePerKg: number;
  /** The daily dose per square metre, mg/m². */
  dosePerM2: number;
  reference: string;
}

/** The two methods in the selector's order. */
export const DOSING_METHODS: readonly { value: DosingMethod; label: string }[] = [
  { value: 'weight', label: '按体重 (mg/kg)' },
  { value: 'bsa', label: '按体表面积 (mg/㎡)' },
];

/**
 * The unit of the prescribed dose as the screen writes it, square metres as
 * "㎡". The dose is a daily one, split over the doses of the day, so every
 * caption of it says "/日": a per-dose figure typed here would give a single
 * dose several times too small.
 */
export const DAILY_DOSE_UNITS: Readonly<Record<DosingMethod, string>> = {
  weight: 'mg/kg/日',
  bsa: 'mg/㎡/日',
};

export const DOSE_FREQUENCIES = ([1, 2, 3, 4] as const).map((count) => ({
  value: count,
  label: `每日${count}次`,
}));

const METHOD_NAMES: Readonly<Record<DosingMethod, string>> = {
  weight: '按体重',
  bsa: '按体表面积',
};

/** Body surface area by Mosteller, m², unrounded: √(height cm × weight kg ÷ 3600). */
export function bodySurfaceArea(height: number, weight: number): number {
  return Math.sqrt((height * weight) / 3600);
}

/**
 * The daily and single dose and the daily dose in both units. Every figure
 * comes from the unrounded area and daily dose, and each is rounded on its
 * own only at the end. The form passes only weight, height and dose above 0.
 */
export function calculatePediatricDose(input: PediatricDoseInput): PediatricDoseResult {
  const { weight, height, dose, frequency, method } = input;
  const area = bodySurfaceArea(height, weight);
  const daily = method === 'weight' ? dose * weight : dose * area;
  return {
    bsa: roundTo(area, 2),
    dailyDose: roundTo(daily, 2),
    singleDose: roundTo(daily / frequency, 2),
    dosePerKg: roundTo(daily / weight, 2),
    dosePerM2: roundTo(daily / area, 2),
    reference: pediatricMeta.reference,
  };
}

/**
 * "儿童用药换算 单次100 mg，每日2次（日总200 mg）：按体重10 mg/kg/日，体重20 kg，身高110 cm，
 * 体表面积0.78 m²，折合255.84 mg/m²/日"
 */
export function pediatricChartNote(input: PediatricDoseInput, result: PediatricDoseResult): string {
  const { weight, height, dose, frequency, method } = input;
  const body = `体重${formatNumber(weight)} kg，身高${formatNumber(height)} cm，体表面积${formatFixed(result.bsa, 2)} m²`;
  const prescribed =
    method === 'weight' ? `${formatNumber(dose)} mg/kg/日` : `${formatNumber(dose)} mg/m²/日`;
  const converted =
    method === 'weight'
      ? `${formatNumber(result.dosePerM2)} mg/m²/日`
      : `${formatNumber(result.dosePerKg)} mg/kg/日`;
  return (
    `${pediatricMeta.name} 单次${formatNumber(result.singleDose)} mg，每日${frequency}次` +
    `（日总${formatNumber(result.dailyDose)} mg）：${METHOD_NAMES[method]}${prescribed}，${body}，折合${converted}`
  );
}
