import type { ComponentChildren } from 'preact';
import { levelClasses, type Severity } from '../lib/severity';

interface LevelPillProps {
  /** The tool's own classes for the pill, such as `risk-badge risk-low`. */
  class: string;
  /** The palette level the tool maps its level onto. */
  severity: Severity;
  /** A block element where the tool lays the pill out on a line of its own. */
  block?: boolean;
  children: ComponentChildren;
}

/** A level label painted with the shared severity palette. */
export function LevelPill({ class: ownClass, severity, block, children }: LevelPillProps) {
  const classes = levelClasses(ownClass, severity);
  return block ? <div class={classes}>{children}</div> : <span class={classes}>{children}</span>;
}
