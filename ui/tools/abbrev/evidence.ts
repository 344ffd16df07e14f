import type { ToolEvidence } from '../../lib/calculator';

export const abbrevEvidence: ToolEvidence = {
  sources: [
    'The Joint Commission. Official “Do Not Use” List. Oakbrook Terrace (IL): The Joint Commission; 2004.',
    'Institute for Safe Medication Practices. ISMP List of Error-Prone Abbreviations, Symbols, and Dose Designations. Plymouth Meeting (PA): ISMP; 2024.',
  ],
  purpose:
    '供阅读病历、医嘱和检验单时查询常用英文缩写和词缀的含义；同一缩写可有多种含义（如PR），须结合上下文判断。QD、QOD、HS、SC/SQ等属禁用或易错缩写，书写医嘱时应写全称。',
  departures: [],
};
