import type { CalculatorTool } from '../../lib/calculator';
import { HasBledCalculator } from './HasBledCalculator';
import {
  calculateHasBled,
  HAS_BLED_ITEMS,
  HAS_BLED_LEVELS,
  hasBledChartNote,
  MAX_SCORE,
  type HasBledInput,
  type HasBledResult,
} from './calculate';
import { hasbledEvidence } from './evidence';
import { hasbledMeta } from './meta';

export const hasbledTool: CalculatorTool<HasBledInput, HasBledResult> = {
  meta: hasbledMeta,
  calculate: calculateHasBled,
  Component: HasBledCalculator,
  evidence: hasbledEvidence,
  chartNote: hasBledChartNote,
  scale: {
    items: HAS_BLED_ITEMS,
    bands: HAS_BLED_LEVELS,
    lowest: 0,
    highest: MAX_SCORE,
    valueOf: (result) => result.score,
  },
};
