import type { ToolEvidence } from '../../lib/calculator';

export const bradenEvidence: ToolEvidence = {
  sources: [
    'Bergstrom N, Braden BJ, Laguzza A, et al. The Braden Scale for Predicting Pressure Sore Risk. Nurs Res. 1987;36(4):205-210.',
    'Ayello EA, Braden B. How and why to do pressure ulcer risk assessment. Adv Skin Wound Care. 2002;15(3):125-131.',
  ],
  purpose:
    '用于成人压力性损伤（压疮）风险评估，分数越低风险越高，据分级决定预防措施的强度。不用于已有压力性损伤的分期，也不适用于婴幼儿（可用Braden Q量表）。',
  departures: [
    '护理措施：本工具15–18分提示“常规护理”；Braden分级中15–18分已属“有风险”，其预防方案要求定时翻身、尽量恢复活动、保护足跟、卧床或坐轮椅者使用减压支撑面，并处理潮湿、营养和摩擦剪切。',
  ],
};
