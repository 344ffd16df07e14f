import type { ToolEvidence } from '../../lib/calculator';

export const curb65Evidence: ToolEvidence = {
  sources: [
    'Lim WS, van der Eerden MM, Laing R, et al. Defining community acquired pneumonia severity on presentation to hospital: an international derivation and validation study. Thorax. 2003;58(5):377-382.',
    'Lim WS, Baudouin SV, George RC, et al. BTS guidelines for the management of community acquired pneumonia in adults: update 2009. Thorax. 2009;64(Suppl 3):iii1-iii55.',
  ],
  purpose:
    '用于成人社区获得性肺炎的病情严重程度评估，辅助决定门诊、住院或ICU治疗；不适用于医院获得性肺炎及免疫抑制患者，决策时还需结合氧合、合并症和社会因素。',
  departures: [
    '分级：原文分为三组，0–1分低危可门诊治疗，2分考虑住院或在医院监护下短期治疗，3–5分按重症肺炎处理（4–5分考虑ICU）；本工具分为四级，3分单列为“高危”，4–5分为“极高危”。',
    '30天死亡率：原文三组分别约1.5%、9.2%、22%；本工具所示“0.6-2.7%”“约6.8%”“约14.0%”“约27.8%”与原文分组数字不同。',
  ],
};
