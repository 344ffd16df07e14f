import type { DepartmentId } from '../lib/departments';
import type { CalculatorEntry, ToolEvidence } from '../lib/calculator';

/**
 * The full tool catalogue in registry order: ids, names, departments and
 * descriptions of all 25 tools, with a stand-in form. Tests of the home
 * screen's counts and ranking run against it while tools are still being
 * added to the real registry, and the real registry is checked against it.
 */
const rows: [string, string, DepartmentId[], string][] = [
  ['bmi', 'BMI计算器', ['common', 'endocrine'], '身体质量指数评估'],
  [
    'cha2ds2',
    'CHA₂DS₂-VASc评分',
    ['cardiology', 'neurology', 'internal'],
    '房颤患者脑卒中风险评估',
  ],
  [
    'sofa',
    'SOFA评分',
    ['icu', 'emergency', 'internal'],
    '序贯器官衰竭估计评分，用于评估多器官功能障碍',
  ],
  ['abbrev', '医学缩略词速查', ['common'], '常用医学缩略词快速参考'],
  ['apache2', 'APACHE II 评分', ['icu', 'internal', 'surgery'], '危重患者疾病严重程度评估'],
  ['unit-convert', '单位换算', ['common', 'laboratory'], '医学单位双向换算'],
  [
    'creatinine',
    '肌酐清除率计算器',
    ['nephrology', 'internal'],
    'Cockcroft-Gault公式计算肌酐清除率',
  ],
  ['gcs', 'GCS格拉斯哥昏迷量表', ['neurology', 'emergency', 'icu'], '评估意识障碍的严重程度'],
  [
    'nihss',
    'NIHSS美国国立卫生研究院卒中量表',
    ['neurology', 'emergency', 'icu'],
    '评估卒中相关神经功能缺损程度',
  ],
  ['drip', 'IV滴速计算器', ['common', 'emergency'], '静脉输液滴速计算'],
  ['qsofa', 'qSOFA评分', ['emergency', 'icu', 'internal'], '快速序贯器官衰竭评估 - 脓毒症早期筛查'],
  [
    'childpugh',
    'Child-Pugh分级',
    ['gastroenterology', 'surgery', 'internal'],
    '肝硬化肝功能评估与手术风险预测',
  ],
  [
    'curb65',
    'CURB-65评分',
    ['respiratory', 'emergency', 'internal'],
    '社区获得性肺炎严重程度评估与住院决策',
  ],
  [
    'wells',
    'Wells评分',
    ['emergency', 'internal', 'surgery'],
    '深静脉血栓（DVT）与肺栓塞（PE）临床可能性评估',
  ],
  ['hasbled', 'HAS-BLED评分', ['cardiology', 'internal', 'neurology'], '房颤患者抗凝出血风险评估'],
  ['mews', 'MEWS评分', ['emergency', 'internal', 'icu'], '改良早期预警评分 - 病情恶化早期识别'],
  ['morse', 'Morse跌倒评估', ['nursing', 'internal', 'surgery'], '住院患者跌倒风险评估'],
  ['braden', 'Braden压疮评估', ['nursing'], '压疮风险分层评分'],
  [
    'pain',
    '疼痛评分工具',
    ['emergency', 'internal', 'surgery', 'nursing'],
    'NRS/VAS/VRS/FLACC多种疼痛评分方法',
  ],
  ['days', '住院天数计算', ['common'], '住院天数计算 - 入院出院日期差'],
  ['pediatric', '儿童用药换算', ['pediatrics', 'internal'], '儿童用药剂量换算 - 体重/体表面积法'],
  ['critical', '检验危急值速查', ['laboratory', 'internal', 'emergency'], '检验危急值参考范围速查'],
  ['solvent', '药物溶媒速查', ['pharmacy', 'internal', 'nursing'], '常用药物配伍与溶媒选择参考'],
  ['countdown', '危急值倒计时', ['emergency', 'internal', 'nursing'], '输血及危急值处理时限提醒'],
  ['ibw', '理想体重计算', ['internal', 'pharmacy'], '计算成人理想体重与调整体重，用于药物剂量调整'],
];

const STAND_IN_EVIDENCE: ToolEvidence = {
  sources: ['一篇来源'],
  purpose: '用途说明',
  departures: [],
};

function StandInForm() {
  return <div class="stand-in-form" />;
}

export const catalogue: readonly CalculatorEntry[] = rows.map(
  ([id, name, department, description]) => {
    const meta = {
      id,
      name,
      department: department as [DepartmentId, ...DepartmentId[]],
      description,
      reference: '',
      version: '1.0.0',
    };
    const tool = {
      meta,
      calculate: () => ({}),
      Component: StandInForm,
      evidence: STAND_IN_EVIDENCE,
      chartNote: null,
    };
    return { meta, load: async () => tool, loaded: () => tool };
  },
);
