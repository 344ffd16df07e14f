import { render, screen, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { CriticalValueLookup } from './CriticalValueLookup';

const TABS = ['全部', '血常规', '生化', '血气', '凝血', '尿液'];

function setup() {
  const user = userEvent.setup();
  const view = render(<CriticalValueLookup />);
  const root = view.container.querySelector('.critical-calculator') as HTMLElement;
  const cards = () => within(root).queryAllByRole('listitem');
  const card = (name: string) => {
    const found = cards().find((item) => item.querySelector('.item-name')?.textContent === name);
    if (!found) throw new Error(`no card for ${name}`);
    return found;
  };
  /** A card's range as shown: each part's class and text, in order. */
  const range = (name: string) =>
    [...card(name).querySelectorAll('.item-range > *')].map(
      (part) => `${part.className}:${part.textContent}`,
    );
  const tab = (name: string) => user.click(screen.getByRole('button', { name }));
  return { ...view, user, root, cards, card, range, tab };
}

describe('CriticalValueLookup on opening', () => {
  it('shows every group under an active 全部 tab, with its style block and the warning', () => {
    const { root, cards } = setup();
    expect(root.querySelector(':scope > style')?.textContent).toContain('.critical-calculator');
    const tabs = within(root).getByRole('group', { name: '检验分组' });
    expect(tabs).toHaveClass('category-tabs', 'mobile-scroll');
    expect(
      within(tabs)
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(TABS);
    expect(screen.getByRole('button', { name: '全部' })).toHaveClass('tab-btn', 'active');
    expect(screen.getAllByRole('button', { pressed: true })).toHaveLength(1);
    expect(root.querySelector('.warning-note')).toHaveTextContent(
      /^⚠️ 发现危急值应立即复检，确认后及时通知临床，并记录通知时间及接获人$/,
    );
    const names = cards().map((item) => item.querySelector('.item-name')?.textContent);
    expect(names).toHaveLength(40);
    expect([names[0], names.at(-1)]).toEqual(['白细胞(WBC)', '尿pH']);
    expect(root.querySelectorAll('.critical-list > .critical-item')).toHaveLength(40);
  });

  it('offers no chart note, since nothing is evaluated', () => {
    setup();
    expect(screen.queryByRole('button', { name: '复制结果' })).toBeNull();
  });
});

describe('CriticalValueLookup cards', () => {
  it.each<[string, string, string[]]>([
    ['血常规', '白细胞(WBC)', ['range-low:↓ 2', 'range-high:↑ 20', 'unit:×10⁹/L']],
    ['血常规', '红细胞(RBC)', ['range-low:↓ 2', 'range-high:↑ 7', 'unit:×10¹²/L']],
    ['血常规', '红细胞压积(HCT)', ['range-low:↓ 0.2', 'range-high:↑ 0.6', 'unit:L/L']],
    ['生化', 'ALT', ['range-high:↑ 500', 'unit:U/L']],
    ['生化', '白蛋白(Alb)', ['range-low:↓ 20', 'unit:g/L']],
    ['生化', '钙(Ca²⁺)', ['range-low:↓ 1.7', 'range-high:↑ 3.5', 'unit:mmol/L']],
    ['血气', 'pH', ['range-low:↓ 7', 'range-high:↑ 7.6', 'unit:']],
    ['血气', 'BE', ['range-low:↓ -10', 'range-high:↑ 10', 'unit:mmol/L']],
    ['血气', 'HCO₃⁻', ['range-low:↓ 10', 'range-high:↑ 40', 'unit:mmol/L']],
    ['凝血', 'D-二聚体', ['range-high:↑ 5000', 'unit:μg/L']],
    ['凝血', 'INR', ['range-high:↑ 5', 'unit:']],
    ['尿液', '尿潜血', ['range-high:↑ 3', 'unit:Cells/μL']],
  ])('under %s, %s shows %j', async (tabName, name, expected) => {
    const { tab, range } = setup();
    expect(range(name)).toEqual(expected);
    await tab(tabName);
    expect(range(name)).toEqual(expected);
  });
});

describe('CriticalValueLookup tabs', () => {
  it.each<[string, number, string, string]>([
    ['血常规', 6, '白细胞(WBC)', '中性粒细胞'],
    ['生化', 16, '钾(K⁺)', '碱性磷酸酶(ALP)'],
    ['血气', 7, 'pH', '乳酸'],
    ['凝血', 6, 'PT', 'TT'],
    ['尿液', 5, '尿蛋白', '尿pH'],
  ])(
    '%s shows its %i cards from %s to %s, and 全部 brings all back',
    async (name, count, first, last) => {
      const { tab, cards } = setup();
      await tab(name);
      const names = cards().map((item) => item.querySelector('.item-name')?.textContent);
      expect([names.length, names[0], names.at(-1)]).toEqual([count, first, last]);
      expect(screen.getByRole('button', { name })).toHaveClass('active');
      expect(screen.getByRole('button', { name: '全部' })).not.toHaveClass('active');
      expect(screen.getAllByRole('button', { pressed: true })).toHaveLength(1);

      await tab('全部');
      expect(cards()).toHaveLength(40);
      expect(screen.getByRole('button', { name: '全部' })).toHaveClass('active');
    },
  );

  it('keeps the warning under every tab and the list on a second click of the same tab', async () => {
    const { tab, root, cards } = setup();
    await tab('凝血');
    await tab('凝血');
    expect(cards()).toHaveLength(6);
    expect(root.querySelector('.warning-note')).toBeInTheDocument();
  });

  it('opens on 全部 again when shown anew', async () => {
    const first = setup();
    await first.tab('尿液');
    first.unmount();
    const second = setup();
    expect(second.cards()).toHaveLength(40);
    expect(screen.getByRole('button', { name: '全部' })).toHaveClass('active');
  });
});
