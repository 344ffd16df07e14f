import type { CalculatorTool } from '../../lib/calculator';
import {
  calculatePediatricDose,
  pediatricChartNote,
  type PediatricDoseInput,
  type PediatricDoseResult,
} from './calculate';
import { pediatricEvidence } from './evidence';
import { pediatricMeta } from './meta';
import { PediatricDoseCalculator } from './PediatricDoseCalculator';

export const pediatricTool: CalculatorTool<PediatricDoseInput, PediatricDoseResult> = {
  meta: pediatricMeta,
  calculate: calculatePediatricDose,
  Component: PediatricDoseCalculator,
  evidence: pediatricEvidence,
  chartNote: pediatricChartNote,
};
