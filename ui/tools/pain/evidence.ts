import type { ToolEvidence } from '../../lib/calculator';

export const painEvidence: ToolEvidence = {
  sources: [
    'Hawker GA, Mian S, Kendzerska T, et al. Measures of adult pain: Visual Analog Scale for Pain (VAS Pain), Numeric Rating Scale for Pain (NRS Pain), McGill Pain Questionnaire (MPQ), Short-Form McGill Pain Questionnaire (SF-MPQ), Chronic Pain Grade Scale (CPGS), Short Form-36 Bodily Pain Scale (SF-36 BPS), and Measure of Intermittent and Constant Osteoarthritis Pain (ICOAP). Arthritis Care Res (Hoboken). 2011;63(Suppl 11):S240-S252.',
    'Merkel SI, Voepel-Lewis T, Shayevitz JR, et al. The FLACC: a behavioral scale for scoring postoperative pain in young children. Pediatr Nurs. 1997;23(3):293-297.',
    '《癌症疼痛诊疗规范（2018年版）》. 国家卫生健康委员会办公厅，2018.',
  ],
  purpose:
    '用于评估疼痛强度：NRS、VAS、VRS用于能自述疼痛的患者，FLACC用于2个月至7岁不能自述的儿童。处理建议按镇痛阶梯给出，仅供参考，不代替病因评估和个体化镇痛方案。',
  departures: [
    'VAS取值：本工具用0–10的整数滑块，与NRS相同；原VAS为100 mm连续直线，由患者标记后量取毫米数。',
    'VAS分级：本工具0–2为无痛/轻微、3–4为轻度、5–6为中度、7–10为重度；文献常用切点为0–4 mm无痛、5–44 mm轻度、45–74 mm中度、75–100 mm重度。',
    'VRS各级说明：本工具按是否影响活动和注意力描述；《癌症疼痛诊疗规范》的VRS按疼痛能否忍受、是否需要镇痛药及对睡眠的干扰分为轻、中、重度。',
  ],
};
