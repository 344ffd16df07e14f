import type { CalculatorEntry } from '../../frame/types';
import { HasBledCalculator } from './HasBledCalculator';
import { calculateHasBled, type HasBledInput, type HasBledResult } from './calculate';
import { hasbledMeta } from './meta';

export const hasbledEntry: CalculatorEntry<HasBledInput, HasBledResult> = {
  meta: hasbledMeta,
  calculate: calculateHasBled,
  Component: HasBledCalculator,
};
