import type { CalculatorTool } from '../../lib/calculator';
import { unitConvertChartNote } from './chartNote';
import { convertUnit, type UnitConversionInput, type UnitConversionResult } from './convert';
import { unitConvertMeta } from './meta';
import { UnitConvertCalculator } from './UnitConvertCalculator';

export const unitConvertTool: CalculatorTool<UnitConversionInput, UnitConversionResult> = {
  meta: unitConvertMeta,
  calculate: convertUnit,
  Component: UnitConvertCalculator,
  chartNote: unitConvertChartNote,
};
