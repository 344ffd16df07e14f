import { formatNumber } from '../../lib/format';
import { roundTo } from '../../lib/round';
import { bandOf } from '../../lib/scoring';
import type { Severity } from '../../lib/severity';

export interface BmiInput {
  /** Body height in centimetres, greater than 0. */
  height: number;
  /** Body weight in kilograms, greater than 0. */
  weight: number;
}

export type BmiCategory = '偏瘦' | '正常' | '超重' | '肥胖';

export interface BmiResult {
  /** kg/m², rounded to one decimal place. */
  bmi: number;
  category: BmiCategory;
  reference: string;
  interpretation: string;
}

const REFERENCE = '正常范围：18.5-23.9 kg/m²（中国成人BMI标准）';

/** The Chinese adult classes; each cut-off belongs to the class above it (18.5 is 正常). */
export const BMI_CLASSES = [
  {
    below: 18.5,
    category: '偏瘦',
    severity: 'mild',
    interpretation: '建议增加营养摄入，排查消耗性疾病（如甲亢、恶性肿瘤等）',
  },
  {
    below: 24,
    category: '正常',
    severity: 'normal',
    interpretation: '体重正常，保持当前生活方式和饮食习惯',
  },
  {
    below: 28,
    category: '超重',
    severity: 'moderate',
    interpretation: '建议控制饮食，增加运动，预防代谢综合征',
  },
  {
    below: Infinity,
    category: '肥胖',
    severity: 'severe',
    interpretation: '建议积极减重，评估代谢指标（血糖、血脂、血压），必要时医学干预',
  },
] as const satisfies readonly {
  below: number;
  category: BmiCategory;
  /** The pill's colours. */
  severity: Severity;
  interpretation: string;
}[];

/** Body-mass index from two positive numbers, classified by the Chinese adult cut-offs. */
export function calculateBmi({ height, weight }: BmiInput): BmiResult {
  const heightInMetres = height / 100;
  const bmi = roundTo(weight / heightInMetres ** 2, 1);
  // The rounded value is classified, so a raw 23.96 shows as 24 and is 超重.
  const { category, interpretation } = bandOf(BMI_CLASSES, bmi);
  return { bmi, category, interpretation, reference: REFERENCE };
}

/** "BMI 22.5 kg/m²（正常），身高170 cm，体重65 kg" */
export function bmiChartNote({ height, weight }: BmiInput, { bmi, category }: BmiResult): string {
  return `BMI ${formatNumber(bmi)} kg/m²（${category}），身高${formatNumber(height)} cm，体重${formatNumber(weight)} kg`;
}
