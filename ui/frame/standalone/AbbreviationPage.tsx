import { useState } from 'preact/hooks';
import type { AbbreviationCategoryFilter } from '../../tools/abbrev/abbreviations';
import { SearchBar } from '../home/SearchBar';
import {
  abbreviationPageCategories,
  anchorOf,
  categoryName,
  filterAbbreviations,
  indexCharacters,
} from './abbreviationFilter';
import './standalone.css';

export function AbbreviationPage() {
  const [searchText, setSearchText] = useState('');
  const [category, setCategory] = useState<AbbreviationCategoryFilter>('all');
  const entries = filterAbbreviations(searchText, category);

  return (
    <div class="abbrev-page standalone-page">
      <header class="standalone-page__header">
        <button type="button" class="standalone-page__back" onClick={() => history.back()}>
          ← 返回
        </button>
        <h1 class="standalone-page__title">医学缩写速查</h1>
      </header>

      <SearchBar value={searchText} onChange={setSearchText} placeholder="搜索缩写或全称..." />

      <div class="abbrev-page__cats">
        {abbreviationPageCategories.map(({ id, name }) => (
          <button
            key={id}
            type="button"
            class={`abbrev-page__cat${id === category ? ' abbrev-page__cat--active' : ''}`}
            onClick={() => setCategory(id)}
          >
            {name}
          </button>
        ))}
      </div>

      {entries.length > 0 && (
        <nav class="abbrev-page__index">
          {indexCharacters(entries).map((character) => (
            <a key={character} class="abbrev-page__letter" href={`#${character}`}>
              {character}
            </a>
          ))}
        </nav>
      )}

      <div class="abbrev-page__list">
        {entries.length === 0 ? (
          <p class="abbrev-page__empty">未找到相关缩写</p>
        ) : (
          entries.map((entry, index) => (
            // Rows may repeat an abbreviation, so the position keeps the keys apart.
            <div key={index} id={anchorOf(entry)} class="abbrev-page__item">
              <div class="abbrev-page__line">
                <span class="abbrev-page__abbrev">{entry.abbreviation}</span>
                <span class="abbrev-page__fullname">{entry.fullName}</span>
              </div>
              <span class={`abbrev-page__badge abbrev-page__badge--${entry.category}`}>
                {categoryName(entry.category)}
              </span>
              <p class="abbrev-page__desc">{entry.description}</p>
            </div>
          ))
        )}
      </div>
    </div>
  );
}
