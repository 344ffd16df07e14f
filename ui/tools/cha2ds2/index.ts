import type { CalculatorEntry } from '../../frame/types';
import { Cha2ds2VascCalculator } from './Cha2ds2VascCalculator';
import { calculateCha2ds2Vasc, type Cha2ds2VascInput, type Cha2ds2VascResult } from './calculate';
import { cha2ds2Meta } from './meta';

export const cha2ds2Entry: CalculatorEntry<Cha2ds2VascInput, Cha2ds2VascResult> = {
  meta: cha2ds2Meta,
  calculate: calculateCha2ds2Vasc,
  Component: Cha2ds2VascCalculator,
};
