import type { ToolEvidence } from '../../lib/calculator';

export const sofaEvidence: ToolEvidence = {
  sources: [
    'Vincent JL, Moreno R, Takala J, et al. The SOFA (Sepsis-related Organ Failure Assessment) score to describe organ dysfunction/failure. Intensive Care Med. 1996;22(7):707-710.',
    'Ferreira FL, Bota DP, Bross A, et al. Serial evaluation of the SOFA score to predict outcome in critically ill patients. JAMA. 2001;286(14):1754-1758.',
    'Singer M, Deutschman CS, Seymour CW, et al. The Third International Consensus Definitions for Sepsis and Septic Shock (Sepsis-3). JAMA. 2016;315(8):801-810.',
  ],
  purpose:
    '用于描述ICU患者六个器官系统的功能障碍程度并逐日动态观察（各项应填评估日内的最差值）；感染患者SOFA较基线升高≥2分提示脓毒症（Sepsis-3）。本评分用于描述器官功能障碍，不是为预测个体死亡而设计。',
  departures: [
    '呼吸系统：本工具只按PaO₂/FiO₂分级，不问是否呼吸支持，<200即计3分、<100计4分；原始SOFA的3分和4分要求同时接受呼吸支持，无呼吸支持者最多计2分。',
    '心血管系统：本工具为MAP<70 mmHg、多巴胺≤5或任意剂量多巴酚丁胺计1分，多巴胺>5至15或肾上腺素/去甲肾上腺素≤0.1计2分，多巴胺>15或肾上腺素/去甲肾上腺素>0.1至0.5计3分，肾上腺素/去甲肾上腺素>0.5计4分；原始SOFA为MAP<70计1分，多巴胺≤5或任意剂量多巴酚丁胺计2分，多巴胺>5或肾上腺素/去甲肾上腺素≤0.1计3分，多巴胺>15或肾上腺素/去甲肾上腺素>0.1计4分（剂量单位μg/kg/min，用药至少1小时），即同一剂量本工具少计1分。',
    '中枢神经系统：本工具GCS 13–15计0分、10–12计1分、6–9计2分、3–5计3分（GCS最低为3，实际最高只计3分）；原始SOFA为GCS 15计0分、13–14计1分、10–12计2分、6–9计3分、<6计4分。',
    '肾脏：本工具只要尿量<500 mL/天即计4分，不再区分200 mL/天；原始SOFA为尿量<500 mL/天计3分、<200 mL/天计4分。',
    '胆红素或肌酐恰为1.2 mg/dL：本工具计0分；原始SOFA的1分段为1.2–1.9 mg/dL，1.2 mg/dL已计1分。',
    '严重程度分级与病死率：原文未按总分给出分级和病死率，本工具的五级及病死率区间只是概略值；Ferreira等（JAMA 2001）报告入ICU时SOFA≤9分者病死率低于33%，>11分者约95%，高于本工具对12–13分所示的“40-60%”。',
  ],
};
