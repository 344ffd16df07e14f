import type { CalculatorTool } from '../../lib/calculator';
import { BmiCalculator } from './BmiCalculator';
import {
  BMI_CLASSES,
  bmiChartNote,
  calculateBmi,
  type BmiInput,
  type BmiResult,
} from './calculate';
import { bmiEvidence } from './evidence';
import { bmiMeta } from './meta';

export const bmiTool: CalculatorTool<BmiInput, BmiResult> = {
  meta: bmiMeta,
  calculate: calculateBmi,
  Component: BmiCalculator,
  evidence: bmiEvidence,
  chartNote: bmiChartNote,
  scale: { bands: BMI_CLASSES, lowest: 0, highest: Infinity, valueOf: (result) => result.bmi },
};
