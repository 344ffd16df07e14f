import type { CalculatorTool } from '../../lib/calculator';
import {
  calculateMews,
  MEWS_LEVELS,
  MEWS_MAX_SCORE,
  mewsChartNote,
  type MewsInput,
  type MewsResult,
} from './calculate';
import { mewsEvidence } from './evidence';
import { mewsMeta } from './meta';
import { MewsCalculator } from './MewsCalculator';

export const mewsTool: CalculatorTool<MewsInput, MewsResult> = {
  meta: mewsMeta,
  calculate: calculateMews,
  Component: MewsCalculator,
  evidence: mewsEvidence,
  chartNote: mewsChartNote,
  scale: {
    bands: MEWS_LEVELS,
    lowest: 0,
    highest: MEWS_MAX_SCORE,
    valueOf: (result) => result.score,
  },
};
