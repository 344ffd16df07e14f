import { bandOf } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { GCS_REFERENCE } from './meta';

/** The three observed responses; every one always carries a number. */
export interface GcsInput {
  /** Eye opening (E), 1 to 4. */
  eye: number;
  /** Verbal response (V), 1 to 5. */
  verbal: number;
  /** Motor response (M), 1 to 6. */
  motor: number;
}

export type GcsResponse = keyof GcsInput;
export type GcsSeverityLevel = 'severe' | 'moderate' | 'mild';

export interface GcsResult {
  /** eye + verbal + motor, 3 to 15. */
  totalScore: number;
  /** The level's label. */
  severity: string;
  severityLevel: GcsSeverityLevel;
  interpretation: string;
  reference: string;
}

interface ResponseTable {
  readonly key: GcsResponse;
  /** The response's letter in the formula and the chart note. */
  readonly letter: string;
  readonly caption: string;
  readonly maximum: number;
  /** Highest first, the order the form lists them in. */
  readonly options: readonly { readonly value: number; readonly description: string }[];
}

/** The three responses in the order the form shows them, each with its scored descriptions. */
export const GCS_RESPONSES: readonly ResponseTable[] = [
  {
    key: 'eye',
    letter: 'E',
    caption: '眼睁开 (E)',
    maximum: 4,
    options: [
      { value: 4, description: '自行睁眼' },
      { value: 3, description: '言语刺激睁眼（呼唤）' },
      { value: 2, description: '疼痛刺激睁眼（刺痛）' },
      { value: 1, description: '无睁眼' },
    ],
  },
  {
    key: 'verbal',
    letter: 'V',
    caption: '言语反应 (V)',
    maximum: 5,
    options: [
      { value: 5, description: '正常对话（能准确回答）' },
      { value: 4, description: '言语混乱（能对话但混乱）' },
      { value: 3, description: '言语不当（答非所问）' },
      { value: 2, description: '言语难懂（无法理解,呻吟）' },
      { value: 1, description: '无言语反应' },
    ],
  },
  {
    key: 'motor',
    letter: 'M',
    caption: '运动反应 (M)',
    maximum: 6,
    options: [
      { value: 6, description: '遵嘱动作（按吩咐举手/握拳）' },
      { value: 5, description: '定位疼痛（能伸手抵制）' },
      { value: 4, description: '躲避疼痛（肢体回缩）' },
      { value: 3, description: '异常屈曲（去皮质强直）' },
      { value: 2, description: '异常伸展（去脑强直）' },
      { value: 1, description: '无运动反应' },
    ],
  },
];

/** A fully responsive patient: the form opens on these. */
export const GCS_DEFAULTS: GcsInput = { eye: 4, verbal: 5, motor: 6 };

export const GCS_LOWEST = 3;
export const GCS_HIGHEST = 15;

/**
 * The levels over the total, lowest first; 8 is still severe, 12 still
 * moderate. A mild impairment is painted with the normal pair of the palette.
 */
export const GCS_LEVELS = [
  {
    below: 9,
    severityLevel: 'severe',
    text: '严重昏迷',
    severity: 'severe',
    interpretation: '严重意识障碍，需紧急处理，可能需要气管插管和机械通气支持',
  },
  {
    below: 13,
    severityLevel: 'moderate',
    text: '中等昏迷',
    severity: 'moderate',
    interpretation: '中度意识障碍，需密切监测和积极治疗',
  },
  {
    below: Infinity,
    severityLevel: 'mild',
    text: '轻度/清醒',
    severity: 'normal',
    interpretation: '意识状态较好，继续临床观察',
  },
] as const satisfies readonly (Pick<GcsResult, 'severityLevel' | 'interpretation'> & {
  below: number;
  /** The level's label, the result's `severity`. */
  text: string;
  severity: Severity;
})[];

/** Adds the three responses and grades the total. */
export function calculateGcs(input: GcsInput): GcsResult {
  const totalScore = input.eye + input.verbal + input.motor;
  const { severityLevel, text, interpretation } = bandOf(GCS_LEVELS, totalScore);
  return { totalScore, severity: text, severityLevel, interpretation, reference: GCS_REFERENCE };
}

/** Each response as its letter and value: ["E4", "V5", "M6"]. */
export function responseMarks(input: GcsInput): string[] {
  return GCS_RESPONSES.map(({ key, letter }) => `${letter}${input[key]}`);
}

/** "E4 + V5 + M6 = 15" */
export function gcsFormula(input: GcsInput, result: GcsResult): string {
  return `${responseMarks(input).join(' + ')} = ${result.totalScore}`;
}

/** "GCS 15分（轻度/清醒）：E4 V5 M6" */
export function gcsChartNote(input: GcsInput, result: GcsResult): string {
  return `GCS ${result.totalScore}分（${result.severity}）：${responseMarks(input).join(' ')}`;
}
