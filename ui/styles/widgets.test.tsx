import { act, fireEvent, render, screen, within } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ChartNote } from './ChartNote';
import { ChoiceField } from './ChoiceField';
import type { ToolEvidence } from '../lib/calculator';
import { CollapsibleSection } from './CollapsibleSection';
import { EvidenceSection } from './EvidenceSection';
import { LevelPill } from './LevelPill';
import { OptionRow } from './OptionRow';
import { ResultDisplay } from './ResultDisplay';
import { timedNotePattern } from '../lib/timedNote.fixture';

describe('ChoiceField', () => {
  const options = [
    { value: 'male', label: '男' },
    { value: 'female', label: '女' },
  ];

  it('marks a required caption with a red "*" that stays out of the options’ name', () => {
    const { container } = render(
      <ChoiceField
        kind="button"
        caption="性别"
        required
        fieldClass="input-field"
        captionClass="input-field__label"
        options={options}
        value="female"
        onChange={() => {}}
      />,
    );
    expect(container.querySelector('.input-field > .input-field__label')).toHaveTextContent(
      /^性别\*$/,
    );
    expect(container.querySelector('.required-mark')).toHaveTextContent(/^\*$/);
    const row = screen.getByRole('group', { name: '性别' });
    expect(within(row).getByRole('button', { name: '女' })).toHaveAttribute('aria-pressed', 'true');
  });

  it.each<[string, boolean, string | undefined, string]>([
    ['the caption', false, undefined, '滴系数'],
    ['the caption without its mark', true, undefined, '滴系数'],
    ['a name of its own', true, '滴系数*', '滴系数*'],
  ])('names its options by %s', (_case, required, label, name) => {
    render(
      <ChoiceField
        kind="button"
        caption="滴系数"
        required={required}
        label={label}
        options={options}
        value="male"
        onChange={() => {}}
      />,
    );
    expect(screen.getByRole('group', { name })).toBeInTheDocument();
  });
});

describe('ResultDisplay', () => {
  // The value and the chip's border read the solid colour, the chip's fill and text its pair.
  it.each([
    ['low', 'normal'],
    ['medium', 'moderate'],
    ['high', 'severe'],
    ['critical', 'critical'],
  ] as const)('paints the %s level with the %s tokens', (level, severity) => {
    const { container } = render(
      <ResultDisplay
        title="评估结果"
        value={7}
        unit="分"
        category="中危"
        interpretation="建议复查"
        reference="指南"
        riskLevel={level}
      />,
    );
    const panel = container.firstElementChild as HTMLElement;
    expect(panel).toHaveClass('result-display', `result-display--${level}`);
    expect(panel.style.getPropertyValue('--level-color')).toBe(`var(--severity-${severity})`);
    expect(container.querySelector('.result-display__category')).toHaveClass(
      `severity-${severity}`,
    );
  });

  it('shows title, value with unit, chip, interpretation and source in order', () => {
    const { container } = render(
      <ResultDisplay
        title="评估结果"
        value={7}
        unit="分"
        category="中危"
        interpretation="建议复查"
        reference="指南"
      />,
    );
    expect(container.firstElementChild).toHaveClass('result-display--low');
    const parts = [...container.firstElementChild!.children].map((child) => child.textContent);
    expect(parts).toEqual(['评估结果', '7分中危', '临床解读：建议复查', '参考来源：指南']);
  });

  it('leaves out the chip without a category', () => {
    const { container } = render(
      <ResultDisplay title="结果" value="—" interpretation="无" reference="无" />,
    );
    expect(container.querySelector('.result-display__category')).toBeNull();
  });
});

describe('OptionRow', () => {
  const options = [
    { value: 1, label: '睁眼' },
    { value: 2, label: '刺痛睁眼' },
  ];

  it.each(['radio', 'button'] as const)(
    'as %s: marks the chosen option, reports another, and not the chosen one again',
    (kind) => {
      const onChange = vi.fn();
      render(
        <OptionRow kind={kind} label="睁眼反应" options={options} value={2} onChange={onChange} />,
      );
      const role = kind === 'radio' ? 'radio' : 'button';
      const chosen = screen.getByRole(role, { name: '刺痛睁眼' });
      if (kind === 'radio') expect(chosen).toBeChecked();
      else expect(chosen).toHaveClass('option-btn', 'active');
      expect(screen.getByRole(role, { name: '睁眼' })).not.toHaveClass('active');
      fireEvent.click(chosen);
      fireEvent.click(screen.getByRole(role, { name: '睁眼' }));
      expect(onChange.mock.calls).toEqual([[1]]);
      expect(
        screen.getByRole(kind === 'radio' ? 'radiogroup' : 'group', { name: '睁眼反应' }),
      ).toBeInTheDocument();
    },
  );

  it('lets a tool name its own active class and draw each option’s content', () => {
    const onChange = vi.fn();
    render(
      <OptionRow
        kind="button"
        label="视野"
        options={options}
        value={2}
        onChange={onChange}
        optionClass="tool-option"
        activeClass="tool-option--active"
        content={(option) => <b>{`${option.value}: ${option.label}`}</b>}
      />,
    );
    const chosen = screen.getByRole('button', { name: '2: 刺痛睁眼' });
    expect(chosen.className).toBe('tool-option tool-option--active');
    expect(screen.getByRole('button', { name: '1: 睁眼' }).className).toBe('tool-option');
    fireEvent.click(chosen);
    expect(onChange).not.toHaveBeenCalled();
  });

  it('reports the chosen button again when the row is reselectable', () => {
    const onChange = vi.fn();
    render(
      <OptionRow
        kind="button"
        label="类别"
        options={options}
        value={2}
        onChange={onChange}
        reselectable
      />,
    );
    fireEvent.click(screen.getByRole('button', { name: '刺痛睁眼' }));
    fireEvent.click(screen.getByRole('button', { name: '睁眼' }));
    expect(onChange.mock.calls).toEqual([[2], [1]]);
  });

  it('keeps two rows of radios apart', () => {
    render(
      <>
        <OptionRow kind="radio" label="a" options={options} value={1} onChange={() => {}} />
        <OptionRow kind="radio" label="b" options={options} value={2} onChange={() => {}} />
      </>,
    );
    const checked = screen.getAllByRole('radio').filter((r) => (r as HTMLInputElement).checked);
    expect(checked).toHaveLength(2);
  });
});

describe('CollapsibleSection', () => {
  it('names its parts with the shared classes, folds its body away and keeps what was typed', () => {
    const { container } = render(
      <CollapsibleSection class="extra" title="意识水平" badge="1/3" badgeClass="has-value">
        <input aria-label="field" />
      </CollapsibleSection>,
    );
    const section = container.firstElementChild!;
    const header = screen.getByRole('button', { name: /意识水平/ });
    expect(section.className).toBe('collapsible extra');
    expect(header).toHaveClass('collapsible__header');
    expect(header).toHaveAttribute('aria-expanded', 'true');
    expect(container.querySelector('.collapsible__title')).toHaveTextContent('意识水平');
    expect(container.querySelector('.collapsible__badge')).toHaveClass('has-value');
    expect(container.querySelector('.collapsible__badge')).toHaveTextContent('1/3');
    const field = screen.getByLabelText('field') as HTMLInputElement;
    fireEvent.input(field, { target: { value: '12.' } });

    fireEvent.click(header);
    expect(section.className).toBe('collapsible extra collapsible--collapsed');
    expect(header).toHaveAttribute('aria-expanded', 'false');
    expect(field).not.toBeVisible();
    fireEvent.click(header);
    expect(section).not.toHaveClass('collapsible--collapsed');
    expect(field.value).toBe('12.');
  });

  it('starts folded when asked, with no extra classes unless given', () => {
    const { container } = render(
      <CollapsibleSection title="标题" badge="" startCollapsed>
        <p>body</p>
      </CollapsibleSection>,
    );
    expect(container.firstElementChild!.className).toBe('collapsible collapsible--collapsed');
    expect(container.querySelector('.collapsible__badge')!.className).toBe('collapsible__badge');
    expect(screen.getByRole('button', { name: /标题/ })).toHaveAttribute('aria-expanded', 'false');
    expect(screen.getByText('body')).not.toBeVisible();
  });

  it('shows the arrow a tool gives for each state, and ▼ in both by default', () => {
    const section = (arrows?: { open: string; collapsed: string }) =>
      render(
        <CollapsibleSection title="标题" badge="0/2" arrows={arrows}>
          body
        </CollapsibleSection>,
      ).container;
    const arrowsThroughAToggle = (container: Element) => {
      const arrow = container.querySelector('.collapsible__arrow')!;
      const open = arrow.textContent;
      fireEvent.click(container.querySelector('.collapsible__header')!);
      return [open, arrow.textContent];
    };
    expect(arrowsThroughAToggle(section({ open: '▲', collapsed: '▼' }))).toEqual(['▲', '▼']);
    expect(arrowsThroughAToggle(section())).toEqual(['▼', '▼']);
  });
});

describe('LevelPill', () => {
  it('adds the palette class of the mapped level to the tool’s own classes', () => {
    const { container } = render(
      <LevelPill class="risk-badge risk-high" severity="severe" block>
        高危
      </LevelPill>,
    );
    expect(container.firstElementChild?.tagName).toBe('DIV');
    expect(container.firstElementChild?.className).toBe('risk-badge risk-high severity-severe');
  });
});

describe('ChartNote', () => {
  const execCommand = document.execCommand;
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
    document.execCommand = execCommand;
  });

  const clickAndSettle = async (name: string) => {
    await act(async () => {
      fireEvent.click(screen.getByRole('button', { name }));
    });
  };

  it('copies the note, says so, then offers copying again', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const writeText = vi.fn().mockResolvedValue(undefined);
    vi.stubGlobal('navigator', { clipboard: { writeText } });
    render(<ChartNote note="BMI 22.5 kg/m²（正常）" />);
    await clickAndSettle('复制结果');
    expect(writeText).toHaveBeenCalledWith(
      expect.stringMatching(timedNotePattern('BMI 22.5 kg/m²（正常）')),
    );
    expect(screen.getByRole('button')).toHaveTextContent('已复制');
    act(() => {
      vi.advanceTimersByTime(1500);
    });
    expect(screen.getByRole('button')).toHaveTextContent('复制结果');
  });

  it('says so when the clipboard refuses, rather than claiming success', async () => {
    vi.stubGlobal('navigator', {
      clipboard: { writeText: vi.fn().mockRejectedValue(new Error('denied')) },
    });
    document.execCommand = vi.fn().mockReturnValue(false);
    render(<ChartNote note="note" />);
    await clickAndSettle('复制结果');
    expect(screen.getByRole('button')).toHaveTextContent('复制失败');
    expect(document.querySelector('textarea')).toBeNull();
  });

  it('falls back to the copy command where the clipboard is refused', async () => {
    vi.stubGlobal('navigator', {
      clipboard: { writeText: vi.fn().mockRejectedValue(new Error('denied')) },
    });
    let copied = '';
    document.execCommand = vi.fn(() => {
      copied = document.querySelector('textarea')?.value ?? '';
      return true;
    });
    render(<ChartNote note="SOFA评分 3分" />);
    await clickAndSettle('复制结果');
    expect(copied).toMatch(timedNotePattern('SOFA评分 3分'));
    expect(screen.getByRole('button')).toHaveTextContent('已复制');
  });
});

describe('EvidenceSection', () => {
  const EVIDENCE: ToolEvidence = {
    sources: ['Knaus WA, et al. Crit Care Med. 1985;13(10):818-829.', '第二篇来源'],
    purpose: '用于评估重症患者病情严重程度；不用于个体决策。',
    departures: ['年龄分段与原表不同', '肌酐不因急性肾衰竭加倍'],
  };

  it('starts folded, its badge naming how many places depart, and opens on its header', () => {
    const { container } = render(<EvidenceSection evidence={EVIDENCE} />);
    const header = screen.getByRole('button', { name: /依据与说明/ });
    expect(header).toHaveAttribute('aria-expanded', 'false');
    expect(container.querySelector('.evidence .collapsible__badge')).toHaveTextContent(
      /^与原始量表有2处差异$/,
    );
    expect(screen.getByText('第二篇来源')).not.toBeVisible();

    fireEvent.click(header);
    expect(header).toHaveAttribute('aria-expanded', 'true');
    const body = container.querySelector('.evidence .collapsible__body') as HTMLElement;
    expect([...body.querySelectorAll('h2')].map((heading) => heading.textContent)).toEqual([
      '文献来源',
      '适用范围',
      '与原始量表的差异',
    ]);
    expect([...body.querySelectorAll('li')].map((item) => item.textContent)).toEqual([
      ...EVIDENCE.sources,
      ...EVIDENCE.departures,
    ]);
    expect(screen.getByText(EVIDENCE.purpose)).toBeVisible();
  });

  it('shows no departures heading and no badge for a tool that follows its source', () => {
    const { container } = render(<EvidenceSection evidence={{ ...EVIDENCE, departures: [] }} />);
    fireEvent.click(screen.getByRole('button', { name: /依据与说明/ }));
    expect(container.querySelector('.evidence .collapsible__badge')?.textContent).toBe('');
    expect(screen.queryByText('与原始量表的差异')).toBeNull();
  });
});
