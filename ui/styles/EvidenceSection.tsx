import type { ToolEvidence } from '../lib/calculator';
import { CollapsibleSection } from './CollapsibleSection';

const ARROWS = { open: '▼', collapsed: '▶' } as const;

/** What the departures depart from, as the badge and the heading name it. */
const ORIGINALS = { scale: '原始量表', standard: '原始标准' } as const;

/**
 * "依据与说明" under a tool's form, folded until asked for: the sources, what
 * the tool is for and not for, and every place where it departs from the
 * published score or standard. The badge says so even while folded.
 */
export function EvidenceSection({ evidence }: { evidence: ToolEvidence }) {
  const { sources, purpose, departures, departsFrom = 'scale' } = evidence;
  const original = ORIGINALS[departsFrom];
  return (
    <CollapsibleSection
      class="evidence"
      title="依据与说明"
      badge={departures.length > 0 ? `与${original}有${departures.length}处差异` : ''}
      badgeClass={departures.length > 0 ? 'evidence__departs' : undefined}
      arrows={ARROWS}
      startCollapsed
    >
      <h2 class="evidence__heading">文献来源</h2>
      <ul class="evidence__list">
        {sources.map((source) => (
          <li key={source}>{source}</li>
        ))}
      </ul>
      <h2 class="evidence__heading">适用范围</h2>
      <p class="evidence__text">{purpose}</p>
      {departures.length > 0 && (
        <>
          <h2 class="evidence__heading">与{original}的差异</h2>
          <ul class="evidence__list">
            {departures.map((departure) => (
              <li key={departure}>{departure}</li>
            ))}
          </ul>
        </>
      )}
    </CollapsibleSection>
  );
}
