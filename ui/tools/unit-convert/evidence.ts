import type { ToolEvidence } from '../../lib/calculator';

export const unitConvertEvidence: ToolEvidence = {
  sources: [
    'Young DS. Implementation of SI units for clinical laboratory data. Style specifications and conversion tables. Ann Intern Med. 1987;106(1):114-129.',
    'Bureau International des Poids et Mesures. The International System of Units (SI). 9th ed. Sèvres: BIPM; 2019.',
  ],
  purpose:
    '用于血糖、肌酐、尿素氮、胆固醇在传统单位与国际单位之间，以及体温、血气分压的双向换算；血pH只判断偏酸或偏碱。判读仍以本院检验报告的单位和参考范围为准。',
  departsFrom: 'standard',
  departures: [
    '血气分压：本工具按1 mmHg = 0.133 kPa换算，精确值为0.1333 kPa，结果偏差约0.24%（如10 kPa得75.19 mmHg，精确约为75.0 mmHg）。',
    '血pH：本工具把pH<7.35判为“酸中毒”、>7.45判为“碱中毒”；pH本身只能判断酸血症或碱血症，pH正常也可能存在代偿性或混合性酸碱失衡，须结合PaCO₂和HCO₃⁻判断。',
  ],
};
