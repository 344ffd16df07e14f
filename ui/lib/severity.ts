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

/**
 * The level names in the palette's own family that the global sheet paints
 * with another palette level's pair.
 */
const SEVERITY_NAMES_PAINTED: Readonly<Record<Severity, readonly string[]>> = {
  normal: ['severity-none'],
  mild: ['severity-minor'],
  moderate: [],
  severe: ['severity-moderate-severe'],
  critical: [],
};

/**
 * The classes of a level label: the tool's own names and, beside them, the
 * palette class that paints the level, unless one of those names is already
 * the palette family's name for that level. So a level's name never gains
 * another level's: NIHSS's 16–20 band is `severity-moderate-severe`, painted
 * severe, and must not also carry `severity-severe`, the name of its 21–42
 * band.
 */
export function levelClasses(ownClass: string | undefined, severity: Severity): string {
  const own = ownClass?.split(/\s+/).filter(Boolean) ?? [];
  const painting = [severityClass(severity), ...SEVERITY_NAMES_PAINTED[severity]];
  return own.some((name) => painting.includes(name))
    ? own.join(' ')
    : [...own, severityClass(severity)].join(' ');
}

/** The level's solid colour, for a figure or a border drawn in the level's own tone. */
export function severityColor(severity: Severity): string {
  return `var(--severity-${severity})`;
}
