import { calculatorRegistry } from './registry';
import type { CalculatorEntry } from '../lib/calculator';

/**
 * Tools ranked by how well their name, id and description match `keyword`:
 * an exact name 100, name containing it 50 (so an exact name scores 150), id
 * 30, description 20. The keyword is lower-cased but not trimmed, so "bmi "
 * finds nothing. Tools scoring nothing are left out; equal scores keep the
 * registry order.
 */
export function searchCalculators(
  keyword: string,
  entries: readonly CalculatorEntry[] = calculatorRegistry,
): CalculatorEntry[] {
  const wanted = keyword.toLowerCase();
  const scored = entries.map((entry) => {
    const name = entry.meta.name.toLowerCase();
    let score = 0;
    if (name === wanted) score += 100;
    if (name.includes(wanted)) score += 50;
    if (entry.meta.id.toLowerCase().includes(wanted)) score += 30;
    if (entry.meta.description.toLowerCase().includes(wanted)) score += 20;
    return { entry, score };
  });
  // Array sort is stable, so ties stay in registry order.
  return scored
    .filter(({ score }) => score > 0)
    .sort((a, b) => b.score - a.score)
    .map(({ entry }) => entry);
}
