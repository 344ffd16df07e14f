import type { CalculatorTool } from '../../lib/calculator';
import { calculateDripRate, dripChartNote, type DripInput, type DripResult } from './calculate';
import { DripCalculator } from './DripCalculator';
import { dripEvidence } from './evidence';
import { dripMeta } from './meta';

export const dripTool: CalculatorTool<DripInput, DripResult> = {
  meta: dripMeta,
  calculate: calculateDripRate,
  Component: DripCalculator,
  evidence: dripEvidence,
  chartNote: dripChartNote,
};
