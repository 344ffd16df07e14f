import type { ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';

interface CollapsibleSectionProps {
  /** The block class; its elements and modifier are named after it (`<block>__header`, `<block>--collapsed`). */
  block: string;
  title: ComponentChildren;
  badge: ComponentChildren;
  /** Extra classes of the badge, such as a modifier for a filled-in section. */
  badgeClass?: string;
  /**
   * The arrow's text while open and while collapsed. By default it is ▼ in
   * both states, and a tool's own rules turn it for the collapsed state.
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
 * even a half-typed one.
 */
export function CollapsibleSection({
  block,
  title,
  badge,
  badgeClass,
  arrows = TURNED_BY_STYLE,
  startCollapsed = false,
  children,
}: CollapsibleSectionProps) {
  const [collapsed, setCollapsed] = useState(startCollapsed);
  return (
    <section class={collapsed ? `${block} ${block}--collapsed` : block}>
      <button
        type="button"
        class={`${block}__header`}
        aria-expanded={!collapsed}
        onClick={() => setCollapsed((current) => !current)}
      >
        <span class={`${block}__arrow`} aria-hidden="true">
          {collapsed ? arrows.collapsed : arrows.open}
        </span>
        <span class={`${block}__title`}>{title}</span>
        <span class={badgeClass ? `${block}__badge ${badgeClass}` : `${block}__badge`}>
          {badge}
        </span>
      </button>
      <div class={`${block}__body`} hidden={collapsed}>
        {children}
      </div>
    </section>
  );
}
