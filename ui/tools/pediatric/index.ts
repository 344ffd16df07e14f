import type { CalculatorEntry } from '../../lib/calculator';
import {
  calculatePediatricDose,
  pediatricChartNote,
  type PediatricDoseInput,
  type PediatricDoseResult,
} from './calculate';
import { pediatricMeta } from './meta';
import { PediatricDoseCalculator } from './PediatricDoseCalculator';

export const pediatricEntry: CalculatorEntry<PediatricDoseInput, PediatricDoseResult> = {
  meta: pediatricMeta,
  calculate: calculatePediatricDose,
  Component: PediatricDoseCalculator,
  chartNote: pediatricChartNote,
};
