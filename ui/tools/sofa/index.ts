import type { CalculatorEntry } from '../../frame/types';
import { calculateSofa, type SofaInput, type SofaResult } from './calculate';
import { sofaMeta } from './meta';
import { SofaCalculator } from './SofaCalculator';

export const sofaEntry: CalculatorEntry<SofaInput, SofaResult> = {
  meta: sofaMeta,
  calculate: calculateSofa,
  Component: SofaCalculator,
};
