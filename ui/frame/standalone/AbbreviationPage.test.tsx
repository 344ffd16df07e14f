import { screen, waitFor } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { beforeAll, describe, expect, it } from 'vitest';
import { abbreviationTable, type AbbreviationEntry } from '../../tools/abbrev/abbreviations';
import { renderAppAt } from '../app.fixture';
import { AbbreviationScreen } from '../Routes';
import { filterAbbreviations, indexCharacters } from './abbreviationFilter';

beforeAll(async () => {
  await AbbreviationScreen.preload();
});

const row = (
  abbreviation: string,
  fullName: string,
  category: AbbreviationEntry['category'],
  description = '',
): AbbreviationEntry => ({ abbreviation, fullName, category, description });

// Stored order is deliberately not alphabetical, and one description holds a search word.
const fixture: readonly AbbreviationEntry[] = [
  row('WBC', 'White Blood Cell Count', 'lab', '白细胞计数'),
  row('bid', 'Twice a day', 'medication', '每日两次'),
  row('BP', 'Blood Pressure', 'nursing', '血压'),
  row('hyper-', 'above', 'prefix', '高于，过多'),
  row(' cirrhosis', 'liver scarring', 'diagnosis', '肝硬化'),
];
const abbreviations = (entries: readonly AbbreviationEntry[]) =>
  entries.map((entry) => entry.abbreviation);

describe('filterAbbreviations', () => {
  it.each<[string, string, 'all' | AbbreviationEntry['category'], string[]]>([
    ['everything in stored order', '', 'all', ['WBC', 'bid', 'BP', 'hyper-', ' cirrhosis']],
    ['one category', '', 'nursing', ['BP']],
    ['abbreviation or full name, case aside', 'blood', 'all', ['WBC', 'BP']],
    ['the description too', '两次', 'all', ['bid']],
    ['search within a category', 'blood', 'lab', ['WBC']],
    ['blanks only as no search', '   ', 'all', ['WBC', 'bid', 'BP', 'hyper-', ' cirrhosis']],
    ['the text as typed, blanks kept', ' cirr', 'all', [' cirrhosis']],
    ['a trailing blank that no row has', 'bp ', 'all', []],
  ])('keeps %s', (_, searchText, category, expected) => {
    expect(abbreviations(filterAbbreviations(searchText, category, fixture))).toEqual(expected);
  });

  it('lists the 41 prefix rows of the shared table', () => {
    expect(filterAbbreviations('', 'prefix')).toHaveLength(41);
    expect(filterAbbreviations('', 'all')).toEqual(abbreviationTable);
  });
});

describe('indexCharacters', () => {
  it('gives each first character once, upper-cased, in character code order', () => {
    expect(indexCharacters(fixture)).toEqual([' ', 'B', 'H', 'W']);
  });
});

function renderAbbreviations() {
  renderAppAt('/abbrev');
}

const items = () => [...document.querySelectorAll('.abbrev-page__item')];
const letters = () =>
  [...document.querySelectorAll('.abbrev-page__letter')].map((link) => link.textContent);

describe('AbbreviationPage', () => {
  it('shows the whole shared table with this screen’s category names', () => {
    renderAbbreviations();
    expect(screen.getByRole('heading', { name: '医学缩写速查' })).toBeTruthy();
    expect(
      [...document.querySelectorAll('.abbrev-page__cat')].map((button) => button.textContent),
    ).toEqual(['全部', '实验室检查', '药物', '诊断', '护理', '通用', '前缀', '后缀']);
    expect(screen.getByRole('button', { name: '全部' }).className).toContain(
      'abbrev-page__cat--active',
    );
    expect(items()).toHaveLength(abbreviationTable.length);
    const first = items()[0];
    expect(first.id).toBe('C');
    expect(first.querySelector('.abbrev-page__abbrev')?.textContent).toBe('CBC');
    expect(first.querySelector('.abbrev-page__badge')?.className).toBe(
      'abbrev-page__badge abbrev-page__badge--lab',
    );
    expect(first.querySelector('.abbrev-page__badge')?.textContent).toBe('实验室检查');
  });

  it('narrows by category and search, with the index following the rows left', async () => {
    const user = userEvent.setup();
    renderAbbreviations();
    await user.click(screen.getByRole('button', { name: '前缀' }));
    expect(items()).toHaveLength(41);
    expect(
      new Set(items().map((item) => item.querySelector('.abbrev-page__badge')?.textContent)),
    ).toEqual(new Set(['前缀']));

    await user.type(screen.getByPlaceholderText('搜索缩写或全称...'), 'hyper');
    // The list follows the search box a frame later.
    await waitFor(() =>
      expect(
        items().map((item) => item.querySelector('.abbrev-page__abbrev')?.textContent),
      ).toEqual(['hyper-']),
    );
    expect(letters()).toEqual(['H']);
    expect(document.querySelector('.abbrev-page__letter')?.getAttribute('href')).toBe('#H');
  });

  it('says so when nothing matches, without an index', async () => {
    const user = userEvent.setup();
    renderAbbreviations();
    await user.type(screen.getByPlaceholderText('搜索缩写或全称...'), 'zzzz');
    expect(await screen.findByText('未找到相关缩写')).toBeTruthy();
    expect(items()).toHaveLength(0);
    expect(letters()).toEqual([]);
  });
});
