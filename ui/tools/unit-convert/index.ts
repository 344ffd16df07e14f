import type { CalculatorTool } from '../../lib/calculator';
import { unitConvertChartNote } from './chartNote';
import {
  convertUnit,
  unitCategories,
  type UnitConversionInput,
  type UnitConversionResult,
} from './convert';
import { unitConvertEvidence } from './evidence';
import { unitConvertMeta } from './meta';
import { UnitConvertCalculator } from './UnitConvertCalculator';

export * from './shared';

// The categories stay out of the descriptor the home screen's script carries.
const meta = { ...unitConvertMeta, categories: unitCategories };

export const unitConvertTool: CalculatorTool<UnitConversionInput, UnitConversionResult> = {
  meta,
  calculate: convertUnit,
  Component: UnitConvertCalculator,
  evidence: unitConvertEvidence,
  chartNote: unitConvertChartNote,
};
