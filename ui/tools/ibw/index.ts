import type { CalculatorTool } from '../../lib/calculator';
import { calculateIbw, ibwChartNote, type IbwInput, type IbwResult } from './calculate';
import { ibwEvidence } from './evidence';
import { IbwCalculator } from './IbwCalculator';
import { ibwMeta } from './meta';

export const ibwTool: CalculatorTool<IbwInput, IbwResult> = {
  meta: ibwMeta,
  calculate: ({ height, weight, male }) => calculateIbw(height, weight, male),
  Component: IbwCalculator,
  evidence: ibwEvidence,
  chartNote: ibwChartNote,
};
