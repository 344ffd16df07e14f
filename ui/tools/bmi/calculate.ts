import { roundTo } from '../../lib/round';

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

/** Body-mass index from two positive numbers, classified by the Chinese adult cut-offs. */
export function calculateBmi({ height, weight }: BmiInput): BmiResult {
  const heightInMetres = height / 100;
  const bmi = roundTo(weight / heightInMetres ** 2, 1);
  // The rounded value is classified, so a raw 23.96 shows as 24 and is 超重.
  return { bmi, ...classify(bmi), reference: REFERENCE };
}

// Each cut-off belongs to the class above it: 18.5 is 正常, 24 超重, 28 肥胖.
function classify(bmi: number): Pick<BmiResult, 'category' | 'interpretation'> {
  if (bmi < 18.5) {
    return {
      category: '偏瘦',
      interpretation: '建议增加营养摄入，排查消耗性疾病（如甲亢、恶性肿瘤等）',
    };
  }
  if (bmi < 24) {
    return { category: '正常', interpretation: '体重正常，保持当前生活方式和饮食习惯' };
  }
  if (bmi < 28) {
    return { category: '超重', interpretation: '建议控制饮食，增加运动，预防代谢综合征' };
  }
  return {
    category: '肥胖',
    interpretation: '建议积极减重，评估代谢指标（血糖、血脂、血压），必要时医学干预',
  };
}
