import type { CalculatorEntry } from '../../frame/types';
import { BmiCalculator } from './BmiCalculator';
import { calculateBmi, type BmiInput, type BmiResult } from './calculate';
import { bmiMeta } from './meta';

export const bmiEntry: CalculatorEntry<BmiInput, BmiResult> = {
  meta: bmiMeta,
  calculate: calculateBmi,
  Component: BmiCalculator,
};
