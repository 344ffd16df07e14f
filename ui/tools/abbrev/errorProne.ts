/**
 * The reference table's abbreviations that medication-safety lists tell
 * prescribers not to write: The Joint Commission's "Do Not Use" list and
 * ISMP's List of Error-Prone Abbreviations, Symbols, and Dose Designations.
 * Keyed by the abbreviation as the table writes it, so the table's rows stay
 * as they are and every screen that shows a row looks its warning up here.
 */

export type ErrorProneList = 'tjc' | 'ismp';

export const errorProneListNames: Readonly<Record<ErrorProneList, string>> = {
  tjc: '美国联合委员会（TJC）"禁用缩写"清单',
  ismp: 'ISMP易错缩写、符号及剂量表示清单',
};

export interface ErrorProneNote {
  /** The lists that name the abbreviation. */
  readonly lists: readonly ErrorProneList[];
  /** How the abbreviation is misread, in one line. */
  readonly reason: string;
  /** What to write instead, in one line. */
  readonly saferWriting: string;
}

/** In the table's order. */
export const errorProneAbbreviations: Readonly<Record<string, ErrorProneNote>> = {
  QD: {
    lists: ['tjc', 'ismp'],
    reason: '易与QOD相互混淆，Q后的句点易被看作I而误读为QID（每日四次）',
    saferWriting: '写全"每日一次"或"daily"',
  },
  QOD: {
    lists: ['tjc', 'ismp'],
    reason: '易与QD相互混淆，其中的O易被看作I而误读为QID（每日四次）',
    saferWriting: '写全"隔日一次"或"every other day"',
  },
  HS: {
    lists: ['ismp'],
    reason: 'hs（睡前）与HS（半量）易相互误读',
    saferWriting: '睡前写全"睡前"或"bedtime"，半量写全"半量"或"half-strength"',
  },
  'SC/SQ': {
    lists: ['ismp'],
    reason: 'SC易被误读为SL（舌下含服）；SQ中的S易被看作5、Q易被误读为"每"',
    saferWriting: '写全"皮下注射"或"subcutaneously"，或写"SUBQ"（大写，无空格及句点）',
  },
  IT: {
    lists: ['ismp'],
    reason: '易被误读为气管内、瘤内、鼓室内给药或吸入治疗',
    saferWriting: '写全"鞘内注射"或"intrathecal"',
  },
  OD: {
    lists: ['ismp'],
    reason: '易与AD（右耳）混淆；又可被当作"每日一次"，曾致口服药液被滴入眼内',
    saferWriting: '写全"右眼"或"right eye"',
  },
  OS: {
    lists: ['ismp'],
    reason: '易与AS（左耳）混淆',
    saferWriting: '写全"左眼"或"left eye"',
  },
  OU: {
    lists: ['ismp'],
    reason: '易与AU（双耳）混淆',
    saferWriting: '写全"双眼"或"each eye"',
  },
  AD: {
    lists: ['ismp'],
    reason: '易与OD（右眼）混淆',
    saferWriting: '写全"右耳"或"right ear"',
  },
  AS: {
    lists: ['ismp'],
    reason: '易与OS（左眼）混淆',
    saferWriting: '写全"左耳"或"left ear"',
  },
  AU: {
    lists: ['ismp'],
    reason: '易与OU（双眼）混淆',
    saferWriting: '写全"双耳"或"each ear"',
  },
  MS: {
    lists: ['tjc', 'ismp'],
    reason: '医嘱中MS可指硫酸吗啡或硫酸镁，二者易相互混淆，又与多发性硬化同形',
    saferWriting: '药名写全"硫酸吗啡"或"硫酸镁"，诊断写全"多发性硬化"',
  },
};

// Every card drawn and every filter pass looks an abbreviation up: built once.
const notes: ReadonlyMap<string, ErrorProneNote> = new Map(Object.entries(errorProneAbbreviations));

/** The warning for an abbreviation, or undefined when no list names it. */
export const errorProneNoteOf = (abbreviation: string): ErrorProneNote | undefined =>
  notes.get(abbreviation);

export const isErrorProne = (abbreviation: string): boolean => notes.has(abbreviation);
