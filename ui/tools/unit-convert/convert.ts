/**
 * Conversion of laboratory and bedside values between their conventional and
 * SI units. Each category converts directly between its two units by one
 * fixed rule; blood pH converts nothing and is only rated. Pure data and
 * functions, shared by the tool's form and any other conversion screen.
 */
import { formatNumber } from '../../lib/format';
import { roundTo } from '../../lib/round';

export type UnitCategoryId =
  'blood_glucose' | 'creatinine' | 'bun' | 'cholesterol' | 'temperature' | 'blood_gas' | 'blood_ph';

/** A unit as menus offer it: `value` is the code conversions use, `label` what is shown. */
export interface UnitOption {
  readonly value: string;
  readonly label: string;
}

export interface UnitCategory {
  readonly id: UnitCategoryId;
  /** The tab label. */
  readonly name: string;
  /** The standalone conversion screen's tab label; that screen has no tab for blood pH. */
  readonly pageName?: string;
  /** In menu order; the first is the unit a conversion starts from by default. */
  readonly units: readonly UnitOption[];
  readonly defaultFrom: string;
  readonly defaultTo: string;
  /** The rule from the first unit to the second, in words. */
  readonly formula: string;
  readonly reverseFormula: string;
  /** The standard the factor follows. */
  readonly reference: string;
  /** Set only where the value is rated rather than converted (blood pH). */
  readonly hasEvaluation?: true;
  readonly evaluationNormal?: string;
}

export interface UnitConversionInput {
  /** A category id; any other text converts nothing. */
  readonly category: string;
  readonly value: number;
  readonly fromUnit: string;
  readonly toUnit: string;
}

export type PhEvaluation = '酸中毒' | '正常' | '碱中毒';

export interface UnitConversionResult {
  readonly inputValue: number;
  readonly inputUnit: string;
  /** The converted number, rounded; for blood pH and unknown categories the value itself. */
  readonly outputValue: number;
  readonly outputUnit: string;
  /** The worked formula, such as "5.5 mmol/L × 18.018 = 99.1 mg/dL". */
  readonly formula: string;
  readonly category: string;
  /** Blood pH only. */
  readonly evaluation?: PhEvaluation;
}

/** One row of the conversion reference table. */
export interface ConversionTableEntry {
  /** The category's name. */
  readonly category: string;
  /** The first conversion is the one the table shows. */
  readonly conversions: readonly {
    readonly from: string;
    readonly to: string;
    readonly factor: string;
  }[];
}

/**
 * How a category's value goes between its two units: `forward` from the
 * first unit to the second, `backward` the other way, each rounded to
 * `decimals` places afterwards. The texts take the value and the rounded
 * result as shown.
 */
interface Conversion {
  readonly units: readonly [UnitOption, UnitOption];
  readonly decimals: number;
  readonly formula: string;
  readonly reverseFormula: string;
  /** The factor column of the reference table. */
  readonly tableFactor: string;
  forward(value: number): number;
  backward(value: number): number;
  forwardText(value: string, result: string): string;
  backwardText(value: string, result: string): string;
}

type Operation = '×' | '÷';

const INVERSE: Readonly<Record<Operation, Operation>> = { '×': '÷', '÷': '×' };

function apply(operation: Operation, value: number, factor: number): number {
  return operation === '×' ? value * factor : value / factor;
}

const sameLabel = (code: string): UnitOption => ({ value: code, label: code });

/** `second = first × factor` (or ÷), rounded to two places either way. */
function byFactor(first: string, second: string, operation: Operation, factor: number): Conversion {
  const inverse = INVERSE[operation];
  const shown = formatNumber(factor);
  return {
    units: [sameLabel(first), sameLabel(second)],
    decimals: 2,
    formula: `${second} = ${first} ${operation} ${shown}`,
    reverseFormula: `${first} = ${second} ${inverse} ${shown}`,
    tableFactor: `${operation}${shown}`,
    forward: (value) => apply(operation, value, factor),
    backward: (value) => apply(inverse, value, factor),
    forwardText: (value, result) => `${value} ${first} ${operation} ${shown} = ${result} ${second}`,
    backwardText: (value, result) => `${value} ${second} ${inverse} ${shown} = ${result} ${first}`,
  };
}

// Computed as × 9 ÷ 5, not × 1.8, whose last bit can differ and tip a rounded half.
// Rounded to one place.
const CELSIUS_FAHRENHEIT: Conversion = {
  units: [
    { value: 'C', label: '℃' },
    { value: 'F', label: '℉' },
  ],
  decimals: 1,
  formula: '℉ = ℃ × 1.8 + 32',
  reverseFormula: '℃ = (℉ - 32) ÷ 1.8',
  tableFactor: '×1.8+32',
  forward: (celsius) => (celsius * 9) / 5 + 32,
  backward: (fahrenheit) => ((fahrenheit - 32) * 5) / 9,
  forwardText: (value, result) => `${value}℃ × 1.8 + 32 = ${result}℉`,
  backwardText: (value, result) => `(${value}℉ - 32) × 5/9 = ${result}℃`,
};

const conversions: ReadonlyMap<string, Conversion> = new Map<UnitCategoryId, Conversion>([
  ['blood_glucose', byFactor('mmol/L', 'mg/dL', '×', 18.018)],
  ['creatinine', byFactor('μmol/L', 'mg/dL', '÷', 88.42)],
  ['bun', byFactor('mmol/L', 'mg/dL', '×', 2.8)],
  ['cholesterol', byFactor('mmol/L', 'mg/dL', '×', 38.67)],
  ['temperature', CELSIUS_FAHRENHEIT],
  // The factor rounded to three places (1 mmHg is 0.13332 kPa).
  ['blood_gas', byFactor('mmHg', 'kPa', '×', 0.133)],
]);

function convertingCategory(
  id: UnitCategoryId,
  [name, pageName]: readonly [string, string],
  reference: string,
): UnitCategory {
  const { units, formula, reverseFormula } = conversions.get(id)!;
  return {
    id,
    name,
    pageName,
    units,
    defaultFrom: units[0].value,
    defaultTo: units[1].value,
    formula,
    reverseFormula,
    reference,
  };
}

/** Both ends belong to the normal range. */
const PH_NORMAL = { lowest: 7.35, highest: 7.45 } as const;
const PH_UNIT = 'pH';
const PH_FORMULA = 'pH值评估（无换算）';

/** The categories in tab order, named as the tool's tabs and then as the standalone screen's. */
export const unitCategories: readonly UnitCategory[] = [
  convertingCategory('blood_glucose', ['血糖', '血糖'], 'IFCC标准'),
  convertingCategory('creatinine', ['肌酐', '肌酐'], '按肌酐摩尔质量换算（1 mg/dL＝88.4 μmol/L）'),
  convertingCategory('bun', ['血尿素氮', 'BUN'], '临床实验室标准'),
  convertingCategory('cholesterol', ['胆固醇', '胆固醇'], 'ATP III指南'),
  convertingCategory('temperature', ['体温', '体温'], '国际温标'),
  convertingCategory('blood_gas', ['血气', '血气(pO2/pCO2)'], '血气分析标准'),
  {
    id: 'blood_ph',
    name: '血pH',
    units: [sameLabel(PH_UNIT)],
    defaultFrom: PH_UNIT,
    defaultTo: PH_UNIT,
    formula: PH_FORMULA,
    reverseFormula: PH_FORMULA,
    reference: '酸碱平衡标准',
    hasEvaluation: true,
    evaluationNormal: `正常范围：${formatNumber(PH_NORMAL.lowest)}-${formatNumber(PH_NORMAL.highest)}`,
  },
];

/** The category of `id`, if there is one. */
export function findUnitCategory(id: string): UnitCategory | undefined {
  return unitCategories.find((category) => category.id === id);
}

/** What a menu shows for a unit code of the category; an unknown code shows as itself. */
export function unitLabel(category: UnitCategory, code: string): string {
  return category.units.find((unit) => unit.value === code)?.label ?? code;
}

// Blood gas comes before temperature here, and pH, which converts nothing, has no row.
const TABLE_ORDER: readonly UnitCategoryId[] = [
  'blood_glucose',
  'creatinine',
  'bun',
  'cholesterol',
  'blood_gas',
  'temperature',
];

export const conversionTableEntries: readonly ConversionTableEntry[] = TABLE_ORDER.map((id) => {
  const { units, tableFactor } = conversions.get(id)!;
  return {
    category: findUnitCategory(id)!.name,
    conversions: [{ from: units[0].label, to: units[1].label, factor: tableFactor }],
  };
});

/** "正常" from 7.35 to 7.45 inclusive, below it "酸中毒", above it "碱中毒". */
export function evaluatePh(ph: number): PhEvaluation {
  if (ph < PH_NORMAL.lowest) return '酸中毒';
  if (ph > PH_NORMAL.highest) return '碱中毒';
  return '正常';
}

/**
 * Converts `value` between the category's units. The target unit decides the
 * direction (back to the first unit, otherwise forward) and the source unit
 * the formula's wording; a form keeps the two units apart, so they agree.
 * Any number converts, zero and negatives too. Blood pH is rated, not
 * converted; an unknown category gives the value back with "未知分类".
 */
export function convertUnit(input: UnitConversionInput): UnitConversionResult {
  const { category, value, fromUnit, toUnit } = input;
  const common = { inputValue: value, inputUnit: fromUnit, outputUnit: toUnit, category };
  if (category === 'blood_ph') {
    return {
      ...common,
      outputValue: value,
      formula: `pH值 ${formatNumber(value)}（无换算，仅评估）`,
      evaluation: evaluatePh(value),
    };
  }
  const conversion = conversions.get(category);
  if (conversion === undefined) return { ...common, outputValue: value, formula: '未知分类' };

  const first = conversion.units[0].value;
  const converted = toUnit === first ? conversion.backward(value) : conversion.forward(value);
  const outputValue = roundTo(converted, conversion.decimals);
  const shown = [formatNumber(value), formatNumber(outputValue)] as const;
  const formula =
    fromUnit === first ? conversion.forwardText(...shown) : conversion.backwardText(...shown);
  return { ...common, outputValue, formula };
}
