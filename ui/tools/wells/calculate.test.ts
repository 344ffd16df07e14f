import { describe, expect, it } from 'vitest';
import {
  calculateWells,
  calculateWellsDvt,
  calculateWellsPe,
  wellsChartNote,
  type WellsDvtInput,
  type WellsInput,
  type WellsPeInput,
} from './calculate';

const REFERENCE = 'Wells PS, et al. (1997, 1998, 2000)';

const DVT = {
  low: {
    probability: 'low',
    probabilityText: '低度可能',
    dvtProbability: '约5%',
    recommendation: 'D-二聚体阴性可排除',
  },
  moderate: {
    probability: 'moderate',
    probabilityText: '中度可能',
    dvtProbability: '约17%',
    recommendation: 'D-二聚体检测或超声检查',
  },
  high: {
    probability: 'high',
    probabilityText: '高度可能',
    dvtProbability: '约53%',
    recommendation: '直接行超声检查',
  },
};

const PE = {
  low: {
    probability: 'low',
    probabilityText: '低度可能',
    peProbability: '约3.6%',
    recommendation: 'D-二聚体阴性可排除',
  },
  moderate: {
    probability: 'moderate',
    probabilityText: '中度可能',
    peProbability: '约20.5%',
    recommendation: 'D-二聚体检测或CTPA',
  },
  high: {
    probability: 'high',
    probabilityText: '高度可能',
    peProbability: '约66.7%',
    recommendation: '直接行CTPA检查',
  },
};

const EVERY_DVT_SIGN: Omit<WellsDvtInput, 'type'> = {
  cancer: true,
  paralysis: true,
  bedrest: true,
  tenderness: true,
  wholeLegSwelling: true,
  calfSwelling: true,
  pittingEdema: true,
  collateralVeins: true,
  dvtHistory: true,
};

const EVERY_PE_SIGN: Omit<WellsPeInput, 'type'> = {
  peDvtHistory: true,
  heartRateAbove100: true,
  surgeryOrImmobility: true,
  dvtClinicalSigns: true,
  hemoptysis: true,
  cancerActive: true,
};

describe('calculateWellsDvt', () => {
  it.each<[string, Omit<WellsDvtInput, 'type'>, number, keyof typeof DVT]>([
    ['no finding', {}, 0, 'low'],
    ['findings set false count nothing', { cancer: false, dvtHistory: false }, 0, 'low'],
    ['the alternative diagnosis alone', { alternativeDiagnosis: true }, -2, 'low'],
    [
      'two findings outweighed by the alternative',
      { cancer: true, tenderness: true, alternativeDiagnosis: true },
      0,
      'low',
    ],
    ['one finding', { calfSwelling: true }, 1, 'moderate'],
    ['two findings', { paralysis: true, pittingEdema: true }, 2, 'moderate'],
    ['three findings', { bedrest: true, wholeLegSwelling: true, collateralVeins: true }, 3, 'high'],
    [
      'three findings and the alternative',
      { bedrest: true, wholeLegSwelling: true, collateralVeins: true, alternativeDiagnosis: true },
      1,
      'moderate',
    ],
    ['every positive finding', EVERY_DVT_SIGN, 9, 'high'],
    ['every finding', { ...EVERY_DVT_SIGN, alternativeDiagnosis: true }, 7, 'high'],
  ])('%s', (_case, findings, score, level) => {
    expect(calculateWellsDvt({ type: 'dvt', ...findings })).toEqual({
      score,
      ...DVT[level],
      reference: REFERENCE,
    });
  });
});

describe('calculateWellsPe', () => {
  it.each<[string, Omit<WellsPeInput, 'type'>, number, keyof typeof PE]>([
    ['no finding', {}, 0, 'low'],
    ['the alternative diagnosis alone', { alternativeDiagnosisPE: true }, -2, 'low'],
    [
      'heart rate against the alternative gives a negative half',
      { heartRateAbove100: true, alternativeDiagnosisPE: true },
      -0.5,
      'low',
    ],
    ['haemoptysis alone ends the low class', { hemoptysis: true }, 1, 'low'],
    ['cancer alone', { cancerActive: true }, 1, 'low'],
    ['heart rate alone is already moderate', { heartRateAbove100: true }, 1.5, 'moderate'],
    ['signs of DVT alone', { dvtClinicalSigns: true }, 3, 'moderate'],
    [
      'signs of DVT, heart rate and surgery end the moderate class',
      { dvtClinicalSigns: true, heartRateAbove100: true, surgeryOrImmobility: true },
      6,
      'moderate',
    ],
    [
      'signs of DVT, heart rate, haemoptysis and cancer',
      { dvtClinicalSigns: true, heartRateAbove100: true, hemoptysis: true, cancerActive: true },
      6.5,
      'high',
    ],
    ['every positive finding', EVERY_PE_SIGN, 9.5, 'high'],
    ['every finding', { ...EVERY_PE_SIGN, alternativeDiagnosisPE: true }, 7.5, 'high'],
  ])('%s', (_case, findings, score, level) => {
    expect(calculateWellsPe({ type: 'pe', ...findings })).toEqual({
      score,
      ...PE[level],
      reference: REFERENCE,
    });
  });
});

describe('calculateWells', () => {
  it('takes the DVT rule for a record of type "dvt"', () => {
    expect(calculateWells({ type: 'dvt', cancer: true, hemoptysis: true } as WellsInput)).toEqual(
      calculateWellsDvt({ type: 'dvt', cancer: true }),
    );
  });

  // Whatever names no DVT record is scored as PE, so a record without a type
  // still gives a result, and the other rule's findings are ignored.
  it.each<[string, { type?: string }]>([
    ['type "pe"', { type: 'pe' }],
    ['no type', {}],
    ['an unknown type', { type: 'DVT' }],
  ])('takes the PE rule for a record of %s', (_case, record) => {
    const input = { ...record, heartRateAbove100: true, cancer: true } as WellsInput;
    expect(calculateWells(input)).toEqual({ score: 1.5, ...PE.moderate, reference: REFERENCE });
  });
});

describe('wellsChartNote', () => {
  it.each<[WellsInput, string]>([
    [{ type: 'dvt' }, 'Wells评分 DVT 0分（低度可能），DVT概率约5%：无阳性发现'],
    [
      { type: 'dvt', cancer: true, collateralVeins: true, alternativeDiagnosis: true },
      'Wells评分 DVT 0分（低度可能），DVT概率约5%：活动性癌症、浅静脉侧支循环、其他诊断可能性≥DVT',
    ],
    [
      { type: 'pe', heartRateAbove100: true, alternativeDiagnosisPE: true },
      'Wells评分 PE -0.5分（低度可能），PE概率约3.6%：心率>100次/分、其他诊断可能性≥PE',
    ],
    [
      {
        type: 'pe',
        dvtClinicalSigns: true,
        heartRateAbove100: true,
        hemoptysis: true,
        cancerActive: true,
      },
      'Wells评分 PE 6.5分（高度可能），PE概率约66.7%：心率>100次/分、DVT临床表现、咯血、活动性癌症',
    ],
  ])('%j', (input, note) => {
    expect(wellsChartNote(input, calculateWells(input))).toBe(note);
  });

  it('lists only the findings of the variant that was scored', () => {
    const input = { type: 'pe', cancer: true, hemoptysis: true } as WellsInput;
    expect(wellsChartNote(input, calculateWells(input))).toBe(
      'Wells评分 PE 1分（低度可能），PE概率约3.6%：咯血',
    );
  });
});
