import type { CalculatorTool, ScoreScale } from '../../lib/calculator';
import type { Band } from '../../lib/scoring';
import {
  calculatePain,
  FLACC_HIGHEST,
  FLACC_LEVELS,
  NRS_LEVELS,
  painChartNote,
  RATING_HIGHEST,
  RATING_LOWEST,
  VAS_LEVELS,
  type PainInput,
  type PainResult,
  type PainScale,
} from './calculate';
import { painEvidence } from './evidence';
import { painMeta } from './meta';
import { PainCalculator } from './PainCalculator';

function scaleOf(
  type: PainScale,
  bands: readonly Band[],
  lowest: number,
  highest: number,
): ScoreScale<PainResult> {
  return { base: { type }, bands, lowest, highest, valueOf: (result) => result.score };
}

// VRS is left out: its four levels are looked up one by one, not banded.
export const painTool: CalculatorTool<PainInput, PainResult> = {
  meta: painMeta,
  calculate: calculatePain,
  Component: PainCalculator,
  evidence: painEvidence,
  chartNote: painChartNote,
  scale: [
    scaleOf('nrs', NRS_LEVELS, RATING_LOWEST, RATING_HIGHEST),
    scaleOf('vas', VAS_LEVELS, RATING_LOWEST, RATING_HIGHEST),
    scaleOf('flacc', FLACC_LEVELS, 0, FLACC_HIGHEST),
  ],
};
