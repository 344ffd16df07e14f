/**
 * Score tables as data: the points a calculation adds and the "(+N)" a form
 * shows come from the same row, and the level bands over a score are one
 * ordered list that both the calculation and the checks read.
 */

import { formatNumber } from './format';

export interface ScoreItem<K extends string = string> {
  readonly key: K;
  /** The item as the form labels it. */
  readonly label: string;
  readonly points: number;
  /** The item in a chart note, where the label is too long. */
  readonly short?: string;
}

/** Whether `value` is the value of one of `options`: a score the form could have offered. */
export function isOffered(options: readonly { readonly value: number }[], value: number): boolean {
  return options.some((option) => option.value === value);
}

/** The sum of the points of every item that `isOn`. */
export function sumPoints<K extends string>(
  items: readonly ScoreItem<K>[],
  isOn: (key: K) => boolean,
): number {
  return items.reduce((total, item) => (isOn(item.key) ? total + item.points : total), 0);
}

/**
 * The items that `isOn`, as a chart note lists them ("H 高血压、D 饮酒"), or
 * `none` when no item is on.
 */
export function itemsInNote<K extends string>(
  items: readonly ScoreItem<K>[],
  isOn: (key: K) => boolean,
  none = '无危险因素',
): string {
  const present = items.filter((item) => isOn(item.key)).map((item) => item.short ?? item.label);
  return present.length ? present.join('、') : none;
}

/**
 * A label followed by its points, "S - 卒中史 (+1)", "其他诊断可能性≥PE (-2)"
 * (an ASCII minus, like every point mark on the forms). After a full-width
 * closing parenthesis, which brings its own spacing, no space is put in:
 * "E - 老年（≥65岁）(+1)".
 */
export function withPoints(label: string, points: number): string {
  return `${label}${label.endsWith('）') ? '' : ' '}(${signed(points)})`;
}

/** The points chip of one or more choices: "+1", or "+1/2" for a choice worth 1 or 2. */
export function pointsChip(points: readonly number[]): string {
  const distinct = [...new Set(points.filter((value) => value !== 0))].sort((a, b) => a - b);
  return `+${distinct.join('/')}`;
}

function signed(points: number): string {
  return points < 0 ? formatNumber(points) : `+${formatNumber(points)}`;
}

/**
 * One level of a scale. Bands are listed from the lowest up; a band holds the
 * values below its `below` bound that the bands before it leave, and the last
 * band, bounded by Infinity, holds everything above. So the bands of a scale
 * are contiguous by construction, and each bound belongs to the band above it.
 */
export interface Band {
  readonly below: number;
}

export function bandOf<B extends Band>(bands: readonly B[], value: number): B {
  return bands.find((band) => value < band.below) ?? bands[bands.length - 1];
}
