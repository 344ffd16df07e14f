import { formatNumber } from '../../lib/format';
import {
  criticalCategories,
  criticalValueTable,
  type CriticalCategoryId,
  type CriticalValueItem,
} from './criticalValues';

/** What the tabs choose: one group, or every group. */
export type CriticalFilter = 'all' | CriticalCategoryId;

/**
 * The tests shown under `filter`, each group in table order. Every group
 * joined in tab order, so the full list reads like the tabs one by one.
 */
export function filterCriticalValues(
  filter: CriticalFilter,
  table: readonly CriticalValueItem[] = criticalValueTable,
): CriticalValueItem[] {
  const inCategory = (id: CriticalCategoryId) => table.filter((item) => item.category === id);
  if (filter !== 'all') return inCategory(filter);
  return criticalCategories.flatMap(({ id }) => inCategory(id));
}

export interface ThresholdMark {
  readonly side: 'low' | 'high';
  readonly text: string;
}

/** The thresholds a test has, the low one first, each behind its arrow: "↓ 2", "↑ 20". */
export function thresholdMarks({ low, high }: CriticalValueItem): ThresholdMark[] {
  const marks: ThresholdMark[] = [];
  if (low !== undefined) marks.push({ side: 'low', text: `↓ ${formatNumber(low)}` });
  if (high !== undefined) marks.push({ side: 'high', text: `↑ ${formatNumber(high)}` });
  return marks;
}
