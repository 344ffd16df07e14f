import type { CalculatorTool } from '../../lib/calculator';
import { calculateDays, daysChartNote, type DaysInput, type DaysResult } from './calculate';
import { DaysCalculator } from './DaysCalculator';
import { daysMeta } from './meta';

export const daysTool: CalculatorTool<DaysInput, DaysResult> = {
  meta: daysMeta,
  calculate: calculateDays,
  Component: DaysCalculator,
  chartNote: daysChartNote,
};
