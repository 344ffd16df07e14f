import { formatNumber } from '../../lib/format';
import { readWhole } from '../../lib/read';
import { roundTo } from '../../lib/round';
import { dripMeta } from './meta';

/** Drops per mL of the infusion sets on offer. */
export type DripFactor = 10 | 15 | 20 | 60;

export interface DripInput {
  /** mL to infuse; above 0. */
  volume: number;
  dripFactor: DripFactor;
  /** Planned duration in minutes; above 0, decimals allowed. */
  timeMinutes: number;
}

export interface DripResult {
  /** Drops per minute, one decimal. */
  dripRate: number;
  totalVolume: number;
  totalMinutes: number;
  reference: string;
}

/**
 * The infusion sets in button order. The standard gravity set delivers 20
 * drops per mL (GB 8368, ISO 8536-4), so it is the one named standard and
 * the one the form starts on.
 */
export const dripFactorOptions = [
  { value: 10, label: '10滴/mL' },
  { value: 15, label: '15滴/mL' },
  { value: 20, label: '20滴/mL (标准输液器)' },
  { value: 60, label: '60滴/mL (微量输液器)' },
] as const satisfies readonly { value: DripFactor; label: string }[];

export const DEFAULT_DRIP_FACTOR: DripFactor = 20;

/**
 * Drops a minute beyond which a gravity set runs as a stream: the drops can
 * no longer be counted or the rate set by them. A rate above it most often
 * comes from a duration typed in hours or a volume in the wrong unit.
 */
export const GRAVITY_DRIP_CEILING = 200;

export const BEYOND_GRAVITY_WARNING = `滴速超过约${GRAVITY_DRIP_CEILING}滴/分钟，重力输液难以达到且无法计数，请核对输液量与时长（分钟）`;

/** Whether a rate lies beyond what a gravity set can deliver drop by drop. */
export const isBeyondGravity = (result: DripResult): boolean =>
  result.dripRate > GRAVITY_DRIP_CEILING;

/**
 * Drops per minute for a gravity infusion. The volume is multiplied by the
 * drop factor before dividing by the time: the other orders differ in the
 * last bit, which moves a rate such as 1.35 across the rounding half.
 */
export function calculateDripRate(input: DripInput): DripResult {
  const { volume, dripFactor, timeMinutes } = input;
  const rate = (volume * dripFactor) / timeMinutes;
  return {
    dripRate: roundTo(rate, 1),
    totalVolume: volume,
    totalMinutes: timeMinutes,
    reference: dripMeta.reference,
  };
}

/** The duration the "-10"/"+10" buttons start from while the text gives no whole number. */
export const DEFAULT_DURATION = 10;
const DURATION_STEP = 10;
const SHORTEST_ADJUSTED = 10;
const LONGEST_ADJUSTED = 1440;

/**
 * The duration text after "-10" (`direction` −1) or "+10" (+1). Only the
 * whole-number prefix counts ("12.7" + 10 → "22"). A text without one, empty
 * or such as ".5", starts from 10, so "NaN" never lands in the field. Each
 * button guards only its own end: "-10" stops at 10 but takes 2000 to 1990,
 * "+10" stops at 1440 but takes 5 to 15.
 */
export function adjustDuration(text: string, direction: -1 | 1): string {
  const start = readWhole(text) ?? DEFAULT_DURATION;
  const moved = start + direction * DURATION_STEP;
  return formatNumber(
    direction < 0 ? Math.max(SHORTEST_ADJUSTED, moved) : Math.min(LONGEST_ADJUSTED, moved),
  );
}

/**
 * The duration text in hours and minutes, from its whole-number prefix (0
 * without one): "90" → "1小时30分钟", "45" → "45分钟", "12.7" → "12分钟".
 */
export function durationInWords(text: string): string {
  const minutesInAll = readWhole(text) ?? 0;
  const hours = Math.floor(minutesInAll / 60);
  // `%` keeps the sign of the total, as the minutes of a negative duration should.
  const minutes = minutesInAll % 60;
  return hours > 0 ? `${hours}小时${formatNumber(minutes)}分钟` : `${formatNumber(minutes)}分钟`;
}

/** "IV滴速 41.7 滴/分钟：输液量500 mL，输液时长240分钟，滴系数20滴/mL" */
export function dripChartNote(input: DripInput, result: DripResult): string {
  return (
    `IV滴速 ${formatNumber(result.dripRate)} 滴/分钟：` +
    `输液量${formatNumber(result.totalVolume)} mL，输液时长${formatNumber(result.totalMinutes)}分钟，` +
    `滴系数${input.dripFactor}滴/mL`
  );
}
