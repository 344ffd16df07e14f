import { describe, expect, it } from 'vitest';
import {
  calculateGcs,
  GCS_RESPONSES,
  gcsChartNote,
  gcsFormula,
  type GcsInput,
  type GcsSeverityLevel,
} from './calculate';

const REFERENCE = 'Teasdale G, Jennett B. Lancet. 1974';
const SEVERE = ['严重昏迷', '严重意识障碍，需紧急处理，可能需要气管插管和机械通气支持'] as const;
const MODERATE = ['中等昏迷', '中度意识障碍，需密切监测和积极治疗'] as const;
const MILD = ['轻度/清醒', '意识状态较好，继续临床观察'] as const;

describe('calculateGcs', () => {
  // Every edge of the three levels, each reached by a different mix of responses.
  it.each<[GcsInput, number, GcsSeverityLevel, readonly [string, string]]>([
    [{ eye: 1, verbal: 1, motor: 1 }, 3, 'severe', SEVERE],
    [{ eye: 2, verbal: 2, motor: 4 }, 8, 'severe', SEVERE],
    [{ eye: 2, verbal: 3, motor: 4 }, 9, 'moderate', MODERATE],
    [{ eye: 3, verbal: 4, motor: 5 }, 12, 'moderate', MODERATE],
    [{ eye: 4, verbal: 3, motor: 6 }, 13, 'mild', MILD],
    [{ eye: 4, verbal: 5, motor: 6 }, 15, 'mild', MILD],
  ])('%j totals %i: %s', (input, totalScore, severityLevel, [severity, interpretation]) => {
    expect(calculateGcs(input)).toEqual({
      totalScore,
      severity,
      severityLevel,
      interpretation,
      reference: REFERENCE,
    });
  });
});

describe('GCS_RESPONSES', () => {
  // The form draws these as they stand, and the allowed values are read from them.
  it.each(GCS_RESPONSES.map((response) => [response.caption, response] as const))(
    '%s offers every whole score from its maximum down to 1',
    (_caption, { maximum, options }) => {
      expect(options.map((option) => option.value)).toEqual(
        Array.from({ length: maximum }, (_, index) => maximum - index),
      );
    },
  );
});

describe('formula and chart note', () => {
  it.each<[GcsInput, string, string]>([
    [{ eye: 4, verbal: 5, motor: 6 }, 'E4 + V5 + M6 = 15', 'GCS 15分（轻度/清醒）：E4 V5 M6'],
    [{ eye: 2, verbal: 3, motor: 4 }, 'E2 + V3 + M4 = 9', 'GCS 9分（中等昏迷）：E2 V3 M4'],
    [{ eye: 1, verbal: 1, motor: 1 }, 'E1 + V1 + M1 = 3', 'GCS 3分（严重昏迷）：E1 V1 M1'],
  ])('%j', (input, formula, note) => {
    const result = calculateGcs(input);
    expect(gcsFormula(input, result)).toBe(formula);
    expect(gcsChartNote(input, result)).toBe(note);
  });
});
