import { describe, expect, it } from 'vitest';
import { bandOf } from '../../lib/scoring';
import {
  calculateMorse,
  MORSE_DEFAULTS,
  MORSE_HIGHEST,
  MORSE_LEVELS,
  morseChartNote,
  type MorseInput,
} from './calculate';

const REFERENCE = 'Morse Fall Scale (Morse et al., 1989)';
const LOW = { riskLevel: 'low', riskText: '低风险', recommendation: '标准预防措施' };
const MODERATE = { riskLevel: 'moderate', riskText: '中风险', recommendation: '高危预防措施' };
const HIGH = { riskLevel: 'high', riskText: '高风险', recommendation: '高危预防措施+特殊干预' };

const EVERY_ITEM_AT_ITS_HIGHEST: MorseInput = {
  fallHistory: true,
  diagnosisCount: true,
  mobilityAid: 'furniture',
  ivTherapy: true,
  gait: 'impaired',
  mentalStatus: 'overconfident',
};

const scoreWith = (changes: Partial<MorseInput>) =>
  calculateMorse({ ...MORSE_DEFAULTS, ...changes }).score;

describe('calculateMorse item points', () => {
  it.each<[Partial<MorseInput>, number]>([
    [{ fallHistory: true }, 25],
    [{ diagnosisCount: true }, 15],
    [{ ivTherapy: true }, 20],
    [{ mobilityAid: 'none' }, 0],
    [{ mobilityAid: 'cane' }, 15],
    [{ mobilityAid: 'furniture' }, 30],
    [{ gait: 'normal' }, 0],
    [{ gait: 'weak' }, 10],
    [{ gait: 'impaired' }, 20],
    [{ mentalStatus: 'normal' }, 0],
    [{ mentalStatus: 'overconfident' }, 15],
  ])('%j alone scores %d', (changes, points) => {
    expect(scoreWith(changes)).toBe(points);
  });

  it('adds nothing for a choice it does not know', () => {
    const unknown = { mobilityAid: 'wheelchair', gait: 'shuffling', mentalStatus: 'confused' };
    expect(scoreWith(unknown as unknown as Partial<MorseInput>)).toBe(0);
  });

  it('reaches 125 with every item at its highest choice', () => {
    expect(calculateMorse(EVERY_ITEM_AT_ITS_HIGHEST)).toEqual({
      score: 125,
      ...HIGH,
      reference: REFERENCE,
    });
    expect(MORSE_HIGHEST).toBe(125);
  });
});

describe('calculateMorse risk levels at the reachable edges', () => {
  it.each<[string, Partial<MorseInput>, number, typeof LOW]>([
    ['nothing ticked', {}, 0, LOW],
    ['intravenous therapy alone: the highest low score', { ivTherapy: true }, 20, LOW],
    ['a fall history alone: the lowest moderate score', { fallHistory: true }, 25, MODERATE],
    [
      'a fall, two diagnoses and a weak gait: the highest moderate score',
      { fallHistory: true, diagnosisCount: true, gait: 'weak' },
      50,
      MODERATE,
    ],
    [
      'a fall and support on furniture: the lowest high score',
      { fallHistory: true, mobilityAid: 'furniture' },
      55,
      HIGH,
    ],
  ])('%s', (_case, changes, score, level) => {
    expect(calculateMorse({ ...MORSE_DEFAULTS, ...changes })).toEqual({
      score,
      ...level,
      reference: REFERENCE,
    });
  });
});

describe('MORSE_LEVELS', () => {
  // Item points are multiples of 5, so these bounds are not reached by a score;
  // they are the declared ones, with each bound inclusive.
  it.each<[number, string, string]>([
    [24, 'low', 'normal'],
    [25, 'moderate', 'mild'],
    [50, 'moderate', 'mild'],
    [51, 'high', 'severe'],
  ])('puts %d in %s, painted %s', (score, riskLevel, severity) => {
    expect(bandOf(MORSE_LEVELS, score)).toMatchObject({ riskLevel, severity });
  });
});

describe('morseChartNote', () => {
  it.each<[Partial<MorseInput>, string]>([
    [{}, 'Morse跌倒评估 0分（低风险）：无危险因素'],
    [
      { fallHistory: true, mobilityAid: 'furniture' },
      'Morse跌倒评估 55分（高风险）：近3个月跌倒史 (+25)、扶靠家具行走 (+30)',
    ],
    [
      EVERY_ITEM_AT_ITS_HIGHEST,
      'Morse跌倒评估 125分（高风险）：近3个月跌倒史 (+25)、≥2个医学诊断 (+15)、扶靠家具行走 (+30)、静脉输液/留置管路 (+20)、步态损伤 (+20)、高估能力/忘记限制 (+15)',
    ],
    [
      { mobilityAid: 'cane', gait: 'weak' },
      'Morse跌倒评估 25分（中风险）：使用拐杖/助行器 (+15)、步态虚弱 (+10)',
    ],
  ])('%j', (changes, note) => {
    const input = { ...MORSE_DEFAULTS, ...changes };
    expect(morseChartNote(input, calculateMorse(input))).toBe(note);
  });
});
