import type { CalculatorTool } from '../../lib/calculator';
import {
  calculateNihss,
  NIHSS_HIGHEST,
  NIHSS_LEVELS,
  NIHSS_LOWEST,
  nihssChartNote,
  type NihssInput,
  type NihssResult,
} from './calculate';
import { nihssEvidence } from './evidence';
import { nihssMeta } from './meta';
import { NihssCalculator } from './NihssCalculator';

export const nihssTool: CalculatorTool<NihssInput, NihssResult> = {
  meta: nihssMeta,
  calculate: calculateNihss,
  Component: NihssCalculator,
  evidence: nihssEvidence,
  chartNote: nihssChartNote,
  scale: {
    bands: NIHSS_LEVELS,
    lowest: NIHSS_LOWEST,
    highest: NIHSS_HIGHEST,
    valueOf: (result) => result.totalScore,
  },
};
