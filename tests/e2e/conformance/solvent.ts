import type { Named, NamedState, ScreenNames } from './names';

const SHOWN_CARD = '.drug-list .drug-item:not([hidden])';
const NO_RESULT = '.solvent-calculator .no-result';

const noCards: readonly Named[] = [
  { name: SHOWN_CARD, count: 0 },
  { name: NO_RESULT, text: '未找到相关药物' },
];

interface Search {
  readonly text: string;
  /** A text the search brings up, waited for before the rows are read. */
  readonly shows?: string;
  readonly names: readonly Named[];
}

// The search box's text against the drug names only, as typed.
const SEARCHES: readonly Search[] = [
  {
    text: '头孢',
    names: [
      {
        name: `${SHOWN_CARD} .drug-header .drug-name`,
        texts: ['头孢唑林', '头孢呋辛', '头孢曲松', '头孢他啶', '头孢哌酮', '头孢吡肟'],
      },
      { name: `${SHOWN_CARD}.caution .drug-name`, texts: ['头孢哌酮'] },
      { name: `${SHOWN_CARD}.caution .compat-badge`, texts: ['△'] },
      {
        name: `${SHOWN_CARD}.caution .drug-note`,
        texts: [
          '💡 头孢菌素不推荐用药前常规皮试（仅既往有青霉素或头孢菌素速发型过敏史、或说明书要求时皮试）；不可与氨基糖苷类直接混合',
        ],
      },
      { name: NO_RESULT, count: 0 },
    ],
  },
  { text: 'b6', names: [{ name: `${SHOWN_CARD} .drug-name`, texts: ['维生素B6'] }] },
  { text: 'iia', names: [{ name: `${SHOWN_CARD} .drug-name`, texts: ['丹参酮IIA'] }] },
  {
    text: '多巴',
    names: [
      { name: `${SHOWN_CARD} .drug-name`, texts: ['多巴胺', '多巴酚丁胺'] },
      { name: `${SHOWN_CARD} .compat-badge`, texts: ['△', '✓'] },
      { name: `${SHOWN_CARD}.caution .drug-note`, texts: ['💡 避免与呋塞米同瓶'] },
    ],
  },
  // The ready-to-use infusions: no solvent row, a note saying why.
  {
    text: '甘',
    names: [
      { name: `${SHOWN_CARD} .drug-name`, texts: ['甘露醇', '甘油果糖'] },
      { name: `${SHOWN_CARD}.caution .compat-badge`, texts: ['△', '△'] },
      { name: `${SHOWN_CARD} .drug-solvents`, count: 0 },
      {
        name: `${SHOWN_CARD} .drug-note`,
        texts: [
          '💡 成品输液，直接静脉滴注，不需另加溶媒；不宜与其他药物混合',
          '💡 成品输液，直接静脉滴注，不需另加溶媒',
        ],
      },
    ],
  },
  { text: 'NS', shows: '未找到相关药物', names: noCards },
  { text: ' 头孢', shows: '未找到相关药物', names: noCards },
  { text: '头孢 ', shows: '未找到相关药物', names: noCards },
];

export const solventNames: ScreenNames = {
  route: '/calc/solvent',
  ready: '.solvent-calculator',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.solvent-calculator .search-box input[placeholder="搜索药物名称..."]' },
        {
          name: '.solvent-calculator .legend .legend-item',
          texts: ['✓ 配伍 可配伍', '△ 注意 配伍需注意', '✗ 禁忌 不宜配伍'],
        },
        { name: '.legend .legend-item.ok', text: '✓ 配伍 可配伍' },
        { name: '.legend .legend-item.caution', text: '△ 注意 配伍需注意' },
        { name: '.legend .legend-item.avoid', text: '✗ 禁忌 不宜配伍' },
        { name: '.solvent-calculator .drug-list .drug-item', count: 90 },
        { name: '.drug-list .drug-item.ok', count: 78 },
        { name: '.drug-list .drug-item.caution', count: 12 },
        { name: '.drug-list .drug-item.avoid', count: 0 },
        { name: '.drug-item.ok .compat-badge', count: 78 },
        { name: '.drug-item.caution .compat-badge', count: 12 },
        { name: '.drug-item .drug-note', count: 35 },
        { name: '.drug-item .drug-header .drug-name', text: '氯化钾' },
        { name: '.drug-item:last-child .drug-name', text: '热毒宁' },
        { name: '.drug-item:first-child .compat-badge', text: '✓' },
        {
          name: '.drug-item:first-child .drug-solvents .solvent-tag',
          texts: ['5% GS', '10% GS', 'NS'],
        },
        {
          name: '.drug-item:first-child .drug-note',
          text: '💡 须稀释后静滴，严禁静脉推注；浓度一般≤3.4 g/L（45 mmol/L），速度≤0.75 g/h（10 mmol/h）',
        },
        { name: '.drug-item:nth-child(2) .drug-note', text: '💡 避免与碱性药物配伍' },
        { name: NO_RESULT, count: 0 },
      ],
    },
    ...SEARCHES.map(({ text, shows, names }): NamedState => ({
      state: `search "${text}"`,
      steps: async (form) => {
        await form.main.getByRole('textbox', { name: '搜索药物名称...' }).fill(text);
        if (shows !== undefined) await form.see(shows);
      },
      names,
    })),
  ],
};
