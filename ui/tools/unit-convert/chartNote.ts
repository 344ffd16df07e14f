import { formatNumber } from '../../lib/format';
import {
  findUnitCategory,
  unitLabel,
  type UnitConversionInput,
  type UnitConversionResult,
} from './convert';
import { unitConvertMeta } from './meta';

/**
 * "单位换算 血糖 7.5 mmol/L = 135.14 mg/dL"; blood pH gives its rating instead,
 * "单位换算 血pH 7.35（正常）".
 */
export function unitConvertChartNote(
  input: UnitConversionInput,
  result: UnitConversionResult,
): string {
  const lead = unitConvertMeta.name;
  const value = formatNumber(result.inputValue);
  const category = findUnitCategory(input.category);
  if (category === undefined) return `${lead} ${result.formula} ${value}`;
  if (result.evaluation !== undefined)
    return `${lead} ${category.name} ${value}（${result.evaluation}）`;
  return (
    `${lead} ${category.name} ${value} ${unitLabel(category, result.inputUnit)} = ` +
    `${formatNumber(result.outputValue)} ${unitLabel(category, result.outputUnit)}`
  );
}
