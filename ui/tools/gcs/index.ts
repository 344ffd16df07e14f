import type { CalculatorTool } from '../../lib/calculator';
import {
  calculateGcs,
  GCS_HIGHEST,
  GCS_LEVELS,
  GCS_LOWEST,
  gcsChartNote,
  type GcsInput,
  type GcsResult,
} from './calculate';
import { GcsCalculator } from './GcsCalculator';
import { gcsEvidence } from './evidence';
import { gcsMeta } from './meta';

export const gcsTool: CalculatorTool<GcsInput, GcsResult> = {
  meta: gcsMeta,
  calculate: calculateGcs,
  Component: GcsCalculator,
  evidence: gcsEvidence,
  chartNote: gcsChartNote,
  scale: {
    bands: GCS_LEVELS,
    lowest: GCS_LOWEST,
    highest: GCS_HIGHEST,
    valueOf: (result) => result.totalScore,
  },
};
