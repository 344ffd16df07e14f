import { describe, expect, it } from 'vitest';
import { calculateQsofa, qsofaChartNote, type QsofaInput } from './calculate';

const LOW = {
  riskLevel: 'low',
  riskText: '低风险',
  mortalityRate: '约3%',
  recommendation: '继续监测；qSOFA阴性不能排除脓毒症',
};
const HIGH = {
  riskLevel: 'high',
  riskText: '高风险',
  mortalityRate: '10-20%',
  recommendation: '怀疑脓毒症，立即评估SOFA评分，考虑收入ICU',
};
const REFERENCE = 'Seymour et al., JAMA 2016 (Sepsis-3)';

const NORMAL: QsofaInput = { respiratoryRate: 20, consciousness: 15, systolicBP: 120 };

describe('calculateQsofa', () => {
  it.each<[string, Partial<QsofaInput>, number, typeof LOW]>([
    ['normal signs', {}, 0, LOW],
    ['respiratory rate just under 22', { respiratoryRate: 21.9 }, 0, LOW],
    ['respiratory rate 22 adds a point', { respiratoryRate: 22 }, 1, LOW],
    ['GCS 14 adds a point', { consciousness: 14 }, 1, LOW],
    ['GCS 3 adds the same single point', { consciousness: 3 }, 1, LOW],
    ['GCS above 15 is no alteration', { consciousness: 16 }, 0, LOW],
    ['systolic 100 adds a point', { systolicBP: 100 }, 1, LOW],
    ['systolic 100.5 adds nothing', { systolicBP: 100.5 }, 0, LOW],
    ['systolic 0 adds a point', { systolicBP: 0 }, 1, LOW],
    ['fast breathing and altered GCS', { respiratoryRate: 22, consciousness: 14 }, 2, HIGH],
    ['fast breathing and low pressure', { respiratoryRate: 30, systolicBP: 90 }, 2, HIGH],
    ['altered GCS and low pressure', { consciousness: 14, systolicBP: 100 }, 2, HIGH],
    ['all three signs', { respiratoryRate: 22, consciousness: 14, systolicBP: 100 }, 3, HIGH],
  ])('%s', (_case, changes, score, level) => {
    expect(calculateQsofa({ ...NORMAL, ...changes })).toEqual({
      score,
      ...level,
      reference: REFERENCE,
    });
  });
});

describe('qsofaChartNote', () => {
  it.each<[Partial<QsofaInput>, string]>([
    [{}, 'qSOFA评分 0分（低风险）：无阳性指标'],
    [{ systolicBP: 100 }, 'qSOFA评分 1分（低风险）：收缩压≤100mmHg'],
    [{ respiratoryRate: 22, consciousness: 14 }, 'qSOFA评分 2分（高风险）：呼吸≥22次/分、意识改变'],
    [
      { respiratoryRate: 35, consciousness: 8, systolicBP: 70 },
      'qSOFA评分 3分（高风险）：呼吸≥22次/分、意识改变、收缩压≤100mmHg',
    ],
  ])('%j', (changes, note) => {
    const input = { ...NORMAL, ...changes };
    expect(qsofaChartNote(input, calculateQsofa(input))).toBe(note);
  });
});
