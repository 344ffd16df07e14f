import { render, screen } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import { ChoiceField } from './ChoiceField';
import { ScoreResult } from './ScoreResult';

describe('ScoreResult', () => {
  it('draws the score, its level in the palette, the figures, the advice and the source in order', () => {
    const { container } = render(
      <ScoreResult
        look="card"
        score={3}
        suffix="/ 9"
        level={{ text: '高出血风险', severity: 'severe' }}
        facts={[
          { caption: '大出血年发生率', value: '约4-6%' },
          { caption: '随访', value: '每3月' },
        ]}
        advice={{ caption: '临床建议', text: '加强监测' }}
        reference="参考：Pisters 2010"
        chartNote="HAS-BLED评分 3分"
      />,
    );
    const root = container.firstElementChild as HTMLElement;
    expect(root).toHaveClass('score-result', 'score-result--card');
    expect([...root.children].map((child) => child.className)).toEqual([
      'score-result__line',
      'score-result__level severity-severe',
      'score-result__facts',
      'score-result__advice',
      'score-result__reference',
      'chart-note',
    ]);
    expect(root.querySelector('.score-result__line')).toHaveTextContent(/^3\/ 9$/);
    expect([...root.querySelectorAll('.score-result__fact')].map((f) => f.textContent)).toEqual([
      '大出血年发生率约4-6%',
      '随访每3月',
    ]);
    expect(root.querySelector('.score-result__advice-caption')).toHaveTextContent(/^临床建议$/);
    expect(screen.getByRole('button', { name: '复制结果' })).toHaveAttribute(
      'title',
      'HAS-BLED评分 3分',
    );
  });

  it.each([
    ['above', ['score-result__caption', 'score-result__line']],
    ['before', ['score-result__line']],
    ['below', ['score-result__line', 'score-result__caption']],
  ] as const)('puts a caption %s the score', (at, leading) => {
    const { container } = render(
      <ScoreResult
        look="panel"
        score={12}
        caption={{ text: '总分', at }}
        reference=""
        chartNote=""
      />,
    );
    const root = container.firstElementChild as HTMLElement;
    expect([...root.children].slice(0, leading.length).map((child) => child.className)).toEqual(
      leading,
    );
    expect(root.querySelector('.score-result__line')?.textContent).toBe(
      at === 'before' ? '总分12' : '12',
    );
  });

  it('leaves a level without severity unpainted and an advice without caption a plain paragraph', () => {
    const { container } = render(
      <ScoreResult
        look="card"
        score="4"
        level={{ text: '中度疼痛' }}
        advice={{ text: '按医嘱给药' }}
        reference="参考：NRS"
        chartNote="NRS 4分"
        footer={<p class="extra">附注</p>}
      >
        <div class="breakdown">明细</div>
      </ScoreResult>,
    );
    const root = container.firstElementChild as HTMLElement;
    expect(root.querySelector('.score-result__level')?.className).toBe('score-result__level');
    expect(root.querySelector('.score-result__advice')).toBeNull();
    expect([...root.children].map((child) => child.className)).toEqual([
      'score-result__line',
      'score-result__level',
      'breakdown',
      'score-result__interpretation',
      'extra',
      'score-result__reference',
      'chart-note',
    ]);
  });

  it('puts the breakdown between the level and the figures, and a detail under its value only', () => {
    const { container } = render(
      <ScoreResult
        look="panel"
        score={28}
        suffix="/ 71"
        level={{ text: '高危', severity: 'severe' }}
        breakdown={<div class="parts">APS 18</div>}
        facts={[
          { caption: '预估住院死亡率', value: '30-55%', detail: '约 42%' },
          { caption: '年卒中风险', value: '4%' },
        ]}
        reference="参考: Knaus 1985"
        chartNote="APACHE II 评分 28分"
      />,
    );
    const root = container.firstElementChild as HTMLElement;
    expect([...root.children].map((child) => child.className)).toEqual([
      'score-result__line',
      'score-result__level severity-severe',
      'parts',
      'score-result__facts',
      'score-result__reference',
      'chart-note',
    ]);
    const facts = [...root.querySelectorAll('.score-result__fact')].map((fact) =>
      [...fact.children].map((line) => [line.className, line.textContent]),
    );
    expect(facts).toEqual([
      [
        ['score-result__fact-caption', '预估住院死亡率'],
        ['score-result__fact-value', '30-55%'],
        ['score-result__fact-detail', '约 42%'],
      ],
      [
        ['score-result__fact-caption', '年卒中风险'],
        ['score-result__fact-value', '4%'],
      ],
    ]);
  });
});

describe('ChoiceField', () => {
  it('names its options and what follows them by its caption', () => {
    render(
      <ChoiceField
        caption="性别"
        kind="button"
        options={[
          { value: 'm', label: '男' },
          { value: 'f', label: '女' },
        ]}
        value="m"
        onChange={() => {}}
      >
        {(captionId) => <input aria-labelledby={captionId} />}
      </ChoiceField>,
    );
    expect(screen.getByRole('group', { name: '性别' })).toHaveTextContent('男女');
    expect(screen.getByRole('textbox', { name: '性别' })).toBeInTheDocument();
    expect(screen.getByRole('button', { name: '男' })).toHaveAttribute('aria-pressed', 'true');
  });
});
