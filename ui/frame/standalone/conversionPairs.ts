import {
  findUnitCategory,
  type UnitCategory,
  type UnitCategoryId,
} from '../../tools/unit-convert/convert';

/** A tab of the conversion screen: its own label over one of the shared conversion categories. */
export interface ConversionPair {
  readonly tab: string;
  readonly category: UnitCategory;
}

const TABS: readonly (readonly [string, UnitCategoryId])[] = [
  ['血糖', 'blood_glucose'],
  ['肌酐', 'creatinine'],
  ['BUN', 'bun'],
  ['胆固醇', 'cholesterol'],
  ['体温', 'temperature'],
  ['血气(pO2/pCO2)', 'blood_gas'],
];

export const conversionPairs: readonly ConversionPair[] = TABS.map(([tab, id]) => ({
  tab,
  category: findUnitCategory(id)!,
}));
