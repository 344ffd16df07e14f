import type { CalculatorTool } from '../../lib/calculator';
import { calculateDays, daysChartNote, type DaysInput, type DaysResult } from './calculate';
import { DaysCalculator } from './DaysCalculator';
import { daysEvidence } from './evidence';
import { daysMeta } from './meta';

export const daysTool: CalculatorTool<DaysInput, DaysResult> = {
  meta: daysMeta,
  calculate: calculateDays,
  Component: DaysCalculator,
  evidence: daysEvidence,
  chartNote: daysChartNote,
};
