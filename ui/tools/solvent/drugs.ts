/** A carrier solution: 5 % glucose, 10 % glucose or normal saline. */
export type Solvent = '5% GS' | '10% GS' | 'NS';

/** Whether a drug may be mixed freely, needs care, or should not be mixed. */
export type Compatibility = 'ok' | 'caution' | 'avoid';

export interface DrugSolventEntry {
  readonly drug: string;
  /** In the order the card shows them; none for a ready-to-use infusion. */
  readonly solvents: readonly Solvent[];
  readonly compatibility: Compatibility;
  readonly note?: string;
}

/** Badge and legend label of each rating; their colours live in the stylesheet. */
export const compatibilityLabels: Readonly<
  Record<Compatibility, { readonly badge: string; readonly legend: string }>
> = {
  ok: { badge: '✓', legend: '✓ 配伍 可配伍' },
  caution: { badge: '△', legend: '△ 注意 配伍需注意' },
  avoid: { badge: '✗', legend: '✗ 禁忌 不宜配伍' },
};

/** Every drug the look-up knows, in display order. */
export const drugSolventTable: readonly DrugSolventEntry[] = [
  // A high-alert drug: never pushed, and its strength and rate are capped.
  {
    drug: '氯化钾',
    solvents: ['5% GS', '10% GS', 'NS'],
    compatibility: 'ok',
    note: '须稀释后静滴，严禁静脉推注；浓度一般≤3.4 g/L（45 mmol/L），速度≤0.75 g/h（10 mmol/h）',
  },
  {
    drug: '维生素C',
    solvents: ['5% GS', '10% GS'],
    compatibility: 'ok',
    note: '避免与碱性药物配伍',
  },
  { drug: '维生素B6', solvents: ['5% GS', '10% GS', 'NS'], compatibility: 'ok' },
  { drug: '复合维生素', solvents: ['5% GS', '10% GS'], compatibility: 'ok' },
  { drug: '胰岛素', solvents: ['NS'], compatibility: 'ok', note: '避免与其他药物同瓶' },
  // Alkaline: diluted in saline, as its label says, not in glucose.
  {
    drug: '呋塞米(速尿)',
    solvents: ['NS'],
    compatibility: 'caution',
    note: '避免与多巴胺同瓶；宜用NS稀释，不宜用葡萄糖溶液',
  },
  { drug: '多巴胺', solvents: ['5% GS', 'NS'], compatibility: 'caution', note: '避免与呋塞米同瓶' },
  { drug: '多巴酚丁胺', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  // A peripheral vein may start it in an emergency rather than wait for a central line.
  {
    drug: '去甲肾上腺素',
    solvents: ['5% GS', 'NS'],
    compatibility: 'ok',
    note: '宜经中心静脉输注；紧急时可先经外周较粗静脉开始，不要因等待中心静脉通路而延迟，密切观察防外渗',
  },
  { drug: '肾上腺素', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  {
    drug: '氨茶碱',
    solvents: ['5% GS', 'NS'],
    compatibility: 'caution',
    note: '避免与酸性药物配伍',
  },
  { drug: '二羟丙茶碱', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '甲泼尼龙', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  {
    drug: '地塞米松',
    solvents: ['5% GS', 'NS'],
    compatibility: 'caution',
    note: '与甘露醇配伍存在争议',
  },
  { drug: '氢化可的松', solvents: ['5% GS'], compatibility: 'ok' },
  { drug: '奥美拉唑', solvents: ['NS', '5% GS'], compatibility: 'ok', note: '避光输注' },
  { drug: '泮托拉唑', solvents: ['NS', '5% GS'], compatibility: 'ok', note: '配伍后稳定4h' },
  { drug: '兰索拉唑', solvents: ['5% GS'], compatibility: 'ok', note: '避光输注' },
  { drug: '西咪替丁', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '雷尼替丁', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '格拉司琼', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '托烷司琼', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '胃复安', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  // Aciclovir under its standard Chinese name, the one users search for.
  { drug: '阿昔洛韦', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '更昔洛韦', solvents: ['NS'], compatibility: 'ok' },
  { drug: '利巴韦林', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '干扰素', solvents: ['NS'], compatibility: 'ok', note: '溶解后立即使用' },
  { drug: '胸腺肽', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '丙种球蛋白', solvents: ['5% GS'], compatibility: 'ok', note: '滴速需慢' },
  { drug: '白蛋白', solvents: ['NS'], compatibility: 'ok', note: '滴速需慢' },
  { drug: '顺铂', solvents: ['NS'], compatibility: 'ok', note: '需水化' },
  { drug: '卡铂', solvents: ['5% GS'], compatibility: 'ok' },
  { drug: '紫杉醇', solvents: ['NS'], compatibility: 'ok', note: '使用专用输液器' },
  { drug: '多西他赛', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '依托泊苷', solvents: ['NS'], compatibility: 'ok' },
  { drug: '环磷酰胺', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '异环磷酰胺', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '甲氨蝶呤', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '5-氟尿嘧啶', solvents: ['5% GS'], compatibility: 'ok' },
  { drug: '吉西他滨', solvents: ['NS'], compatibility: 'ok' },
  { drug: '长春瑞滨', solvents: ['NS', '5% GS'], compatibility: 'ok', note: '需快速输注' },
  { drug: '伊立替康', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '万古霉素', solvents: ['NS'], compatibility: 'ok', note: '滴速需慢' },
  { drug: '替考拉宁', solvents: ['NS'], compatibility: 'ok', note: '溶解需等待' },
  { drug: '庆大霉素', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '阿米卡星', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '奈替米星', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '克林霉素', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '磷霉素', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '美罗培南', solvents: ['NS'], compatibility: 'ok', note: '滴注15-30min' },
  { drug: '亚胺培南', solvents: ['NS'], compatibility: 'ok', note: '滴注20-30min' },
  { drug: '头孢唑林', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '头孢呋辛', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '头孢曲松', solvents: ['NS', '5% GS'], compatibility: 'ok', note: '勿与钙剂同瓶' },
  { drug: '头孢他啶', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  // Cephalosporins need no routine skin test before use.
  {
    drug: '头孢哌酮',
    solvents: ['NS', '5% GS'],
    compatibility: 'caution',
    note: '头孢菌素不推荐用药前常规皮试（仅既往有青霉素或头孢菌素速发型过敏史、或说明书要求时皮试）；不可与氨基糖苷类直接混合',
  },
  { drug: '头孢吡肟', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '哌拉西林', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '哌拉西林他唑巴坦', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '阿洛西林', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '美洛西林', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  // Ampicillin breaks down quickly in glucose; the amoxicillin combinations lose
  // potency in glucose, dextran or bicarbonate, as their labels say.
  {
    drug: '氨苄西林',
    solvents: ['NS', '5% GS'],
    compatibility: 'caution',
    note: '在葡萄糖溶液中不稳定，宜用NS并尽快输注',
  },
  {
    drug: '阿莫西林克拉维酸',
    solvents: ['NS'],
    compatibility: 'caution',
    note: '不宜用葡萄糖、右旋糖酐或碳酸氢钠溶液稀释',
  },
  {
    drug: '阿莫西林舒巴坦',
    solvents: ['NS'],
    compatibility: 'caution',
    note: '不宜用葡萄糖、右旋糖酐或碳酸氢钠溶液稀释',
  },
  { drug: '左氧氟沙星', solvents: ['5% GS', 'NS'], compatibility: 'ok', note: '滴速需慢' },
  { drug: '莫西沙星', solvents: ['5% GS', 'NS'], compatibility: 'ok', note: '滴注90min' },
  { drug: '环丙沙星', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '甲硝唑', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '替硝唑', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '奥硝唑', solvents: ['NS', '5% GS'], compatibility: 'ok' },
  { drug: '两性霉素B', solvents: ['5% GS'], compatibility: 'caution', note: '避光输注' },
  { drug: '伏立康唑', solvents: ['NS'], compatibility: 'ok', note: '避光输注' },
  { drug: '卡泊芬净', solvents: ['NS'], compatibility: 'ok', note: '室温保存4h' },
  // Ready-to-use infusions: given as they come, so no solvent is listed.
  {
    drug: '甘露醇',
    solvents: [],
    compatibility: 'caution',
    note: '成品输液，直接静脉滴注，不需另加溶媒；不宜与其他药物混合',
  },
  {
    drug: '甘油果糖',
    solvents: [],
    compatibility: 'caution',
    note: '成品输液，直接静脉滴注，不需另加溶媒',
  },
  { drug: '血塞通', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '丹参酮IIA', solvents: ['5% GS'], compatibility: 'ok', note: '避光输注' },
  { drug: '丹参多酚酸', solvents: ['NS'], compatibility: 'ok' },
  { drug: '红花黄色素', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '银杏达莫', solvents: ['5% GS'], compatibility: 'ok' },
  { drug: '参麦', solvents: ['5% GS'], compatibility: 'ok' },
  { drug: '生脉', solvents: ['5% GS'], compatibility: 'ok' },
  { drug: '黄芪', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '参附', solvents: ['5% GS'], compatibility: 'ok' },
  { drug: '醒脑静', solvents: ['5% GS', 'NS'], compatibility: 'ok' },
  { drug: '清开灵', solvents: ['5% GS'], compatibility: 'caution', note: '与其他药物分开输注' },
  { drug: '痰热清', solvents: ['5% GS'], compatibility: 'ok' },
  { drug: '血必净', solvents: ['5% GS'], compatibility: 'ok' },
  { drug: '喜炎平', solvents: ['5% GS'], compatibility: 'ok' },
  { drug: '热毒宁', solvents: ['5% GS'], compatibility: 'ok' },
];
