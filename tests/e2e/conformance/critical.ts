import type { Named, NamedState, ScreenNames } from './names';

/** One test: its name, critical-low and critical-high thresholds as shown (null: none), unit. */
type Row = readonly [name: string, low: string | null, high: string | null, unit: string];

const GROUPS: readonly { label: string; rows: readonly Row[] }[] = [
  {
    label: '血常规',
    rows: [
      ['白细胞(WBC)', '2', '20', '×10⁹/L'],
      ['血红蛋白(Hb)', '50', '200', 'g/L'],
      ['血小板(PLT)', '30', '800', '×10⁹/L'],
      ['红细胞(RBC)', '2', '7', '×10¹²/L'],
      ['红细胞压积(HCT)', '0.2', '0.6', 'L/L'],
      ['中性粒细胞', '0.5', '30', '×10⁹/L'],
    ],
  },
  {
    label: '生化',
    rows: [
      ['钾(K⁺)', '2.5', '6.5', 'mmol/L'],
      ['钠(Na⁺)', '120', '160', 'mmol/L'],
      ['氯(Cl⁻)', '80', '120', 'mmol/L'],
      ['钙(Ca²⁺)', '1.7', '3.5', 'mmol/L'],
      ['镁(Mg²⁺)', '0.4', '3', 'mmol/L'],
      ['血糖(GLU)', '2.2', '22.2', 'mmol/L'],
      ['尿素氮(BUN)', '2', '40', 'mmol/L'],
      ['肌酐(Cr)', '30', '1200', 'μmol/L'],
      ['ALT', null, '500', 'U/L'],
      ['AST', null, '500', 'U/L'],
      ['总胆红素(TBil)', null, '340', 'μmol/L'],
      ['白蛋白(Alb)', '20', null, 'g/L'],
      ['淀粉酶(Amy)', null, '400', 'U/L'],
      ['肌酸激酶(CK)', null, '2000', 'U/L'],
      ['乳酸脱氢酶(LDH)', null, '1000', 'U/L'],
      ['碱性磷酸酶(ALP)', null, '800', 'U/L'],
    ],
  },
  {
    label: '血气',
    rows: [
      ['pH', '7', '7.6', ''],
      ['PaCO₂', '2', '8', 'kPa'],
      ['PaO₂', '6.7', '60', 'kPa'],
      ['HCO₃⁻', '10', '40', 'mmol/L'],
      ['BE', '-10', '10', 'mmol/L'],
      ['SaO₂', '0.8', '1', ''],
      ['乳酸', null, '10', 'mmol/L'],
    ],
  },
  {
    label: '凝血',
    rows: [
      ['PT', null, '30', '秒'],
      ['APTT', null, '100', '秒'],
      ['INR', null, '5', ''],
      ['纤维蛋白原(Fbg)', '1', '10', 'g/L'],
      ['D-二聚体', null, '5000', 'μg/L'],
      ['TT', null, '100', '秒'],
    ],
  },
  {
    label: '尿液',
    rows: [
      ['尿蛋白', null, '3.5', 'g/L'],
      ['尿糖', null, '55', 'mmol/L'],
      ['尿酮体', null, '3', 'mmol/L'],
      ['尿潜血', null, '3', 'Cells/μL'],
      ['尿pH', '4.5', '9', ''],
    ],
  },
];

const WARNING = '⚠️ 发现危急值应立即复检，确认后及时通知临床，并记录通知时间及接获人';
const TABS = ['全部', ...GROUPS.map(({ label }) => label)];
// A tab may keep the other groups' cards drawn but hidden: only those shown count.
const SHOWN = '.critical-list .critical-item >> visible=true';

/** The shown cards, in order, with every part of each. */
function listNames(tab: string, rows: readonly Row[]): Named[] {
  const present = (texts: readonly (string | null)[]) =>
    texts.filter((text): text is string => text !== null);
  return [
    { name: '.category-tabs .tab-btn.active', texts: [tab] },
    { name: SHOWN, count: rows.length },
    { name: `${SHOWN} >> .item-name`, texts: rows.map(([name]) => name) },
    {
      name: `${SHOWN} >> .item-range .range-low`,
      texts: present(rows.map(([, low]) => low && `↓ ${low}`)),
    },
    {
      name: `${SHOWN} >> .item-range .range-high`,
      texts: present(rows.map(([, , high]) => high && `↑ ${high}`)),
    },
    { name: `${SHOWN} >> .item-range .unit`, texts: rows.map(([, , , unit]) => unit) },
    // The marks of one card, low first, then its unit.
    {
      name: `${SHOWN} >> .item-range`,
      texts: rows.map(([, low, high, unit]) =>
        [low && `↓ ${low}`, high && `↑ ${high}`, unit].filter(Boolean).join(''),
      ),
    },
  ];
}

export const criticalNames: ScreenNames = {
  route: '/calc/critical',
  ready: '.critical-calculator .critical-item',
  states: [
    {
      state: 'opened',
      names: [
        { name: '.critical-calculator', count: 1 },
        { name: '.critical-calculator .category-tabs .tab-btn', texts: TABS },
        { name: '.critical-calculator .warning-note', text: WARNING },
        { name: '.critical-calculator .critical-list', count: 1 },
        ...listNames(
          '全部',
          GROUPS.flatMap(({ rows }) => rows),
        ),
      ],
    },
    ...GROUPS.map(({ label, rows }): NamedState => ({
      state: `tab ${label}`,
      steps: async (form) => {
        await form.press(label);
        await form.main.getByRole('button', { name: label, pressed: true }).waitFor();
      },
      names: [
        { name: '.critical-calculator .warning-note', text: WARNING },
        ...listNames(label, rows),
      ],
    })),
  ],
};
