import type { CalculatorTool } from '../../lib/calculator';
import { CountdownTimer } from './CountdownTimer';
import { countdownEvidence } from './evidence';
import { countdownMeta } from './meta';

// The whole tool lives in its form; there is no single result to compute or note.
export const countdownTool: CalculatorTool<void, Record<string, never>> = {
  meta: countdownMeta,
  calculate: () => ({}),
  Component: CountdownTimer,
  evidence: countdownEvidence,
  chartNote: null,
};
