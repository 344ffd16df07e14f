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

/** The level's solid colour, for a figure or a border drawn in the level's own tone. */
export function severityColor(severity: Severity): string {
  return `var(--severity-${severity})`;
}
