import { abbrevEntry } from '../tools/abbrev';
import { apache2Entry } from '../tools/apache2';
import { bmiEntry } from '../tools/bmi';
import { bradenEntry } from '../tools/braden';
import { cha2ds2Entry } from '../tools/cha2ds2';
import { childpughEntry } from '../tools/childpugh';
import { countdownEntry } from '../tools/countdown';
import { creatinineEntry } from '../tools/creatinine';
import { criticalEntry } from '../tools/critical';
import { curb65Entry } from '../tools/curb65';
import { daysEntry } from '../tools/days';
import { dripEntry } from '../tools/drip';
import { gcsEntry } from '../tools/gcs';
import { hasbledEntry } from '../tools/hasbled';
import { ibwEntry } from '../tools/ibw';
import { mewsEntry } from '../tools/mews';
import { morseEntry } from '../tools/morse';
import { nihssEntry } from '../tools/nihss';
import { painEntry } from '../tools/pain';
import { pediatricEntry } from '../tools/pediatric';
import { qsofaEntry } from '../tools/qsofa';
import { sofaEntry } from '../tools/sofa';
import { solventEntry } from '../tools/solvent';
import { unitConvertEntry } from '../tools/unit-convert';
import { wellsEntry } from '../tools/wells';
import type { CalculatorEntry } from '../lib/calculator';

/** Lookups over a fixed, ordered list of tools; the id map is built once. */
export function createCalculatorRegistry(entries: readonly CalculatorEntry[]) {
  const entriesById: ReadonlyMap<string, CalculatorEntry> = new Map(
    entries.map((entry) => [entry.meta.id, entry]),
  );
  return {
    entries,
    getCalculatorById: (id: string): CalculatorEntry | undefined => entriesById.get(id),
    /** The entries named by `ids`, in the order of `ids`; ids naming no tool are dropped. */
    getCalculatorsByIds: (ids: readonly string[]): CalculatorEntry[] =>
      ids.flatMap((id) => entriesById.get(id) ?? []),
  };
}

/**
 * Every tool, in the fixed order of the home screen's unfiltered list and of
 * equally ranked search results. A new tool adds its entry at its place here.
 */
const registry = createCalculatorRegistry([
  bmiEntry,
  cha2ds2Entry,
  sofaEntry,
  abbrevEntry,
  apache2Entry,
  unitConvertEntry,
  creatinineEntry,
  gcsEntry,
  nihssEntry,
  dripEntry,
  qsofaEntry,
  childpughEntry,
  curb65Entry,
  wellsEntry,
  hasbledEntry,
  mewsEntry,
  morseEntry,
  bradenEntry,
  painEntry,
  daysEntry,
  pediatricEntry,
  criticalEntry,
  solventEntry,
  countdownEntry,
  ibwEntry,
]);

export const calculatorRegistry = registry.entries;
export const getCalculatorById = registry.getCalculatorById;
export const getCalculatorsByIds = registry.getCalculatorsByIds;
