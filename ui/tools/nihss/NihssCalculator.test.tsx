import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { NihssCalculator, type NihssCalculatorProps } from './NihssCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const SECTIONS: [title: string, subtitle: string, maximum: number][] = [
  ['1. 意识水平', '睁眼反应', 3],
  ['2. 意识水平提问', '询问年龄和月份', 2],
  ['3. 意识水平指令', '执行简单指令', 2],
  ['4. 眼球运动', '凝视麻痹检查', 2],
  ['5. 视野', '视野缺损检查', 3],
  ['6. 面瘫', '面部运动检查', 3],
  ['左侧上肢', '抬起90度维持10秒', 4],
  ['右侧上肢', '抬起90度维持10秒', 4],
  ['左侧下肢', '抬起30度维持5秒', 4],
  ['右侧下肢', '抬起30度维持5秒', 4],
  ['11. 肢体共济失调', '指鼻试验和跟膝胫试验', 2],
  ['12. 感觉', '针刺感觉检查', 2],
  ['13. 最佳语言', '命名、阅读、复述', 3],
  ['14. 构音障碍', '发音清晰度', 2],
  ['15. 消退/忽视', '双侧同时刺激', 2],
];

const NONE_ADVICE = '神经功能正常，无明显卒中表现。预后良好。';
const MINOR_ADVICE =
  '轻度神经功能缺损。发病4.5小时内、缺损为致残性者（如失语、偏盲、不能独立行走）仍应评估静脉溶栓；非致残性轻型卒中（NIHSS≤3）未溶栓者，可在发病24小时内启动阿司匹林联合氯吡格雷双联抗血小板治疗21天。症状波动或加重时立即复评。';
const MODERATE_ADVICE = '中度神经功能缺损，卒中症状明显。需积极治疗，适合静脉溶栓或取栓评估。';
const MODERATE_SEVERE_ADVICE =
  '中重度神经功能缺损，卒中症状严重。需紧急血管内治疗评估，建议重症监护支持。';
const SEVERE_ADVICE =
  '重度神经功能缺损，卒中症状严重。预后可能较差，残疾风险高，需紧急血管内治疗评估和重症监护支持。';

function setup(props: NihssCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<NihssCalculator {...props} />);
  const root = view.container.querySelector('.nihss-calculator') as HTMLElement;
  const sectionOf = (title: string) => {
    const section = [...root.querySelectorAll<HTMLElement>('.collapsible')].find(
      (candidate) => candidate.querySelector('.nihss-item__name')?.textContent === title,
    );
    if (!section) throw new Error(`no section ${title}`);
    return section;
  };
  const header = (title: string) => within(sectionOf(title)).getAllByRole('button')[0];
  const badge = (title: string) => sectionOf(title).querySelector('.collapsible__badge')!;
  const options = (title: string) =>
    within(screen.getByRole('group', { name: title })).getAllByRole('button');
  const option = (title: string, value: number) => options(title)[value];
  const chosen = (title: string) =>
    options(title)
      .filter((button) => button.getAttribute('aria-pressed') === 'true')
      .map((button) => button.textContent);
  const result = () => root.querySelector('.score-result');
  const read = () => {
    const panel = result();
    return (
      panel && {
        total: panel.querySelector('.score-result__score')?.textContent,
        badge: panel.querySelector('.score-result__level')?.className,
        severity: panel.querySelector('.score-result__level')?.textContent,
        tiles: [...panel.querySelectorAll('.nihss-breakdown__tile')].map((tile) => [
          tile.querySelector('.nihss-breakdown__caption')?.textContent,
          tile.querySelector('.nihss-breakdown__value')?.textContent,
        ]),
        advice: panel.querySelector('.score-result__interpretation')?.textContent,
      }
    );
  };
  return { ...view, user, root, sectionOf, header, badge, options, option, chosen, result, read };
}

const tiles = (values: number[]) =>
  ['意识', 'LOC综合', '运动', '感觉/共济', '语言'].map((caption, index) => [
    caption,
    String(values[index]),
  ]);

describe('NihssCalculator on opening', () => {
  it('shows every section open on option A, total 0 and no deficit', () => {
    const { root, header, badge, chosen, read, result } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.nihss-calculator');
    const sections = [...root.querySelectorAll('.collapsible')];
    expect(
      sections.map((section) => [
        section.querySelector('.nihss-item__name')?.textContent,
        section.querySelector('.nihss-item__subtitle')?.textContent,
      ]),
    ).toEqual(SECTIONS.map(([title, subtitle]) => [title, subtitle]));
    for (const [title, , maximum] of SECTIONS) {
      expect(header(title)).toHaveAttribute('aria-expanded', 'true');
      expect(header(title).querySelector('.collapsible__arrow')).toHaveTextContent('▲');
      expect(badge(title)).toHaveTextContent(`0/${maximum}`);
      expect(badge(title)).not.toHaveClass('has-value');
      expect(chosen(title)).toEqual([expect.stringMatching(/^A0分 - /)]);
    }
    expect(read()).toEqual({
      total: '0',
      badge: 'score-result__level nihss-severity severity-none',
      severity: '无神经功能缺损',
      tiles: tiles([0, 0, 0, 0, 0]),
      advice: NONE_ADVICE,
    });
    expect(result()?.querySelector('.score-result__caption')).toHaveTextContent(/^总分 \(0-42\)$/);
    expect(result()?.querySelector('.nihss-breakdown__heading')).toHaveTextContent(/^得分明细$/);
    expect(result()?.querySelector('.score-result__reference')).toHaveTextContent(
      /^参考：Brott T, et al\. Stroke 1989$/,
    );
  });

  it('introduces the scale with its two bold parts', () => {
    const { root } = setup();
    const intro = root.querySelector('.nihss-intro')!;
    expect(intro.textContent).toBe(
      'NIHSS（National Institutes of Health Stroke Scale）用于评估脑卒中患者神经功能缺损程度，总分0-42分。评分应在患者入院后尽快完成，溶栓/取栓前必须评估。',
    );
    expect([...intro.querySelectorAll('strong')].map((bold) => bold.textContent)).toEqual([
      'NIHSS',
      '0-42分',
    ]);
  });

  it('guides through the five levels with a chip painted with each level’s pair', () => {
    const { result } = setup();
    expect(result()?.querySelector('.nihss-guide__heading')).toHaveTextContent(/^严重程度参考$/);
    const entries = [...result()!.querySelectorAll('.nihss-guide__entry')];
    expect(
      entries.map((entry) => [
        entry.querySelector('.guide-severity')?.className,
        entry.textContent,
      ]),
    ).toEqual([
      ['guide-severity severity-none', '0分 无神经功能缺损 - 预后良好'],
      ['guide-severity severity-minor', '1-4分 轻度卒中'],
      ['guide-severity severity-moderate', '5-15分 中度卒中'],
      ['guide-severity severity-moderate-severe', '16-20分 中重度卒中'],
      ['guide-severity severity-severe severity-critical', '21-42分 重度卒中'],
    ]);
  });

  it('pairs the limb sections side by side in two boxes, left first', () => {
    const { root } = setup();
    const groups = [...root.querySelectorAll('.nihss-section-group')];
    expect(
      groups.map((group) => [
        group.querySelector('.nihss-section-group__heading')?.textContent,
        [...group.querySelectorAll('.nihss-item__name')].map((name) => name.textContent),
      ]),
    ).toEqual([
      ['7-8. 运动上肢', ['左侧上肢', '右侧上肢']],
      ['9-10. 运动下肢', ['左侧下肢', '右侧下肢']],
    ]);
  });

  it('shows each option with its key letter and lists the criteria by letter', () => {
    const { options, sectionOf } = setup();
    expect(
      options('左侧上肢').map((button) => [
        button.querySelector('.nihss-option__key')?.textContent,
        button.querySelector('.nihss-option__label')?.textContent,
      ]),
    ).toEqual([
      ['A', '0分 - 无下落'],
      ['B', '1分 - 能抬但不能保持10秒'],
      ['C', '2分 - 不能对抗重力'],
      ['D', '3分 - 无运动'],
      ['E', '4分 - 截肢/关节融合'],
    ]);
    const criteria = sectionOf('5. 视野').querySelector('.nihss-criteria')!;
    expect(criteria.querySelector('.nihss-criteria__heading')).toHaveTextContent(/^评分标准$/);
    const lines = [...criteria.querySelectorAll('li')];
    expect(lines.map((line) => line.querySelector('strong')?.textContent)).toEqual([
      'A',
      'B',
      'C',
      'D',
    ]);
    expect(lines.map((line) => line.textContent)).toEqual([
      'A: 无视野缺损',
      'B: 部分偏盲',
      'C: 完全偏盲',
      'D: 双侧偏盲（全盲，包括皮质盲）',
    ]);
    expect(criteria.querySelector('.nihss-criteria__untestable')).toBeNull();
  });

  it('says under dysarthria to choose 0 and record UN for an intubated patient', () => {
    const { sectionOf } = setup();
    expect(
      sectionOf('14. 构音障碍').querySelector('.nihss-criteria__untestable'),
    ).toHaveTextContent(
      /^气管插管或其他物理障碍无法评估时：选0分，并在病历中记录UN（不可测，不计入总分）$/,
    );
  });
});

describe('NihssCalculator choosing options', () => {
  it('turns the header score blue above 0 and grey again at 0, moving the choice', async () => {
    const { user, option, badge, chosen, read } = setup();
    await user.click(option('5. 视野', 2));
    expect(badge('5. 视野')).toHaveTextContent('2/3');
    expect(badge('5. 视野')).toHaveClass('has-value');
    expect(option('5. 视野', 2)).toHaveClass('nihss-option', 'nihss-option--active');
    expect(option('5. 视野', 0)).not.toHaveClass('nihss-option--active');
    expect(chosen('5. 视野')).toEqual(['C2分 - 完全偏盲']);
    expect(read()).toMatchObject({
      total: '2',
      severity: '轻度卒中',
      tiles: tiles([0, 0, 0, 0, 0]),
    });

    await user.click(option('5. 视野', 0));
    expect(badge('5. 视野')).toHaveTextContent('0/3');
    expect(badge('5. 视野')).not.toHaveClass('has-value');
    expect(read()?.total).toBe('0');
  });

  it('changes nothing when the chosen option is clicked again', async () => {
    const onResult = vi.fn();
    const { user, option, chosen, read } = setup({ onResult });
    await user.click(option('1. 意识水平', 0));
    await user.click(option('13. 最佳语言', 2));
    await user.click(option('13. 最佳语言', 2));
    expect(chosen('13. 最佳语言')).toEqual(['C2分 - 重度失语']);
    expect(chosen('1. 意识水平')).toEqual(['A0分 - 清醒，反应灵敏']);
    expect(read()).toMatchObject({ total: '2', tiles: tiles([0, 0, 0, 0, 2]) });
    await waitFor(() =>
      expect(onResult.mock.calls.map(([result]) => result.totalScore)).toEqual([0, 2]),
    );
  });

  it('keeps the two sides of each limb pair apart, with the same options', async () => {
    const { user, options, option, badge, read } = setup();
    const texts = (title: string) => options(title).map((button) => button.textContent);
    expect(texts('右侧上肢')).toEqual(texts('左侧上肢'));
    expect(texts('右侧下肢')).toEqual(texts('左侧下肢'));
    await user.click(option('左侧上肢', 3));
    await user.click(option('右侧下肢', 1));
    expect(
      ['左侧上肢', '右侧上肢', '左侧下肢', '右侧下肢'].map((t) => badge(t).textContent),
    ).toEqual(['3/4', '0/4', '0/4', '1/4']);
    expect(read()).toMatchObject({ total: '4', tiles: tiles([0, 0, 4, 0, 0]) });
  });

  it('keeps a collapsed section’s score, which still counts and shows in its header', async () => {
    const { user, header, option, badge, sectionOf, read } = setup();
    await user.click(option('6. 面瘫', 3));
    await user.click(header('6. 面瘫'));
    expect(header('6. 面瘫')).toHaveAttribute('aria-expanded', 'false');
    expect(header('6. 面瘫').querySelector('.collapsible__arrow')).toHaveTextContent('▼');
    expect(sectionOf('6. 面瘫')).toHaveClass('collapsible--collapsed');
    expect(sectionOf('6. 面瘫').querySelector('.nihss-options')).not.toBeVisible();
    expect(sectionOf('6. 面瘫').querySelector('.nihss-criteria')).not.toBeVisible();
    expect(badge('6. 面瘫')).toHaveTextContent('3/3');
    expect(badge('6. 面瘫')).toHaveClass('has-value');
    expect(read()?.total).toBe('3');

    await user.click(option('12. 感觉', 1));
    expect(read()?.total).toBe('4');
    await user.click(header('6. 面瘫'));
    expect(option('6. 面瘫', 3)).toHaveClass('nihss-option--active');
    expect(header('6. 面瘫').querySelector('.collapsible__arrow')).toHaveTextContent('▲');
  });
});

describe('NihssCalculator severity levels', () => {
  it.each<[string, NihssCalculatorProps['initialInput'], string, string, string, string]>([
    [
      '4 is still minor',
      { consciousness: 3, dysarthria: 1 },
      '4',
      'severity-minor',
      '轻度卒中',
      MINOR_ADVICE,
    ],
    [
      '5 is moderate',
      { motorArmLeft: 4, sensory: 1 },
      '5',
      'severity-moderate',
      '中度卒中',
      MODERATE_ADVICE,
    ],
    [
      '15 is still moderate',
      { motorArmRight: 4, motorLegRight: 4, visual: 3, bestLanguage: 3, locCommands: 1 },
      '15',
      'severity-moderate',
      '中度卒中',
      MODERATE_ADVICE,
    ],
    [
      '16 is moderate-severe, painted with the severe pair',
      { motorArmLeft: 4, motorArmRight: 4, motorLegLeft: 4, motorLegRight: 4 },
      '16',
      'severity-moderate-severe',
      '中重度卒中',
      MODERATE_SEVERE_ADVICE,
    ],
    [
      '20 is still moderate-severe',
      {
        consciousness: 3,
        bestLanguage: 3,
        facialPalsy: 3,
        bestGaze: 2,
        motorLegLeft: 4,
        visual: 3,
        extinction: 2,
      },
      '20',
      'severity-moderate-severe',
      '中重度卒中',
      MODERATE_SEVERE_ADVICE,
    ],
    [
      '21 is severe, painted with the critical pair',
      {
        consciousness: 3,
        bestLanguage: 3,
        facialPalsy: 3,
        bestGaze: 2,
        motorLegLeft: 4,
        visual: 3,
        extinction: 2,
        sensory: 1,
      },
      '21',
      'severity-severe severity-critical',
      '重度卒中',
      SEVERE_ADVICE,
    ],
  ])('%s', (_case, initialInput, total, levelClasses, severity, advice) => {
    const { read } = setup({ initialInput });
    expect(read()).toMatchObject({
      total,
      badge: `score-result__level nihss-severity ${levelClasses}`,
      severity,
      advice,
    });
  });
});

// 消融 means ablation; and the advice for 1–4 points left out thrombolysis for
// a disabling deficit and dual antiplatelet therapy for a minor stroke.
describe('NihssCalculator mended texts: before → after', () => {
  it.each<[string, [title: string, value: number][], string, string]>([
    ['the extinction item', [], '15. 消融/忽视', '15. 消退/忽视'],
    [
      'the advice at 1–4 points',
      [['5. 视野', 1]],
      '轻度神经功能缺损，卒中症状相对较轻。建议密切观察，如有症状变化及时复查。',
      MINOR_ADVICE,
    ],
  ])('%s', async (_text, choices, before, after) => {
    const { user, option } = setup();
    for (const [title, value] of choices) await user.click(option(title, value));
    expect(screen.queryByText(before)).toBeNull();
    expect(screen.getByText(after)).toBeVisible();
  });
});

describe('NihssCalculator initial input and result callback', () => {
  it('starts each missing item at 0 and each given one on its option', () => {
    const onResult = vi.fn();
    const { badge, chosen, read } = setup({ initialInput: { locQuestions: 2 }, onResult });
    expect(badge('2. 意识水平提问')).toHaveTextContent('2/2');
    expect(chosen('2. 意识水平提问')).toEqual(['C2分 - 两问题均回答错误']);
    expect(badge('1. 意识水平')).toHaveTextContent('0/3');
    expect(read()).toMatchObject({ total: '2', tiles: tiles([0, 2, 0, 0, 0]) });
    expect(onResult).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['above the item’s range', 4],
    ['below 0', -1],
    ['between two options', 1.5],
    ['no number', NaN],
  ])(
    'withholds the result for a given score %s until that item is chosen',
    async (_case, consciousness) => {
      const onResult = vi.fn();
      const { user, badge, chosen, option, result, read } = setup({
        initialInput: { consciousness, visual: 1 },
        onResult,
      });
      expect(badge('1. 意识水平')).toHaveTextContent('—/3');
      expect(badge('1. 意识水平')).not.toHaveClass('has-value');
      expect(chosen('1. 意识水平')).toEqual([]);
      expect(result()).toBeNull();
      expect(onResult).not.toHaveBeenCalled();

      await user.click(option('1. 意识水平', 1));
      expect(read()?.total).toBe('2');
      await waitFor(() => expect(onResult).toHaveBeenCalledTimes(1));
    },
  );
});

describe('NihssCalculator chart note', () => {
  it('copies the total, the level and every item that scored', async () => {
    const { user, option, result } = setup();
    await user.click(option('3. 意识水平指令', 1));
    await user.click(option('右侧上肢', 4));
    await user.click(option('15. 消退/忽视', 2));
    const panel = within(result() as HTMLElement);
    await user.click(panel.getByRole('button', { name: '复制结果' }));
    expect(await panel.findByRole('button', { name: '已复制' })).toBeInTheDocument();
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        'NIHSS 7分（中度卒中）：1c指令1分（一指令正确执行）、5b右上肢4分（截肢/关节融合）、11忽视2分（超过一种形式的忽视）',
      ),
    );
  });
});
