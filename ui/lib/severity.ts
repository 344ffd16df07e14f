/**
 * The five levels of the shared severity palette. Each tool names its own
 * levels ("very_severe", "high", "moderate"…) and maps them onto these as
 * data; the mappings differ per tool and need not follow the names.
 */
export type Severity = 'normal' | 'mild' | 'moderate' | 'severe' | 'critical';

/** The global class that paints a level's background and text pair. */
export function severityClass(severity: Severity): string {
  return `severity-${severity}`;
}
