import { render } from '@testing-library/preact';
import { describe, expect, it } from 'vitest';
import { ScoreResult } from './ScoreResult';

describe('ScoreResult breakdown and fact detail', () => {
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
