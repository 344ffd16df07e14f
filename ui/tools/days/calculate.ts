import { utcMidnight } from '../../lib/calendarDate';
import { daysMeta } from './meta';

export type CalculationType = 'include_both' | 'exclude_both' | 'pure';

export interface DaysInput {
  /** yyyy-mm-dd, as the date field holds it. */
  admissionDate: string;
  /** yyyy-mm-dd, as the date field holds it. */
  dischargeDate: string;
  calculationType: CalculationType;
}

export interface DaysResult {
  /** Whole days, never below 0. */
  totalDays: number;
  /** The applied rule's name, such as "纯住院天数". */
  calculationType: string;
  reference: string;
}

export interface CountingRule {
  readonly key: CalculationType;
  readonly name: string;
  /** Added to the plain difference of the two dates. */
  readonly offset: number;
}

/** The counting rules in the order the form offers them. */
export const COUNTING_RULES = [
  { key: 'include_both', name: '包含首尾日', offset: 1 },
  { key: 'exclude_both', name: '不含首尾日', offset: -1 },
  // The plain difference, as the insurance settlement list counts a stay over
  // several days; it counts a same-day stay as 1 day (see the tool's evidence).
  { key: 'pure', name: '纯住院天数', offset: 0 },
] as const satisfies readonly CountingRule[];

const PURE_RULE: CountingRule = COUNTING_RULES[2];

const MS_PER_DAY = 86_400_000;

/** The rule of `key`; any key that names none counts the plain difference. */
function countingRule(key: string): CountingRule {
  return COUNTING_RULES.find((rule) => rule.key === key) ?? PURE_RULE;
}

/**
 * The days from admission to discharge under the chosen rule, raised to 0
 * when negative, so a discharge before the admission counts 0. Both texts
 * must name calendar days (the form passes no other); otherwise the count is
 * NaN, which no form shows.
 */
export function calculateDays({
  admissionDate,
  dischargeDate,
  calculationType,
}: DaysInput): DaysResult {
  const admission = utcMidnight(admissionDate) ?? NaN;
  const discharge = utcMidnight(dischargeDate) ?? NaN;
  const difference = Math.floor((discharge - admission) / MS_PER_DAY);
  const rule = countingRule(calculationType);
  return {
    totalDays: Math.max(difference + rule.offset, 0),
    calculationType: rule.name,
    reference: daysMeta.reference,
  };
}

/** "住院天数 4天（纯住院天数）：2024-01-01入院，2024-01-05出院" */
export function daysChartNote(
  { admissionDate, dischargeDate }: DaysInput,
  { totalDays, calculationType }: DaysResult,
): string {
  return `住院天数 ${totalDays}天（${calculationType}）：${admissionDate}入院，${dischargeDate}出院`;
}
