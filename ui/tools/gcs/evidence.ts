import type { ToolEvidence } from '../../lib/calculator';

export const gcsEvidence: ToolEvidence = {
  sources: [
    'Teasdale G, Jennett B. Assessment of coma and impaired consciousness. A practical scale. Lancet. 1974;2(7872):81-84.',
    'Teasdale G, Maas A, Lecky F, et al. The Glasgow Coma Scale at 40 years: standing the test of time. Lancet Neurol. 2014;13(8):844-854.',
  ],
  purpose:
    '用于评估颅脑损伤及其他急性病因所致意识障碍的程度并动态观察变化，应同时记录睁眼、言语、运动三个分项；不适用于婴幼儿（需用儿童版），镇静、气管插管、失语或眼睑肿胀时部分项目无法评估，总分需结合分项解读。',
  departures: [
    '无法评估的项目：本工具每一项都必须选一个分值，没有“不可评估（NT）”选项；标准做法是对气管插管、眼睑肿胀等无法检查的项目记为NT、不计分，此时不要以1分代替，并在记录中注明。',
  ],
};
