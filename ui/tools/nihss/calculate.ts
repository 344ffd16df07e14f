import { bandOf } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';
import { NIHSS_REFERENCE } from './meta';

/** The fifteen examined items, each holding one of its option table's values. */
export interface NihssInput {
  consciousness: number;
  locQuestions: number;
  locCommands: number;
  bestGaze: number;
  visual: number;
  facialPalsy: number;
  motorArmLeft: number;
  motorArmRight: number;
  motorLegLeft: number;
  motorLegRight: number;
  limbAtaxia: number;
  sensory: number;
  bestLanguage: number;
  dysarthria: number;
  extinction: number;
}

export type NihssField = keyof NihssInput;
export type NihssSeverityLevel = 'none' | 'minor' | 'moderate' | 'moderateSevere' | 'severe';
export type NihssSubtotal =
  'consciousnessScore' | 'LOCScore' | 'motorScore' | 'sensoryCoordScore' | 'languageScore';

export interface NihssResult {
  /** The sum of the fifteen items, 0 to 42. */
  totalScore: number;
  /** The level's label. */
  severity: string;
  severityLevel: NihssSeverityLevel;
  interpretation: string;
  reference: string;
  /** `consciousness` alone, 0 to 3. */
  consciousnessScore: number;
  /** The questions and the commands, 0 to 4. */
  LOCScore: number;
  /** The four limbs, 0 to 16. */
  motorScore: number;
  /** Sensory and limb ataxia, 0 to 4. */
  sensoryCoordScore: number;
  /** Language, dysarthria and extinction, 0 to 7. */
  languageScore: number;
}

export interface NihssOption {
  /** The item score the option gives. */
  readonly value: number;
  /** The button text: the points, then the option in brief ("2分 - 完全偏盲"). */
  readonly label: string;
  /** The option in brief, as its label and the chart note give it. */
  readonly short: string;
  /** The option in full, as the item's criteria list gives it. */
  readonly description: string;
}

// The points lead every label, so they are written once, as the value.
function option(value: number, short: string, description: string): NihssOption {
  return { value, label: `${value}分 - ${short}`, short, description };
}

export const consciousnessOptions: readonly NihssOption[] = [
  option(0, '清醒，反应灵敏', '清醒，反应灵敏'),
  option(1, '嗜睡', '嗜睡（轻微刺激能唤醒）'),
  option(2, '昏睡/反应迟钝', '昏睡/反应迟钝（需反复刺激）'),
  option(3, '昏迷', '昏迷（仅反射活动/无反应）'),
];

export const locQuestionsOptions: readonly NihssOption[] = [
  option(0, '两问题均回答正确', '两个问题均回答正确'),
  option(1, '一个问题回答正确', '一个问题回答正确'),
  option(2, '两问题均回答错误', '两个问题均回答错误'),
];

export const locCommandsOptions: readonly NihssOption[] = [
  option(0, '两指令均正确执行', '两个指令均正确执行'),
  option(1, '一指令正确执行', '一个指令正确执行'),
  option(2, '两指令均不能执行', '两个指令均不能正确执行'),
];

export const bestGazeOptions: readonly NihssOption[] = [
  option(0, '正常', '正常'),
  option(1, '部分凝视麻痹', '部分凝视麻痹（单眼/双眼凝视异常，但无强迫凝视）'),
  option(2, '强迫凝视/凝视麻痹', '强迫凝视/凝视麻痹（不能被眼头反射克服）'),
];

export const visualOptions: readonly NihssOption[] = [
  option(0, '无视野缺损', '无视野缺损'),
  option(1, '部分偏盲', '部分偏盲'),
  option(2, '完全偏盲', '完全偏盲'),
  option(3, '双侧偏盲', '双侧偏盲（全盲，包括皮质盲）'),
];

export const facialPalsyOptions: readonly NihssOption[] = [
  option(0, '正常对称运动', '正常对称运动'),
  option(1, '轻微瘫痪', '轻微瘫痪（鼻唇沟变浅，微笑时不对称）'),
  option(2, '部分瘫痪', '部分瘫痪（下面部完全或几乎完全瘫痪）'),
  option(3, '完全瘫痪', '完全瘫痪（单/双侧，上下面部均无运动）'),
];

// This tool's motor scale, for arms and legs alike: no movement is worth 3
// and amputation or joint fusion 4, an ordinary answer that counts in the
// total rather than an untestable one.
export const motorArmOptions: readonly NihssOption[] = [
  option(0, '无下落', '无下落（保持90°/45°持续10秒）'),
  option(1, '能抬但不能保持10秒', '能抬但不能保持10秒，下落不撞击床'),
  option(2, '不能对抗重力', '不能对抗重力，肢体快速下落'),
  option(3, '无运动', '无运动'),
  option(4, '截肢/关节融合', '截肢或关节融合（解释9）'),
];

export const motorLegOptions: readonly NihssOption[] = [
  option(0, '无下落', '无下落（保持30°持续5秒）'),
  option(1, '5秒末下落', '5秒末下落，不撞击床'),
  option(2, '5秒内快速下落', '5秒内快速下落'),
  option(3, '无运动', '无运动'),
  option(4, '截肢/关节融合', '截肢或关节融合（解释9）'),
];

export const limbAtaxiaOptions: readonly NihssOption[] = [
  option(0, '无共济失调', '无共济失调'),
  option(1, '一个肢体有共济失调', '一个肢体有共济失调（指鼻试验、跟膝胫试验）'),
  option(2, '两个肢体有共济失调', '两个肢体有共济失调'),
];

export const sensoryOptions: readonly NihssOption[] = [
  option(0, '正常', '正常（针刺面部/手臂/腿无缺失）'),
  option(1, '轻-中度感觉缺失', '轻-中度感觉缺失（患侧针刺感不明显/迟钝）'),
  // Aphasia scores 0-1 here; only coma earns the automatic 2.
  option(2, '重度-完全感觉缺失', '重度-完全感觉缺失（患侧无感觉/昏迷）'),
];

export const bestLanguageOptions: readonly NihssOption[] = [
  option(0, '正常（无失语）', '正常（无失语）'),
  option(1, '轻-中度失语', '轻-中度失语（流利性下降，能理解但表达困难）'),
  option(2, '重度失语', '重度失语（破碎语言，听者需推理/猜测）'),
  option(3, '完全失语', '完全失语（无言语或听理解）'),
];

export const dysarthriaOptions: readonly NihssOption[] = [
  option(0, '正常（言语清晰）', '正常（言语清晰）'),
  option(1, '轻-中度构音障碍', '轻-中度构音障碍（部分字词不清，能理解）'),
  // An intubated patient is untestable here, not a 2: see the item's note.
  option(2, '重度构音障碍', '重度构音障碍（言语不清，无法理解；或失音）'),
];

export const extinctionOptions: readonly NihssOption[] = [
  option(0, '无忽视', '无忽视'),
  option(1, '视/触/听/空间忽视', '视/触/听/个人空间忽视；或任何一种感觉的双侧同时刺激消失'),
  option(2, '超过一种形式的忽视', '超过一种形式的忽视；不认识自己的手；只对一侧空间定位'),
];

export interface NihssItem {
  readonly key: NihssField;
  readonly title: string;
  readonly subtitle: string;
  /** In order of value, from 0 up. */
  readonly options: readonly NihssOption[];
  /**
   * The item in a chart note. The form numbers its sections 1 to 15; a chart
   * note keeps the published item numbers ("5a左上肢"), which the patient
   * record is read by.
   */
  readonly short: string;
  /** The heading of the box that holds a limb item beside its other side. */
  readonly group?: string;
  /** What to do when the item cannot be examined, shown under its criteria. */
  readonly untestable?: string;
}

/** The fifteen items in the form's order; the limbs stand in two pairs, left first. */
export const NIHSS_ITEMS: readonly NihssItem[] = [
  {
    key: 'consciousness',
    title: '1. 意识水平',
    subtitle: '睁眼反应',
    options: consciousnessOptions,
    short: '1a意识',
  },
  {
    key: 'locQuestions',
    title: '2. 意识水平提问',
    subtitle: '询问年龄和月份',
    options: locQuestionsOptions,
    short: '1b提问',
  },
  {
    key: 'locCommands',
    title: '3. 意识水平指令',
    subtitle: '执行简单指令',
    options: locCommandsOptions,
    short: '1c指令',
  },
  {
    key: 'bestGaze',
    title: '4. 眼球运动',
    subtitle: '凝视麻痹检查',
    options: bestGazeOptions,
    short: '2凝视',
  },
  {
    key: 'visual',
    title: '5. 视野',
    subtitle: '视野缺损检查',
    options: visualOptions,
    short: '3视野',
  },
  {
    key: 'facialPalsy',
    title: '6. 面瘫',
    subtitle: '面部运动检查',
    options: facialPalsyOptions,
    short: '4面瘫',
  },
  {
    key: 'motorArmLeft',
    title: '左侧上肢',
    subtitle: '抬起90度维持10秒',
    options: motorArmOptions,
    short: '5a左上肢',
    group: '7-8. 运动上肢',
  },
  {
    key: 'motorArmRight',
    title: '右侧上肢',
    subtitle: '抬起90度维持10秒',
    options: motorArmOptions,
    short: '5b右上肢',
    group: '7-8. 运动上肢',
  },
  {
    key: 'motorLegLeft',
    title: '左侧下肢',
    subtitle: '抬起30度维持5秒',
    options: motorLegOptions,
    short: '6a左下肢',
    group: '9-10. 运动下肢',
  },
  {
    key: 'motorLegRight',
    title: '右侧下肢',
    subtitle: '抬起30度维持5秒',
    options: motorLegOptions,
    short: '6b右下肢',
    group: '9-10. 运动下肢',
  },
  {
    key: 'limbAtaxia',
    title: '11. 肢体共济失调',
    subtitle: '指鼻试验和跟膝胫试验',
    options: limbAtaxiaOptions,
    short: '7共济',
  },
  {
    key: 'sensory',
    title: '12. 感觉',
    subtitle: '针刺感觉检查',
    options: sensoryOptions,
    short: '8感觉',
  },
  {
    key: 'bestLanguage',
    title: '13. 最佳语言',
    subtitle: '命名、阅读、复述',
    options: bestLanguageOptions,
    short: '9语言',
  },
  {
    key: 'dysarthria',
    title: '14. 构音障碍',
    subtitle: '发音清晰度',
    options: dysarthriaOptions,
    short: '10构音',
    untestable: '气管插管或其他物理障碍无法评估时：选0分，并在病历中记录UN（不可测，不计入总分）',
  },
  {
    key: 'extinction',
    title: '15. 消退/忽视',
    subtitle: '双侧同时刺激',
    options: extinctionOptions,
    short: '11忽视',
  },
];

/** An item's top score: the value of its last option. */
export function maximumOf(item: NihssItem): number {
  return Math.max(...item.options.map((choice) => choice.value));
}

/** An option's key letter: A for 0 points, B for 1, up to E for 4. */
export function keyLetter(value: number): string {
  return String.fromCharCode('A'.charCodeAt(0) + value);
}

export const NIHSS_LOWEST = 0;
export const NIHSS_HIGHEST = NIHSS_ITEMS.reduce((total, item) => total + maximumOf(item), 0);

/**
 * The sub-totals by function, in the order of the result's tiles. Gaze,
 * visual fields and facial palsy belong to none, so the sub-totals need not
 * add up to the total.
 */
export const NIHSS_SUBTOTALS: readonly {
  readonly key: NihssSubtotal;
  readonly caption: string;
  readonly items: readonly NihssField[];
}[] = [
  { key: 'consciousnessScore', caption: '意识', items: ['consciousness'] },
  { key: 'LOCScore', caption: 'LOC综合', items: ['locQuestions', 'locCommands'] },
  {
    key: 'motorScore',
    caption: '运动',
    items: ['motorArmLeft', 'motorArmRight', 'motorLegLeft', 'motorLegRight'],
  },
  { key: 'sensoryCoordScore', caption: '感觉/共济', items: ['sensory', 'limbAtaxia'] },
  { key: 'languageScore', caption: '语言', items: ['bestLanguage', 'dysarthria', 'extinction'] },
];

/**
 * The severity levels over the total, lowest first: 4 is still minor, 15
 * still moderate, 20 still moderate-severe. The two highest are painted a
 * step above their names: "moderateSevere" with the severe pair, "severe"
 * with the critical one.
 */
export const NIHSS_LEVELS = [
  {
    below: 1,
    severityLevel: 'none',
    text: '无神经功能缺损',
    severity: 'normal',
    interpretation: '神经功能正常，无明显卒中表现。预后良好。',
    guide: '无神经功能缺损 - 预后良好',
  },
  {
    below: 5,
    severityLevel: 'minor',
    text: '轻度卒中',
    severity: 'mild',
    // A minor total may still be a disabling deficit, which is thrombolysed;
    // a non-disabling one is treated with dual antiplatelet therapy.
    interpretation:
      '轻度神经功能缺损。发病4.5小时内、缺损为致残性者（如失语、偏盲、不能独立行走）仍应评估静脉溶栓；非致残性轻型卒中（NIHSS≤3）未溶栓者，可在发病24小时内启动阿司匹林联合氯吡格雷双联抗血小板治疗21天。症状波动或加重时立即复评。',
    guide: '轻度卒中',
  },
  {
    below: 16,
    severityLevel: 'moderate',
    text: '中度卒中',
    severity: 'moderate',
    interpretation: '中度神经功能缺损，卒中症状明显。需积极治疗，适合静脉溶栓或取栓评估。',
    guide: '中度卒中',
  },
  {
    below: 21,
    severityLevel: 'moderateSevere',
    text: '中重度卒中',
    severity: 'severe',
    interpretation: '中重度神经功能缺损，卒中症状严重。需紧急血管内治疗评估，建议重症监护支持。',
    guide: '中重度卒中',
  },
  {
    below: Infinity,
    severityLevel: 'severe',
    text: '重度卒中',
    severity: 'critical',
    interpretation:
      '重度神经功能缺损，卒中症状严重。预后可能较差，残疾风险高，需紧急血管内治疗评估和重症监护支持。',
    guide: '重度卒中',
  },
] as const satisfies readonly (Pick<NihssResult, 'severityLevel' | 'interpretation'> & {
  below: number;
  /** The level's label, the result's `severity`. */
  text: string;
  severity: Severity;
  /** The text after the level's score range in the severity guide. */
  guide: string;
})[];

/** Adds the fifteen items, forms the five sub-totals and grades the total. */
export function calculateNihss(input: NihssInput): NihssResult {
  const sumOf = (fields: readonly NihssField[]) =>
    fields.reduce((total, field) => total + input[field], 0);
  const totalScore = sumOf(NIHSS_ITEMS.map((item) => item.key));
  const { severityLevel, text, interpretation } = bandOf(NIHSS_LEVELS, totalScore);
  const subtotals = Object.fromEntries(
    NIHSS_SUBTOTALS.map(({ key, items }) => [key, sumOf(items)]),
  ) as Record<NihssSubtotal, number>;
  return {
    totalScore,
    severity: text,
    severityLevel,
    interpretation,
    reference: NIHSS_REFERENCE,
    ...subtotals,
  };
}

/** "NIHSS 7分（中度卒中）：1a意识1分（嗜睡）、5a左上肢3分（无运动）、…": every item that scored. */
export function nihssChartNote(input: NihssInput, result: NihssResult): string {
  const scored = NIHSS_ITEMS.flatMap((item) => {
    const chosen = item.options.find((choice) => choice.value === input[item.key]);
    return chosen && chosen.value > 0 ? [`${item.short}${chosen.value}分（${chosen.short}）`] : [];
  });
  const findings = scored.length ? scored.join('、') : '各项均为0分';
  return `NIHSS ${result.totalScore}分（${result.severity}）：${findings}`;
}
