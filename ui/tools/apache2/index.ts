import type { CalculatorTool } from '../../lib/calculator';
import { Apache2Calculator } from './Apache2Calculator';
import {
  apache2ChartNote,
  APACHE2_HIGHEST_TOTAL,
  calculateApache2,
  MORTALITY_BANDS,
  type Apache2Input,
  type Apache2Result,
} from './calculate';
import { apache2Evidence } from './evidence';
import { apache2Meta } from './meta';

export const apache2Tool: CalculatorTool<Apache2Input, Apache2Result> = {
  meta: apache2Meta,
  calculate: calculateApache2,
  Component: Apache2Calculator,
  evidence: apache2Evidence,
  chartNote: apache2ChartNote,
  scale: {
    bands: MORTALITY_BANDS,
    lowest: 0,
    highest: APACHE2_HIGHEST_TOTAL,
    valueOf: (result) => result.totalScore,
  },
};
