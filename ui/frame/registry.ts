import { bmiEntry } from '../tools/bmi';
import type { CalculatorEntry } from './types';

/**
 * Every tool, in the fixed order of the home screen's unfiltered list and of
 * equally ranked search results. A new tool adds its entry at its place here.
 */
export const calculatorRegistry: readonly CalculatorEntry[] = [bmiEntry];

const entriesById: ReadonlyMap<string, CalculatorEntry> = new Map(
  calculatorRegistry.map((entry) => [entry.meta.id, entry]),
);

export function getCalculatorById(id: string): CalculatorEntry | undefined {
  return entriesById.get(id);
}

/** The entries named by `ids`, in the order of `ids`; ids naming no tool are dropped. */
export function getCalculatorsByIds(ids: readonly string[]): CalculatorEntry[] {
  return ids.flatMap((id) => entriesById.get(id) ?? []);
}
