import type { CalculatorTool } from '../../lib/calculator';
import {
  calculateChildPugh,
  CHILD_PUGH_GRADES,
  CHILD_PUGH_HIGHEST,
  CHILD_PUGH_LOWEST,
  childPughChartNote,
  type ChildPughInput,
  type ChildPughResult,
} from './calculate';
import { ChildPughCalculator } from './ChildPughCalculator';
import { childpughEvidence } from './evidence';
import { childpughMeta } from './meta';

export const childpughTool: CalculatorTool<ChildPughInput, ChildPughResult> = {
  meta: childpughMeta,
  calculate: calculateChildPugh,
  Component: ChildPughCalculator,
  evidence: childpughEvidence,
  chartNote: childPughChartNote,
  scale: {
    bands: CHILD_PUGH_GRADES,
    lowest: CHILD_PUGH_LOWEST,
    highest: CHILD_PUGH_HIGHEST,
    valueOf: (result) => result.score,
  },
};
