import { useEffect, useMemo } from 'preact/hooks';

/**
 * A form's result: the calculation of `input` while there is one, reported
 * to `onResult` each time it changes. A result holding any number that is
 * not finite (a height of 1e-200 cm gives an infinite index) is no result.
 */
export function useResult<Input, Result>(
  input: Input | undefined,
  calculate: (input: Input) => Result,
  onResult?: (result: Result) => void,
): Result | undefined {
  const result = useMemo(() => {
    if (input === undefined) return undefined;
    const computed = calculate(input);
    return allFinite(computed) ? computed : undefined;
  }, [input]);

  useEffect(() => {
    if (result !== undefined) onResult?.(result);
  }, [result]);

  return result;
}

/** Whether every number in `value`, however deeply nested, is finite. */
export function allFinite(value: unknown): boolean {
  if (typeof value === 'number') return Number.isFinite(value);
  if (Array.isArray(value)) return value.every(allFinite);
  if (value !== null && typeof value === 'object') return Object.values(value).every(allFinite);
  return true;
}
