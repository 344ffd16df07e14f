import { useState } from 'preact/hooks';
import { useRowsToDraw } from '../../lib/memo';
import { ToolStyle } from '../../styles/ToolStyle';
import { compatibilityLabels, drugSolventTable, type Compatibility } from './drugs';
import { filterDrugs } from './search';
import css from './solvent.css?inline';

const LEGEND_ORDER: readonly Compatibility[] = ['ok', 'caution', 'avoid'];

/** More drugs than the window shows at once, drawn in the screen's first frame. */
const FIRST_SCREEN_DRUGS = 10;

/** Filters the drug table by name; the search starts empty each time the screen opens. */
export function DrugSolventLookup() {
  const [searchText, setSearchText] = useState('');
  const matches = new Set(filterDrugs(drugSolventTable, searchText));
  const rowsToDraw = useRowsToDraw(drugSolventTable.length, FIRST_SCREEN_DRUGS);

  return (
    <div class="solvent-calculator">
      <ToolStyle css={css} />
      <div class="search-box">
        <input
          type="text"
          value={searchText}
          placeholder="搜索药物名称..."
          onInput={(event) => setSearchText(event.currentTarget.value)}
        />
      </div>
      <div class="legend">
        {LEGEND_ORDER.map((rating) => (
          <span key={rating} class={`legend-item ${rating}`}>
            {compatibilityLabels[rating].legend}
          </span>
        ))}
      </div>
      <div class="drug-list">
        {/* Every card stays drawn in table order, the order of the matches too,
            and a search hides the others: typing builds no card again. */}
        {drugSolventTable.slice(0, rowsToDraw).map((entry) => (
          <div
            key={entry.drug}
            class={`drug-item ${entry.compatibility}`}
            hidden={!matches.has(entry)}
          >
            <div class="drug-header">
              <span class="drug-name">{entry.drug}</span>
              <span class="compat-badge">{compatibilityLabels[entry.compatibility].badge}</span>
            </div>
            {/* A ready-to-use infusion lists no solvent; its note says so. */}
            {entry.solvents.length > 0 && (
              <div class="drug-solvents">
                {entry.solvents.map((solvent) => (
                  <span key={solvent} class="solvent-tag">
                    {solvent}
                  </span>
                ))}
              </div>
            )}
            {entry.note !== undefined && <div class="drug-note">💡 {entry.note}</div>}
          </div>
        ))}
      </div>
      {matches.size === 0 && <div class="no-result">未找到相关药物</div>}
    </div>
  );
}
