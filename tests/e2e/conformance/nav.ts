import type { Form } from '../results.fixture';
import type { Named, ScreenNames } from './names';

/** One site: its mark, title, description (null: its own web domain) and badge. */
type Site = readonly [name: string, title: string, description: string | null, badge: string];

const CATEGORIES: readonly { icon: string; name: string; sites: readonly Site[] }[] = [
  {
    icon: '👨‍⚕️',
    name: '医生工具',
    sites: [
      ['丁', '丁香园', '医学资讯与指南', '国内'],
      ['梅', '梅斯医学', '临床指南/病例', '国内'],
      ['Up', 'UpToDate', '临床决策支持', '国际'],
      ['指', '医脉通指南', '国内外临床诊疗指南', '国内'],
      ['用药', '丁香园用药助手', '药品说明书/合理用药', '国内'],
      ['药', '药智网', '药品说明书/合理用药', '国内'],
      ['说', '药智说明书库', '药品说明书全文查询', '国内'],
      ['脉', '医脉通', '临床决策/医学资讯', '国内'],
      ['界', '医学界', '医生学习与资讯', '国内'],
      ['Rx', 'StatPearls', '免费医学知识库', '国际'],
      ['好', '好大夫', '在线问诊平台', '国内'],
      ['39', '39健康网', '医疗健康资讯', '国内'],
    ],
  },
  {
    icon: '👩‍⚕️',
    name: '护理工具',
    sites: [
      ['护', '中华护理学会', '官方学术组织', '国内'],
      ['NC', 'Nursing Center', '护理知识库', '国际'],
      ['WI', 'Wounds Intl', '伤口护理指南', '国际'],
      ['MS', 'Medscape Nurses', '护士专属医学教育', '国际'],
      ['INS', 'INS国际静疗学会', '静脉治疗/PICC标准', '国际'],
      ['WO', 'WOCN', '造口伤口失禁护士协会', '国际'],
      ['ICN', '国际护士协会', '全球护理组织', '国际'],
      ['乎', '知乎护理专栏', '护理经验分享', '国内'],
    ],
  },
  {
    icon: '📚',
    name: '科研资源',
    sites: [
      ['Pub', 'PubMed', '医学文献检索', '国际'],
      ['Co', 'Cochrane', '循证医学数据库', '国际'],
      ['CT', 'ClinicalTrials', '临床试验注册', '国际'],
      ['OV', 'OVID', '医学期刊数据库', '国际'],
      ['知', 'CNKI知网', '中文学术文献', '国内'],
      ['万', '万方数据', '学术论文查询', '国内'],
      ['edX', 'edX', '医学在线课程', '国际'],
      ['Co', 'Coursera', '医学专业课程', '国际'],
      ['R', 'R语言', '统计分析工具', '国际'],
      ['SP', 'SPSS', '统计分析软件', '国际'],
      ['St', 'Stata', '计量经济学软件', '国际'],
      ['GP', 'GraphPad', '科研绘图软件', '国际'],
    ],
  },
  {
    icon: '🏛️',
    name: '官方机构',
    sites: [
      ['卫', '国家卫健委', null, '国内'],
      ['疾', '中国疾控中心', null, '国内'],
      ['医', '中华医学会', null, '国内'],
      ['科', '中国科技网', null, '国内'],
      ['WHO', 'WHO', '世界卫生组织', 'WHO'],
      ['CDC', 'CDC', '美国疾控中心', '国际'],
      ['AA', 'AAFP', '美国家庭医生学会', '国际'],
      ['ASN', 'ASN', '美国肾脏病学会', '国际'],
      ['AT', 'ATSDR', '毒物与疾病登记局', '国际'],
    ],
  },
  {
    icon: '💼',
    name: '医护招聘',
    sites: [
      ['康', '康强医疗招聘网', '医护/口腔/医院招聘', '国内'],
      ['直', '医直聘', '医护人员招聘平台', '国内'],
      ['医', '医聘网', '医疗行业招聘', '国内'],
      ['51', '前程无忧', '综合招聘平台', '国内'],
      ['智', '智联招聘', '综合招聘平台', '国内'],
      ['猎', '猎聘', '高端人才招聘', '国内'],
      ['职', '医学工作网', '医学专业招聘', '国内'],
      ['研', '医研洞察', '医疗行业洞察', '国内'],
    ],
  },
  {
    icon: '📰',
    name: '医学媒体',
    sites: [
      ['壳', '果壳网', '科学与健康科普', '国内'],
      ['生', '生命时报', '健康资讯', '国内'],
      ['健', '健康时报', '人民日报健康资讯', '国内'],
      ['丁', '丁香医生', '大众健康科普', '国内'],
      ['NE', 'NEJM', '新英格兰医学杂志', '国际'],
      ['La', 'The Lancet', '柳叶刀医学杂志', '国际'],
    ],
  },
];

const SITES = CATEGORIES.flatMap(({ sites }) => sites);
const RECRUIT = CATEGORIES[4];
/** A web domain in lower case, without a scheme. */
const DOMAIN = /^[a-z0-9-]+(\.[a-z0-9-]+)+$/;

// The list is filtered in the same drawing that brings the clear button.
async function search(form: Form, text: string) {
  await form.main.getByPlaceholder('搜索名称、拼音缩写、URL...', { exact: true }).fill(text);
}

/** Each category's section, heading and cards, in order. */
const categoryNames = CATEGORIES.flatMap(({ icon, name, sites }, index): Named[] => {
  const section = `.nav-categories .nav-category >> nth=${index}`;
  return [
    { name: `${section} >> .category-title`, text: `${icon}${name}` },
    { name: `${section} >> .category-title .category-icon`, text: icon },
    { name: `${section} >> .nav-grid .nav-card`, count: sites.length },
    ...sites.flatMap(([, , description], site): Named[] =>
      description === null
        ? [{ name: `${section} >> .nav-card-desc >> nth=${site}`, text: DOMAIN }]
        : [{ name: `${section} >> .nav-card-desc >> nth=${site}`, text: description }],
    ),
  ];
});

export const navNames: ScreenNames = {
  route: '/nav',
  ready: '.nav-page .nav-card',
  states: [
    {
      state: 'opened',
      names: [
        { name: '#root > .app > .nav-page', count: 1 },
        { name: '.nav-header .nav-back-btn', text: '返回' },
        { name: '.nav-header .nav-title', text: '医护常用网站资源' },
        { name: '.nav-search input[placeholder="搜索名称、拼音缩写、URL..."]', count: 1 },
        { name: '.nav-search-clear', count: 0 },
        { name: '.nav-disclaimer', text: '⚠️ 任何要求"先交钱"或"证件托管"的招聘，99%是陷阱' },
        { name: '.nav-empty', count: 0 },
        { name: '.nav-categories', count: 1 },
        { name: '.nav-categories .nav-category', count: CATEGORIES.length },
        {
          name: '.nav-category .category-title',
          texts: CATEGORIES.map((c) => `${c.icon}${c.name}`),
        },
        { name: '.nav-category .nav-grid', count: CATEGORIES.length },
        { name: '.nav-grid .nav-card', count: SITES.length },
        {
          name: '.nav-card[target="_blank"][rel="noopener noreferrer"][href^="http"]',
          count: SITES.length,
        },
        { name: '.nav-card .nav-card-name', texts: SITES.map(([name]) => name) },
        { name: '.nav-card .nav-card-badge', texts: SITES.map(([, , , badge]) => badge) },
        { name: '.nav-card .nav-card-title', texts: SITES.map(([, title]) => title) },
        ...categoryNames,
      ],
    },
    {
      state: 'search kept by title and description',
      steps: async (form) => {
        await search(form, '招聘');
        await form.see('✕');
      },
      names: [
        { name: '.nav-search-clear', text: '✕' },
        { name: '.nav-category', count: 1 },
        { name: '.nav-category .category-title', text: `${RECRUIT.icon}${RECRUIT.name}` },
        {
          name: '.nav-card .nav-card-title',
          texts: RECRUIT.sites
            .filter(([, title, description]) => `${title} ${description}`.includes('招聘'))
            .map(([, title]) => title),
        },
        { name: '.nav-empty', count: 0 },
      ],
    },
    {
      state: 'search that finds nothing',
      steps: async (form) => {
        await search(form, 'qqqzzz');
        await form.see('未找到相关资源');
      },
      names: [
        { name: '.nav-empty', text: '未找到相关资源' },
        { name: '.nav-categories', count: 0 },
        { name: '.nav-category', count: 0 },
        { name: '.nav-search-clear', text: '✕' },
      ],
    },
    {
      state: 'search of blanks only',
      steps: async (form) => {
        await search(form, '   ');
        await form.see('✕');
      },
      names: [
        { name: '.nav-search-clear', text: '✕' },
        { name: '.nav-category', count: CATEGORIES.length },
        { name: '.nav-card', count: SITES.length },
        { name: '.nav-empty', count: 0 },
      ],
    },
  ],
};
