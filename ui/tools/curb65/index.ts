import type { CalculatorTool } from '../../lib/calculator';
import {
  calculateCurb65,
  CURB65_LEVELS,
  CURB65_MAX_SCORE,
  curb65ChartNote,
  type Curb65Input,
  type Curb65Result,
} from './calculate';
import { Curb65Calculator } from './Curb65Calculator';
import { curb65Evidence } from './evidence';
import { curb65Meta } from './meta';

export const curb65Tool: CalculatorTool<Curb65Input, Curb65Result> = {
  meta: curb65Meta,
  calculate: calculateCurb65,
  Component: Curb65Calculator,
  evidence: curb65Evidence,
  chartNote: curb65ChartNote,
  scale: {
    bands: CURB65_LEVELS,
    lowest: 0,
    highest: CURB65_MAX_SCORE,
    valueOf: (result) => result.score,
  },
};
