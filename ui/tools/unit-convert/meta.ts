import type { CalculatorMeta } from '../../lib/calculator';
import { unitCategories, type UnitCategory } from './convert';

export const unitConvertMeta: CalculatorMeta & { readonly categories: readonly UnitCategory[] } = {
  id: 'unit-convert',
  name: '单位换算',
  department: ['common', 'laboratory'],
  description: '医学单位双向换算',
  reference: '临床实验室标准',
  version: '1.0.0',
  categories: unitCategories,
};
