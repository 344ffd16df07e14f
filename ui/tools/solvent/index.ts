import type { CalculatorTool } from '../../lib/calculator';
import { DrugSolventLookup } from './DrugSolventLookup';
import { solventEvidence } from './evidence';
import { solventMeta } from './meta';

// A look-up: the form filters the table itself and holds no single result to record.
export const solventTool: CalculatorTool<Record<string, never>, Record<string, never>> = {
  meta: solventMeta,
  calculate: () => ({}),
  Component: DrugSolventLookup,
  evidence: solventEvidence,
  chartNote: null,
};
