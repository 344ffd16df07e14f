import type { ToolEvidence } from '../../lib/calculator';

export const morseEvidence: ToolEvidence = {
  sources: [
    'Morse JM, Morse RM, Tylko SJ. Development of a scale to identify the fall-prone patient. Can J Aging. 1989;8(4):366-377.',
    'Morse JM. Preventing patient falls: establishing a fall intervention program. 2nd ed. New York: Springer Publishing Company; 2009.',
  ],
  purpose:
    '用于住院成人跌倒风险筛查，据分级决定预防措施的强度。不适用于儿童；总分不能代替对具体危险因素（如用药、体位性低血压）的个体评估。',
  departures: [
    '风险分级：本工具0–24分为低风险、25–50分为中风险、≥51分为高风险；Morse常用分级为0–24分无风险、25–50分低风险、≥51分高风险，原始研究以45分为高风险界值，并主张各机构按本院人群确定界值。',
    '预防措施：本工具各级措施比Morse分级高一级，0–24分即提示标准预防措施（Morse为基础护理），25–50分即提示高危预防措施（Morse为标准防跌倒措施，高危措施用于≥51分）。',
    '第4项“静脉输液/留置管路”：原量表指静脉输液或留置静脉通路（肝素帽、留置针），导尿管、引流管等其他管路不计分。',
  ],
};
