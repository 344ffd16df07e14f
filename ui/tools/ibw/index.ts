import type { CalculatorEntry } from '../../lib/calculator';
import { calculateIbw, ibwChartNote, type IbwInput, type IbwResult } from './calculate';
import { IbwCalculator } from './IbwCalculator';
import { ibwMeta } from './meta';

export const ibwEntry: CalculatorEntry<IbwInput, IbwResult> = {
  meta: ibwMeta,
  calculate: ({ height, weight, male }) => calculateIbw(height, weight, male),
  Component: IbwCalculator,
  chartNote: ibwChartNote,
};
