/** A clinical department; tools list the departments they serve by id. */
export interface Department {
  readonly id: string;
  readonly name: string;
  readonly icon: string;
}

/**
 * The departments in display order. "common" is special on the home screen:
 * it stands for the whole tool list, not only the tools that carry it.
 */
export const departments = [
  { id: 'common', name: '常用工具', icon: '📊' },
  { id: 'internal', name: '内科', icon: '🩺' },
  { id: 'emergency', name: '急诊', icon: '⚡' },
  { id: 'icu', name: '重症', icon: '🚑' },
  { id: 'cardiology', name: '心内科', icon: '❤️' },
  { id: 'neurology', name: '神经科', icon: '🧠' },
  { id: 'respiratory', name: '呼吸科', icon: '💨' },
  { id: 'gastroenterology', name: '消化科', icon: '🍽️' },
  { id: 'nephrology', name: '肾内科', icon: '💧' },
  { id: 'endocrine', name: '内分泌科', icon: '💉' },
  { id: 'surgery', name: '外科', icon: '🔪' },
  { id: 'pediatrics', name: '儿科', icon: '👶' },
  { id: 'nursing', name: '护理', icon: '👩‍⚕️' },
  { id: 'oncology', name: '肿瘤科', icon: '🎗️' },
  { id: 'pharmacy', name: '药剂科', icon: '💊' },
  { id: 'laboratory', name: '检验科', icon: '🔬' },
] as const satisfies readonly Department[];

export type DepartmentId = (typeof departments)[number]['id'];
