import { describe, expect, it } from 'vitest';
import { resourceCategories, resourceSearchCodes } from './resources';

const items = resourceCategories.flatMap((category) => category.items);

describe('the resource directory', () => {
  it('holds the six categories in order with their item counts', () => {
    expect(resourceCategories.map(({ id, name, items }) => [id, name, items.length])).toEqual([
      ['doctor', '医生工具', 12],
      ['nurse', '护理工具', 8],
      ['research', '科研资源', 12],
      ['official', '官方机构', 9],
      ['recruit', '医护招聘', 8],
      ['media', '医学媒体', 6],
    ]);
  });

  it('keeps each category in its display order', () => {
    expect(resourceCategories.map((category) => category.items.map((item) => item.title))).toEqual([
      [
        '丁香园',
        '梅斯医学',
        'UpToDate',
        '医脉通指南',
        '丁香园用药助手',
        '药智网',
        '药智说明书库',
        '医脉通',
        '医学界',
        'StatPearls',
        '好大夫',
        '39健康网',
      ],
      [
        '中华护理学会',
        'Nursing Center',
        'Wounds Intl',
        'Medscape Nurses',
        'INS国际静疗学会',
        'WOCN',
        '国际护士协会',
        '知乎护理专栏',
      ],
      [
        'PubMed',
        'Cochrane',
        'ClinicalTrials',
        'OVID',
        'CNKI知网',
        '万方数据',
        'edX',
        'Coursera',
        'R语言',
        'SPSS',
        'Stata',
        'GraphPad',
      ],
      [
        '国家卫健委',
        '中国疾控中心',
        '中华医学会',
        '中国科技网',
        'WHO',
        'CDC',
        'AAFP',
        'ASN',
        'ATSDR',
      ],
      [
        '康强医疗招聘网',
        '医直聘',
        '医聘网',
        '前程无忧',
        '智联招聘',
        '猎聘',
        '医学工作网',
        '医研洞察',
      ],
      ['果壳网', '生命时报', '健康时报', '丁香医生', 'NEJM', 'The Lancet'],
    ]);
  });

  it('gives every site except edX, WHO, CDC, ASN and 猎聘 a search code', () => {
    const withoutCode = items.filter((item) => !resourceSearchCodes.has(item.title));
    expect(withoutCode.map((item) => item.title)).toEqual(['edX', 'WHO', 'CDC', 'ASN', '猎聘']);
    expect(resourceSearchCodes.size).toBe(items.length - withoutCode.length);
  });

  it.each(items.map((item) => [item.title, item.url]))(
    '%s has an absolute web address (%s)',
    (_title, url) => {
      const address = new URL(url);
      expect(['https:', 'http:']).toContain(address.protocol);
      expect(address.hostname).toMatch(/^([a-z0-9-]+\.)+[a-z]{2,}$/);
    },
  );

  it('describes each Chinese official body by the host of its own address', () => {
    const bodies = resourceCategories
      .find((category) => category.id === 'official')!
      .items.slice(0, 4);
    for (const body of bodies) {
      expect(body.description).toBe(new URL(body.url).hostname);
    }
  });
});
