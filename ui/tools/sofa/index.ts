import type { CalculatorTool } from '../../lib/calculator';
import {
  calculateSofa,
  SOFA_LEVELS,
  SOFA_MAX_SCORE,
  sofaChartNote,
  type SofaInput,
  type SofaResult,
} from './calculate';
import { sofaEvidence } from './evidence';
import { sofaMeta } from './meta';
import { SofaCalculator } from './SofaCalculator';

export const sofaTool: CalculatorTool<SofaInput, SofaResult> = {
  meta: sofaMeta,
  calculate: calculateSofa,
  Component: SofaCalculator,
  evidence: sofaEvidence,
  chartNote: sofaChartNote,
  scale: {
    bands: SOFA_LEVELS,
    lowest: 0,
    highest: SOFA_MAX_SCORE,
    valueOf: (result) => result.totalScore,
  },
};
