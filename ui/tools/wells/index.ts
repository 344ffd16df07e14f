import type { CalculatorTool, ScoreScale } from '../../lib/calculator';
import type { ScoreItem } from '../../lib/scoring';
import {
  calculateWells,
  WELLS_VARIANTS,
  wellsChartNote,
  type WellsInput,
  type WellsResult,
  type WellsVariant,
} from './calculate';
import { wellsEvidence } from './evidence';
import { wellsMeta } from './meta';
import { WellsCalculator } from './WellsCalculator';

/** A variant's scale: its classes, and its reach from every negative finding alone to every positive one. */
function scaleOf(variant: WellsVariant): ScoreScale<WellsResult> {
  const { items, levels } = WELLS_VARIANTS[variant];
  const total = (select: (item: ScoreItem) => boolean) =>
    items.reduce((sum, item) => (select(item) ? sum + item.points : sum), 0);
  return {
    base: { type: variant },
    items,
    bands: levels,
    lowest: total((item) => item.points < 0),
    highest: total((item) => item.points > 0),
    valueOf: (result) => result.score,
  };
}

export const wellsTool: CalculatorTool<WellsInput, WellsResult> = {
  meta: wellsMeta,
  calculate: calculateWells,
  Component: WellsCalculator,
  evidence: wellsEvidence,
  chartNote: wellsChartNote,
  scale: [scaleOf('dvt'), scaleOf('pe')],
};
