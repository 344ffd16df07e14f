import type { CalculatorTool } from '../../lib/calculator';
import { Cha2ds2VascCalculator } from './Cha2ds2VascCalculator';
import {
  calculateCha2ds2Vasc,
  CHA2DS2_FACTORS,
  CHA2DS2_LEVELS,
  cha2ds2ChartNote,
  MAX_SCORE,
  type Cha2ds2VascInput,
  type Cha2ds2VascResult,
} from './calculate';
import { cha2ds2Evidence } from './evidence';
import { cha2ds2Meta } from './meta';

export const cha2ds2Tool: CalculatorTool<Cha2ds2VascInput, Cha2ds2VascResult> = {
  meta: cha2ds2Meta,
  calculate: calculateCha2ds2Vasc,
  Component: Cha2ds2VascCalculator,
  evidence: cha2ds2Evidence,
  chartNote: cha2ds2ChartNote,
  scale: {
    items: CHA2DS2_FACTORS,
    bands: CHA2DS2_LEVELS,
    lowest: 0,
    highest: MAX_SCORE,
    valueOf: (result) => result.score,
  },
};
