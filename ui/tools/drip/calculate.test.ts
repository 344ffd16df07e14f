import { describe, expect, it } from 'vitest';
import {
  adjustDuration,
  calculateDripRate,
  dripChartNote,
  durationInWords,
  type DripFactor,
} from './calculate';

describe('calculateDripRate', () => {
  it.each<[string, number, DripFactor, number, number]>([
    ['500 mL of 20 drops/mL over 4 hours', 500, 20, 240, 41.7],
    ['a whole rate shows no decimal', 100, 15, 10, 150],
    ['1.25 rounds its half up', 1, 10, 8, 1.3],
    // toFixed(1) gives 1.4 and 0.8: the binary values sit just under the half.
    ['1.45 rounds up to 1.5', 29, 10, 200, 1.5],
    ['0.85 rounds up to 0.9', 17, 10, 200, 0.9],
    // Volume times factor first: dividing first gives 1.3 for the first of
    // these, starting with the factor gives 93.7 for the second.
    ['16.2 mL × 10 ÷ 120 = 1.35 rounds to 1.4', 16.2, 10, 120, 1.4],
    ['650 mL × 15 ÷ 104 = 93.75 rounds to 93.8', 650, 15, 104, 93.8],
    ['the duration is read as a decimal: 12.7 minutes', 100, 15, 12.7, 118.1],
    ['the same volume over 12 minutes', 100, 15, 12, 125],
    ['half a minute', 10, 60, 0.5, 1200],
    ['below the volume spinner: 0.5 mL', 0.5, 60, 10, 3],
    ['above both spinners: 20000 mL over 2000 minutes', 20000, 15, 2000, 150],
    ['a rate under 0.05 shows as 0', 0.1, 10, 1440, 0],
  ])('%s: %d mL × %d ÷ %d min → %d', (_case, volume, dripFactor, timeMinutes, dripRate) => {
    expect(calculateDripRate({ volume, dripFactor, timeMinutes })).toEqual({
      dripRate,
      totalVolume: volume,
      totalMinutes: timeMinutes,
      reference: '临床静脉护理指南',
    });
  });
});

describe('adjustDuration', () => {
  it.each([
    ['10', 20, 10],
    ['240', 250, 230],
    // Each button guards only its own end.
    ['5', 15, 10],
    ['0', 10, 10],
    ['2000', 1440, 1990],
    ['1435', 1440, 1425],
    ['15', 25, 10],
    ['-30', -20, 10],
    // Only the whole part counts, of the number as the field shows it.
    ['12.7', 22, 10],
    ['1e3', 1010, 990],
    // No whole number to start from: counted from 10, as an empty field is.
    ['', 20, 10],
    ['.5', 20, 10],
    ['-.5', 20, 10],
    ['abc', 20, 10],
  ])('%j: "+10" → %d, "-10" → %d', (text, raised, lowered) => {
    expect([adjustDuration(text, 1), adjustDuration(text, -1)]).toEqual([
      String(raised),
      String(lowered),
    ]);
  });
});

describe('durationInWords', () => {
  it.each([
    ['10', '10分钟'],
    ['45', '45分钟'],
    ['59', '59分钟'],
    ['60', '1小时0分钟'],
    ['90', '1小时30分钟'],
    ['120', '2小时0分钟'],
    ['1440', '24小时0分钟'],
    ['12.7', '12分钟'],
    ['1e3', '16小时40分钟'],
    ['-30', '-30分钟'],
    ['-0', '0分钟'],
    ['', '0分钟'],
    ['.5', '0分钟'],
  ])('%j → %s', (text, words) => {
    expect(durationInWords(text)).toBe(words);
  });
});

describe('dripChartNote', () => {
  it.each<[number, DripFactor, number, string]>([
    [500, 20, 240, 'IV滴速 41.7 滴/分钟：输液量500 mL，输液时长240分钟，滴系数20滴/mL'],
    [500.5, 15, 12.7, 'IV滴速 591.1 滴/分钟：输液量500.5 mL，输液时长12.7分钟，滴系数15滴/mL'],
  ])('%d mL at %d drops/mL over %d minutes', (volume, dripFactor, timeMinutes, note) => {
    const input = { volume, dripFactor, timeMinutes };
    expect(dripChartNote(input, calculateDripRate(input))).toBe(note);
  });
});
