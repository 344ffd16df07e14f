import type { CalculatorEntry } from '../../lib/calculator';
import { unitConvertChartNote } from './chartNote';
import { convertUnit, type UnitConversionInput, type UnitConversionResult } from './convert';
import { unitConvertMeta } from './meta';
import { UnitConvertCalculator } from './UnitConvertCalculator';

export const unitConvertEntry: CalculatorEntry<UnitConversionInput, UnitConversionResult> = {
  meta: unitConvertMeta,
  calculate: convertUnit,
  Component: UnitConvertCalculator,
  chartNote: unitConvertChartNote,
};
