import type { CalculatorTool } from '../../lib/calculator';
import { CriticalValueLookup } from './CriticalValueLookup';
import { criticalEvidence } from './evidence';
import { criticalMeta } from './meta';

// A look-up: the form filters a fixed table and evaluates nothing, so there is no result.
export const criticalTool: CalculatorTool<void, Record<string, never>> = {
  meta: criticalMeta,
  calculate: () => ({}),
  Component: CriticalValueLookup,
  evidence: criticalEvidence,
  chartNote: null,
};
