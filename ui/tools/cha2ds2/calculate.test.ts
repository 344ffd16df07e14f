import { describe, expect, it } from 'vitest';
import {
  calculateCha2ds2Vasc,
  cha2ds2ChartNote,
  type Cha2ds2VascInput,
  type Cha2ds2VascRiskLevel,
} from './calculate';

const ADVICE = {
  none: '无抗凝治疗指征，无需抗凝治疗。定期复查。',
  man1: '考虑抗凝治疗（优选NOAC）。应与患者讨论获益与风险。',
  womanSexOnly: '女性性别作为单一危险因素，卒中风险低，一般不推荐抗凝治疗。',
  woman2: '应考虑抗凝治疗（IIa类推荐）。应与患者讨论获益与风险。',
  moderate: '建议抗凝治疗（I类推荐，证据等级A）。优选DOAC/华法林（INR 2.0-3.0）。',
  high: '强烈建议抗凝治疗（I类推荐，证据等级A）。优选DOAC（利伐沙班、达比加群、艾多沙班、阿哌沙班）。',
} as const;

const EVERY_FACTOR: Cha2ds2VascInput = {
  chf: true,
  htn: true,
  age75: true,
  diabetes: true,
  strokeTIA: true,
  vascularDisease: true,
  age65to74: true,
  female: true,
};

describe('calculateCha2ds2Vasc', () => {
  it.each<[string, Cha2ds2VascInput, number, Cha2ds2VascRiskLevel, number, keyof typeof ADVICE]>([
    ['empty record: every factor absent', {}, 0, 'low', 0, 'none'],
    [
      'every factor explicitly false',
      { chf: false, female: false, age75: false },
      0,
      'low',
      0,
      'none',
    ],
    ['woman, sex her only factor', { female: true }, 1, 'low', 1.3, 'womanSexOnly'],
    ['man with hypertension only', { htn: true }, 1, 'low', 1.3, 'man1'],
    ['man aged 65-74 only', { age65to74: true }, 1, 'low', 1.3, 'man1'],
    ['man with heart failure only', { chf: true }, 1, 'low', 1.3, 'man1'],
    ['man with diabetes only', { diabetes: true }, 1, 'low', 1.3, 'man1'],
    ['man with vascular disease only', { vascularDisease: true }, 1, 'low', 1.3, 'man1'],
    ['man aged 75 or older only: 2 points', { age75: true }, 2, 'moderate', 2.2, 'moderate'],
    ['man with prior stroke only: 2 points', { strokeTIA: true }, 2, 'moderate', 2.2, 'moderate'],
    // A woman's score of 2 is one factor besides her sex: class IIa, not I.
    ['woman with hypertension', { female: true, htn: true }, 2, 'moderate', 2.2, 'woman2'],
    ['woman aged 65-74', { female: true, age65to74: true }, 2, 'moderate', 2.2, 'woman2'],
    ['woman aged 75 or older', { female: true, age75: true }, 3, 'moderate', 3.2, 'moderate'],
    [
      'man, three 1-point factors',
      { chf: true, htn: true, diabetes: true },
      3,
      'moderate',
      3.2,
      'moderate',
    ],
    [
      'man, four 1-point factors',
      { chf: true, htn: true, diabetes: true, vascularDisease: true },
      4,
      'high',
      4,
      'high',
    ],
    [
      'woman, stroke and age 75',
      { female: true, strokeTIA: true, age75: true },
      5,
      'high',
      6.7,
      'high',
    ],
    [
      'stroke, age 75, heart failure, hypertension',
      { strokeTIA: true, age75: true, chf: true, htn: true },
      6,
      'high',
      9.8,
      'high',
    ],
    [
      'score 7 has a lower published risk than score 6',
      { strokeTIA: true, age75: true, chf: true, htn: true, diabetes: true },
      7,
      'high',
      9.6,
      'high',
    ],
    [
      'score 8 has a lower published risk than score 7',
      { strokeTIA: true, age75: true, chf: true, htn: true, diabetes: true, vascularDisease: true },
      8,
      'high',
      6.7,
      'high',
    ],
    ['every factor a form can set', { ...EVERY_FACTOR, age65to74: false }, 9, 'high', 15.2, 'high'],
    // Only a record built outside the form can set both age bands: every field
    // true sums to 10 and is clamped to 9.
    ['every field true, both age bands: clamped to 9', EVERY_FACTOR, 9, 'high', 15.2, 'high'],
    [
      'both age bands add their points',
      { age75: true, age65to74: true },
      3,
      'moderate',
      3.2,
      'moderate',
    ],
  ])('%s', (_case, input, score, riskLevel, annualStrokeRisk, advice) => {
    expect(calculateCha2ds2Vasc(input)).toEqual({
      score,
      riskLevel,
      annualStrokeRisk,
      recommendation: ADVICE[advice],
      reference: '2023 AHA/ACC Guideline for AF Management',
    });
  });
});

describe('cha2ds2ChartNote', () => {
  it.each<[Cha2ds2VascInput, string]>([
    [{}, 'CHA₂DS₂-VASc评分 0分（低危），年卒中风险0%：无危险因素'],
    [
      { age75: true, strokeTIA: true },
      'CHA₂DS₂-VASc评分 4分（高危），年卒中风险4%：年龄≥75岁、卒中/TIA/血栓栓塞史',
    ],
    [
      { ...EVERY_FACTOR, age65to74: false },
      'CHA₂DS₂-VASc评分 9分（高危），年卒中风险15.2%：充血性心力衰竭 (CHF)、高血压 (HTN)、年龄≥75岁、糖尿病 (DM)、卒中/TIA/血栓栓塞史、血管疾病 (MI/PAD/主动脉斑块)、女性',
    ],
  ])('%j', (input, note) => {
    expect(cha2ds2ChartNote(input, calculateCha2ds2Vasc(input))).toBe(note);
  });
});
