import { render, waitFor, screen } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { DrugSolventLookup } from './DrugSolventLookup';

function setup() {
  const user = userEvent.setup();
  const view = render(<DrugSolventLookup />);
  const root = view.container.querySelector('.solvent-calculator') as HTMLElement;
  const search = screen.getByPlaceholderText('搜索药物名称...') as HTMLInputElement;
  // A search hides the cards it leaves out: only the shown ones count.
  const cards = () => [
    ...root.querySelectorAll<HTMLElement>('.drug-list > .drug-item:not([hidden])'),
  ];
  const card = (drug: string) => {
    const found = cards().find((item) => item.querySelector('.drug-name')?.textContent === drug);
    if (!found) throw new Error(`no card for ${drug}`);
    return found;
  };
  /** Name, rating class, badge, solvent tags and note line of a card. */
  const read = (item: HTMLElement) => ({
    name: item.querySelector('.drug-header .drug-name')?.textContent,
    rating: [...item.classList].filter((name) => name !== 'drug-item'),
    badge: item.querySelector('.drug-header .compat-badge')?.textContent,
    solvents: [...item.querySelectorAll('.drug-solvents .solvent-tag')].map(
      (tag) => tag.textContent,
    ),
    note: item.querySelector('.drug-note')?.textContent,
  });
  const noResult = () => root.querySelector('.no-result');
  return { user, view, root, search, cards, card, read, noResult };
}

describe('DrugSolventLookup', () => {
  it('opens on an empty search, the legend and all 90 cards', async () => {
    const { root, search, cards, read, noResult } = setup();
    expect(search.value).toBe('');
    expect(search.type).toBe('text');
    expect(
      [...root.querySelectorAll('.legend .legend-item')].map((item) => [
        item.className,
        item.textContent,
      ]),
    ).toEqual([
      ['legend-item ok', '✓ 配伍 可配伍'],
      ['legend-item caution', '△ 注意 配伍需注意'],
      ['legend-item avoid', '✗ 禁忌 不宜配伍'],
    ]);
    // The cards below the first screen follow a frame later.
    await waitFor(() => expect(cards()).toHaveLength(90));
    const shown = cards().map((item) => read(item).name);
    expect([shown[0], shown[89]]).toEqual(['氯化钾', '热毒宁']);
    expect(noResult()).toBeNull();
  });

  it('draws a card per entry: badge by rating, solvent tags in order, a note only when there is one', () => {
    const { card, read } = setup();
    expect(read(card('氯化钾'))).toEqual({
      name: '氯化钾',
      rating: ['ok'],
      badge: '✓',
      solvents: ['5% GS', '10% GS', 'NS'],
      note: '💡 须稀释后静滴，严禁静脉推注；浓度一般≤3.4 g/L（45 mmol/L），速度≤0.75 g/h（10 mmol/h）',
    });
    expect(read(card('维生素B6')).note).toBeUndefined();
    expect(read(card('呋塞米(速尿)'))).toEqual({
      name: '呋塞米(速尿)',
      rating: ['caution'],
      badge: '△',
      solvents: ['NS'],
      note: '💡 避免与多巴胺同瓶；宜用NS稀释，不宜用葡萄糖溶液',
    });
  });

  it('draws a ready-to-use infusion without a solvent row, its note saying why, and finds it by name', async () => {
    const { user, search, cards, read } = setup();
    await user.type(search, '甘');
    await waitFor(() =>
      expect(cards().map(read)).toEqual([
        {
          name: '甘露醇',
          rating: ['caution'],
          badge: '△',
          solvents: [],
          note: '💡 成品输液，直接静脉滴注，不需另加溶媒；不宜与其他药物混合',
        },
        {
          name: '甘油果糖',
          rating: ['caution'],
          badge: '△',
          solvents: [],
          note: '💡 成品输液，直接静脉滴注，不需另加溶媒',
        },
      ]),
    );
    // No empty row of tags stands between the name and the note.
    for (const item of cards()) expect(item.querySelector('.drug-solvents')).toBeNull();
  });

  it.each<[string, string[]]>([
    ['头孢', ['头孢唑林', '头孢呋辛', '头孢曲松', '头孢他啶', '头孢哌酮', '头孢吡肟']],
    ['b6', ['维生素B6']],
    ['iia', ['丹参酮IIA']],
  ])('typing %j narrows the list to %j', async (text, expected) => {
    const { user, search, cards, read, noResult } = setup();
    await user.type(search, text);
    // A match below the first screen is drawn a frame after the list opens.
    await waitFor(() => expect(cards().map((item) => read(item).name)).toEqual(expected));
    expect(noResult()).toBeNull();
  });

  it('shows the rating and note of a match, and the full list again once the search is cleared', async () => {
    const { user, search, cards, card, read } = setup();
    await user.type(search, '多巴');
    expect(cards().map(read)).toEqual([
      {
        name: '多巴胺',
        rating: ['caution'],
        badge: '△',
        solvents: ['5% GS', 'NS'],
        note: '💡 避免与呋塞米同瓶',
      },
      {
        name: '多巴酚丁胺',
        rating: ['ok'],
        badge: '✓',
        solvents: ['5% GS', 'NS'],
        note: undefined,
      },
    ]);
    await user.clear(search);
    await waitFor(() => expect(cards()).toHaveLength(90));
    expect(read(card('热毒宁')).name).toBe('热毒宁');
  });

  it.each(['NS', ' 头孢', '头孢 ', '避光'])(
    'finds nothing for %j and says so under the empty list',
    async (text) => {
      const { user, root, search, cards, noResult } = setup();
      await user.type(search, text);
      expect(cards()).toHaveLength(0);
      expect(noResult()?.textContent).toBe('未找到相关药物');
      // The line stands below the list, not inside it.
      expect(root.querySelector('.drug-list')?.nextElementSibling).toBe(noResult());
    },
  );

  it('opens on the full list again after being closed with a search typed', async () => {
    const first = setup();
    await first.user.type(first.search, '头孢');
    first.view.unmount();
    const second = setup();
    expect(second.search.value).toBe('');
    await waitFor(() => expect(second.cards()).toHaveLength(90));
  });
});
