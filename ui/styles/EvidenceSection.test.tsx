import { fireEvent, render, screen } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import type { ToolEvidence } from '../lib/calculator';
import { EvidenceSection } from './EvidenceSection';

const EVIDENCE: ToolEvidence = {
  sources: ['Young DS. Ann Intern Med. 1987;106(1):114-129.'],
  purpose: '用于检验单位的双向换算。',
  departures: ['血气分压按0.133换算', '血pH只判断偏酸或偏碱'],
};

// A unit factor, a time limit or a counting rule is not a scale: the badge and
// the heading once called whatever a tool departs from "原始量表".
describe('EvidenceSection names what the tool departs from: before → after', () => {
  it.each<[string, ToolEvidence['departsFrom'], string, string]>([
    [
      'a scale, when the evidence says nothing',
      undefined,
      '与原始量表有2处差异',
      '与原始量表的差异',
    ],
    ['a scale', 'scale', '与原始量表有2处差异', '与原始量表的差异'],
    ['a standard, formula or rule', 'standard', '与原始标准有2处差异', '与原始标准的差异'],
  ])('%s', (_case, departsFrom, badge, heading) => {
    const { container } = render(<EvidenceSection evidence={{ ...EVIDENCE, departsFrom }} />);
    expect(container.querySelector('.evidence .collapsible__badge')?.textContent).toBe(badge);
    fireEvent.click(screen.getByRole('button', { name: /依据与说明/ }));
    expect([...container.querySelectorAll('.evidence__heading')].map((h) => h.textContent)).toEqual(
      ['文献来源', '适用范围', heading],
    );
  });

  it('shows neither badge nor heading for a standard followed as it is', () => {
    const { container } = render(
      <EvidenceSection evidence={{ ...EVIDENCE, departsFrom: 'standard', departures: [] }} />,
    );
    fireEvent.click(screen.getByRole('button', { name: /依据与说明/ }));
    expect(container.querySelector('.evidence .collapsible__badge')?.textContent).toBe('');
    expect(container.querySelectorAll('.evidence__heading')).toHaveLength(2);
  });
});
