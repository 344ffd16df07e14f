import type { ComponentChildren } from 'preact';
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { memo, useDeferredValue, useRowsToDraw, useStableHandler } from '../../lib/memo';
import { pageStorage } from '../../lib/storage';
import { useRovingFocus } from '../../lib/useRovingFocus';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  abbreviationCategories,
  abbreviationTable,
  type AbbreviationCategoryFilter,
  type AbbreviationEntry,
} from './abbreviations';
import css from './abbrev.css?inline';
import { errorProneNoteOf } from './errorProne';
import { ErrorProneBadge, ErrorProneLines } from './ErrorProneWarning';
import {
  abbreviationIndexLetters,
  applyView,
  groupByInitial,
  loadBookmarks,
  restoreBookmarks,
  saveBookmarks,
  searchAbbreviations,
  summaryText,
  toggleBookmark,
} from './lookup';

/** The counts behind the summary line. */
export interface AbbreviationSummary {
  total: number;
  filtered: number;
  bookmarked: number;
}

export interface AbbreviationLookupProps {
  /** Called after every display in which the search result or the bookmark count changed. */
  onCalculate?: (summary: AbbreviationSummary) => void;
}

const ALL_COLOR = '#3b82f6';

/** How long "撤销" is offered after "清除全部". */
export const UNDO_CLEAR_MS = 10_000;

const categoryById = new Map(abbreviationCategories.map((category) => [category.id, category]));

// A card's key is its row of the table, unique where an abbreviation has two rows.
const rowOf = new Map(abbreviationTable.map((entry, row) => [entry, row]));

/** A 24-unit line icon drawn in the text colour; screen readers skip it. */
function LineIcon({
  className,
  size,
  filled = false,
  children,
}: {
  className?: string;
  /** Pixels; a class of the tool's own may size it instead. */
  size?: number;
  filled?: boolean;
  children: ComponentChildren;
}) {
  return (
    <svg
      class={className}
      viewBox="0 0 24 24"
      width={size}
      height={size}
      fill={filled ? 'currentColor' : 'none'}
      stroke="currentColor"
      stroke-width="2"
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
    >
      {children}
    </svg>
  );
}

const SearchIcon = ({ className }: { className: string }) => (
  <LineIcon className={className}>
    <circle cx="11" cy="11" r="8" />
    <line x1="21" y1="21" x2="16.65" y2="16.65" />
  </LineIcon>
);

const BookmarkIcon = ({ filled }: { filled: boolean }) => (
  <LineIcon size={16} filled={filled}>
    <path d="M19 21l-7-5-7 5V5a2 2 0 0 1 2-2h10a2 2 0 0 1 2 2z" />
  </LineIcon>
);

const BinIcon = () => (
  <LineIcon size={16}>
    <polyline points="3 6 5 6 21 6" />
    <path d="M19 6l-1 14a2 2 0 0 1-2 2H8a2 2 0 0 1-2-2L5 6" />
    <path d="M10 11v6M14 11v6M9 6V4a1 1 0 0 1 1-1h4a1 1 0 0 1 1 1v2" />
  </LineIcon>
);

const WarningIcon = () => (
  <LineIcon size={16}>
    <path d="M10.3 3.9L1.8 18a2 2 0 0 0 1.7 3h17a2 2 0 0 0 1.7-3L13.7 3.9a2 2 0 0 0-3.4 0z" />
    <line x1="12" y1="9" x2="12" y2="13" />
    <line x1="12" y1="17" x2="12.01" y2="17" />
  </LineIcon>
);

const CrossIcon = () => (
  <LineIcon size={16}>
    <line x1="18" y1="6" x2="6" y2="18" />
    <line x1="6" y1="6" x2="18" y2="18" />
  </LineIcon>
);

interface EntryCardProps {
  entry: AbbreviationEntry;
  bookmarked: boolean;
  shown: boolean;
  onToggle: (abbreviation: string) => void;
}

// Memoised: a keystroke in the search box redraws only the cards it shows or hides.
const EntryCard = memo(function EntryCard({ entry, bookmarked, shown, onToggle }: EntryCardProps) {
  const category = categoryById.get(entry.category);
  const warning = errorProneNoteOf(entry.abbreviation);
  const tooltip = bookmarked ? '取消收藏' : '添加收藏';
  return (
    <div class="abbrev-item" hidden={!shown}>
      <div class="abbrev-main">
        <span class="abbrev-abbr">{entry.abbreviation}</span>
        <span class="abbrev-category" style={{ '--category-color': category?.color ?? undefined }}>
          {category?.label}
        </span>
        {warning && <ErrorProneBadge />}
      </div>
      <div class="abbrev-fullname">{entry.fullName}</div>
      <div class="abbrev-desc">{entry.description}</div>
      {warning && <ErrorProneLines note={warning} />}
      <button
        type="button"
        class={bookmarked ? 'bookmark-btn active' : 'bookmark-btn'}
        title={tooltip}
        aria-label={tooltip}
        aria-pressed={bookmarked}
        onClick={() => onToggle(entry.abbreviation)}
      >
        <BookmarkIcon filled={bookmarked} />
      </button>
    </div>
  );
});

// Every row in list order, grouped by initial, with the place of each group's
// first row. Filtering keeps this order, so the list is drawn once and a search
// only hides and shows its cards: no card is built or thrown away while typing.
const allGroups = groupByInitial(
  searchAbbreviations({ searchTerm: '', category: 'all' }).entries,
).map((group, index, groups) => ({
  ...group,
  firstRow: groups.slice(0, index).reduce((rows, before) => rows + before.entries.length, 0),
}));

/** More cards than the window shows at once, drawn in the screen's first frame. */
const FIRST_SCREEN_CARDS = 12;

interface EntryListProps {
  shown: AbbreviationEntry[];
  bookmarks: ReadonlySet<string>;
  onToggle: (abbreviation: string) => void;
}

// Memoised: a keystroke redraws the search box in its own frame, and the list
// only once the list's entries have changed.
const EntryList = memo(function EntryList({ shown, bookmarks, onToggle }: EntryListProps) {
  const shownEntries = new Set(shown);
  const rowsToDraw = useRowsToDraw(abbreviationTable.length, FIRST_SCREEN_CARDS);
  return (
    <div class="abbrev-list">
      {shown.length === 0 && (
        <div class="empty-state">
          <SearchIcon className="empty-icon" />
          <p>未找到匹配的缩略词</p>
          <p>尝试调整搜索词或筛选条件</p>
        </div>
      )}
      {allGroups
        .filter((group) => group.firstRow < rowsToDraw)
        .map((group) => (
          <div
            key={group.key}
            class="letter-group"
            hidden={!group.entries.some((entry) => shownEntries.has(entry))}
          >
            <div class="letter-header" id={`letter-${group.key}`}>
              {group.key}
            </div>
            {group.entries.slice(0, rowsToDraw - group.firstRow).map((entry) => (
              <EntryCard
                key={rowOf.get(entry)}
                entry={entry}
                bookmarked={bookmarks.has(entry.abbreviation)}
                shown={shownEntries.has(entry)}
                onToggle={onToggle}
              />
            ))}
          </div>
        ))}
    </div>
  );
});

export function AbbreviationLookup({ onCalculate }: AbbreviationLookupProps) {
  const [searchTerm, setSearchTerm] = useState('');
  const listedTerm = useDeferredValue(searchTerm);
  const [category, setCategory] = useState<AbbreviationCategoryFilter>('all');
  const [errorProneOnly, setErrorProneOnly] = useState(false);
  const [bookmarks, setBookmarks] = useState<string[]>(() => loadBookmarks(pageStorage));
  const [bookmarksOnly, setBookmarksOnly] = useState(false);
  const [letter, setLetter] = useState<string | null>(null);
  const indexLetters = useMemo(() => abbreviationIndexLetters(), []);

  const result = useMemo(
    () => searchAbbreviations({ searchTerm: listedTerm, category, errorProneOnly }),
    [listedTerm, category, errorProneOnly],
  );
  const bookmarkSet = useMemo(() => new Set(bookmarks), [bookmarks]);
  const view = useMemo(
    () => ({ bookmarksOnly, bookmarks: bookmarkSet, letter }),
    [bookmarksOnly, bookmarkSet, letter],
  );
  const shown = useMemo(() => applyView(result.entries, view), [result, view]);

  useEffect(() => {
    onCalculate?.({
      total: result.totalCount,
      filtered: result.filteredCount,
      bookmarked: bookmarks.length,
    });
  }, [result, bookmarks.length]);

  const changeBookmarks = (next: string[]) => {
    setBookmarks(next);
    saveBookmarks(pageStorage, next);
  };
  const toggleCard = useStableHandler((abbreviation: string) =>
    changeBookmarks(toggleBookmark(bookmarks, abbreviation)),
  );

  // "清除全部" takes every bookmark at one press; for a while they can come back.
  const [cleared, setCleared] = useState<readonly string[] | null>(null);
  const bookmarksButton = useRef<HTMLButtonElement>(null);
  const clearButton = useRef<HTMLButtonElement>(null);
  const undoButton = useRef<HTMLButtonElement>(null);
  const refocusClear = useRef(false);
  const clearAll = () => {
    // Bookmarks cleared earlier and not yet restored stay restorable.
    setCleared(restoreBookmarks(bookmarks, cleared ?? []));
    changeBookmarks([]);
  };
  const undoClear = () => {
    if (!cleared) return;
    changeBookmarks(restoreBookmarks(bookmarks, cleared));
    setCleared(null);
    refocusClear.current = true;
  };
  useEffect(() => {
    if (!cleared) return;
    // The pressed button is gone; the keyboard goes on from its undo.
    undoButton.current?.focus();
    const timer = setTimeout(() => {
      if (document.activeElement === undoButton.current) bookmarksButton.current?.focus();
      setCleared(null);
    }, UNDO_CLEAR_MS);
    return () => clearTimeout(timer);
  }, [cleared]);
  useEffect(() => {
    if (!refocusClear.current) return;
    refocusClear.current = false;
    clearButton.current?.focus();
  });

  return (
    <div class="abbrev-lookup">
      <ToolStyle css={css} />
      <div class="abbrev-search-section">
        <div class="search-input-wrapper">
          <SearchIcon className="search-icon" />
          <input
            type="text"
            class="search-input"
            autoComplete="off"
            placeholder="搜索缩略词或全称..."
            value={searchTerm}
            onInput={(event) => setSearchTerm(event.currentTarget.value)}
          />
          {searchTerm !== '' && (
            <button
              type="button"
              class="clear-btn"
              aria-label="清除搜索"
              onClick={() => setSearchTerm('')}
            >
              <CrossIcon />
            </button>
          )}
        </div>
        <CategoryFilter category={category} onChoose={setCategory} />
        <div class="quick-actions">
          <button
            ref={bookmarksButton}
            type="button"
            class={bookmarksOnly ? 'action-btn active' : 'action-btn'}
            aria-pressed={bookmarksOnly}
            onClick={() => setBookmarksOnly(!bookmarksOnly)}
          >
            <BookmarkIcon filled={bookmarksOnly} />
            我的收藏
          </button>
          {bookmarks.length > 0 && (
            <button ref={clearButton} type="button" class="action-btn" onClick={clearAll}>
              <BinIcon />
              清除全部
            </button>
          )}
          <button
            type="button"
            class={
              errorProneOnly
                ? 'action-btn error-prone-toggle active'
                : 'action-btn error-prone-toggle'
            }
            aria-pressed={errorProneOnly}
            onClick={() => setErrorProneOnly(!errorProneOnly)}
          >
            <WarningIcon />
            只看易错缩写
          </button>
        </div>
        {/* In the page from the start, so that what appears in it is read out. */}
        <div class="bookmark-toast" role="status">
          {cleared && (
            <>
              <span class="bookmark-toast__text">{`已清除${cleared.length}个收藏`}</span>
              <button
                ref={undoButton}
                type="button"
                class="bookmark-toast__undo"
                onClick={undoClear}
              >
                撤销
              </button>
            </>
          )}
        </div>
      </div>

      <LetterIndex letters={indexLetters} letter={letter} onChoose={setLetter} />

      <div class="results-summary">{summaryText(result, view, shown.length)}</div>

      <EntryList shown={shown} bookmarks={bookmarkSet} onToggle={toggleCard} />
    </div>
  );
}

// The filter rows hold their own focus state, so moving along them draws only them.
function CategoryFilter({
  category,
  onChoose,
}: {
  category: AbbreviationCategoryFilter;
  onChoose: (category: AbbreviationCategoryFilter) => void;
}) {
  const roving = useRovingFocus(abbreviationCategories.findIndex(({ id }) => id === category));
  return (
    <div class="category-filter" {...roving.group}>
      {abbreviationCategories.map(({ id, label, color }, index) => (
        <button
          key={id}
          type="button"
          {...roving.item(index)}
          class={id === category ? 'category-btn active' : 'category-btn'}
          aria-pressed={id === category}
          style={{ '--category-color': color ?? ALL_COLOR }}
          onClick={() => onChoose(id)}
        >
          {label}
        </button>
      ))}
    </div>
  );
}

function LetterIndex({
  letters,
  letter,
  onChoose,
}: {
  letters: readonly string[];
  letter: string | null;
  onChoose: (letter: string | null) => void;
}) {
  const roving = useRovingFocus(letter === null ? 0 : letters.indexOf(letter) + 1);
  return (
    <div class="alphabet-index" {...roving.group}>
      <button
        type="button"
        {...roving.item(0)}
        class={letter === null ? 'letter-btn active' : 'letter-btn'}
        aria-pressed={letter === null}
        onClick={() => onChoose(null)}
      >
        全
      </button>
      {letters.map((indexLetter, index) => (
        <button
          key={indexLetter}
          type="button"
          {...roving.item(index + 1)}
          class={indexLetter === letter ? 'letter-btn active' : 'letter-btn'}
          aria-pressed={indexLetter === letter}
          onClick={() => onChoose(indexLetter === letter ? null : indexLetter)}
        >
          {indexLetter}
        </button>
      ))}
    </div>
  );
}
