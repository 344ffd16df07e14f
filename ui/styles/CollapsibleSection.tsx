import type { ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';
import { classes } from '../lib/classes';

/** The tool's own classes for the section's parts, beside the shared `collapsible` ones. */
export interface CollapsibleSectionNames {
  readonly header?: string;
  readonly arrow?: string;
  readonly title?: string;
  readonly body?: string;
}

interface CollapsibleSectionProps {
  title: ComponentChildren;
  badge: ComponentChildren;
  /** Extra classes of the badge, such as a modifier for a filled-in section. */
  badgeClass?: string;
  /** Extra classes of the section, for a look of its own beside the shared one. */
  class?: string;
  /** The tool's own classes for the header, arrow, title and body. */
  names?: CollapsibleSectionNames;
  /**
   * The arrow's text while open and while collapsed. By default it is ▼ in
   * both states, and the shared rules turn it for the collapsed state.
   */
  arrows?: { readonly open: string; readonly collapsed: string };
  /** Whether the section starts folded; by default it starts open. */
  startCollapsed?: boolean;
  children: ComponentChildren;
}

const TURNED_BY_STYLE = { open: '▼', collapsed: '▼' } as const;

/**
 * A section whose header, an arrow, the title and a badge, folds its body
 * away. Folding only hides the body, so every field in it keeps its text,
 * even a half-typed one. Its parts take the global sheet's `collapsible`
 * classes; a form that looks different overrides them in its own sheet.
 */
export function CollapsibleSection({
  title,
  badge,
  badgeClass,
  class: extra,
  names = {},
  arrows = TURNED_BY_STYLE,
  startCollapsed = false,
  children,
}: CollapsibleSectionProps) {
  const [collapsed, setCollapsed] = useState(startCollapsed);
  return (
    <section class={classes('collapsible', extra, collapsed && 'collapsible--collapsed')}>
      <button
        type="button"
        class={classes('collapsible__header', names.header)}
        aria-expanded={!collapsed}
        onClick={() => setCollapsed((current) => !current)}
      >
        <span class={classes('collapsible__arrow', names.arrow)} aria-hidden="true">
          {collapsed ? arrows.collapsed : arrows.open}
        </span>
        <span class={classes('collapsible__title', names.title)}>{title}</span>
        <span class={classes('collapsible__badge', badgeClass)}>{badge}</span>
      </button>
      <div class={classes('collapsible__body', names.body)} hidden={collapsed}>
        {children}
      </div>
    </section>
  );
}
