import type { CalculatorTool } from '../../lib/calculator';
import {
  calculateCreatinineClearance,
  creatinineChartNote,
  type CreatinineInput,
  type CreatinineResult,
} from './calculate';
import { CreatinineCalculator } from './CreatinineCalculator';
import { creatinineEvidence } from './evidence';
import { creatinineMeta } from './meta';

export const creatinineTool: CalculatorTool<CreatinineInput, CreatinineResult> = {
  meta: creatinineMeta,
  calculate: calculateCreatinineClearance,
  Component: CreatinineCalculator,
  evidence: creatinineEvidence,
  chartNote: creatinineChartNote,
};
