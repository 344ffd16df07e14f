import type { CalculatorTool } from '../../lib/calculator';
import {
  calculateQsofa,
  QSOFA_LEVELS,
  QSOFA_MAX_SCORE,
  qsofaChartNote,
  type QsofaInput,
  type QsofaResult,
} from './calculate';
import { qsofaEvidence } from './evidence';
import { qsofaMeta } from './meta';
import { QsofaCalculator } from './QsofaCalculator';

export const qsofaTool: CalculatorTool<QsofaInput, QsofaResult> = {
  meta: qsofaMeta,
  calculate: calculateQsofa,
  Component: QsofaCalculator,
  evidence: qsofaEvidence,
  chartNote: qsofaChartNote,
  scale: {
    bands: QSOFA_LEVELS,
    lowest: 0,
    highest: QSOFA_MAX_SCORE,
    valueOf: (result) => result.score,
  },
};
