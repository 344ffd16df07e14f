import type { CalculatorTool } from '../../lib/calculator';
import { BradenCalculator } from './BradenCalculator';
import {
  BRADEN_HIGHEST,
  BRADEN_LEVELS,
  BRADEN_LOWEST,
  bradenChartNote,
  calculateBraden,
  type BradenInput,
  type BradenResult,
} from './calculate';
import { bradenEvidence } from './evidence';
import { bradenMeta } from './meta';

export const bradenTool: CalculatorTool<BradenInput, BradenResult> = {
  meta: bradenMeta,
  calculate: calculateBraden,
  Component: BradenCalculator,
  evidence: bradenEvidence,
  chartNote: bradenChartNote,
  scale: {
    bands: BRADEN_LEVELS,
    lowest: BRADEN_LOWEST,
    highest: BRADEN_HIGHEST,
    valueOf: (result) => result.score,
  },
};
