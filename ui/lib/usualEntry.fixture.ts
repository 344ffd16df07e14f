/**
 * A usual entry for a number field, as tests over every tool type one: the
 * middle of its spinner bounds, or one inside the only bound it has, since
 * such a bound may itself be refused (a creatinine field's arrows start at 0,
 * but it needs a value above 0). A field without bounds takes the example
 * value its placeholder shows, where that is a plain number (a height of
 * "170"), since 1 may be no usable value there.
 */
export function usualText(field: HTMLInputElement): string {
  const min = field.min === '' ? undefined : Number(field.min);
  const max = field.max === '' ? undefined : Number(field.max);
  if (min !== undefined && max !== undefined) return String((min + max) / 2);
  if (min !== undefined) return String(min + 1);
  if (max !== undefined) return String(max - 1);
  if (/^\d+(\.\d+)?$/.test(field.placeholder)) return field.placeholder;
  return '1';
}
