import { useState } from 'preact/hooks';
import { OptionRow, type Option } from '../../styles/OptionRow';
import { ToolStyle } from '../../styles/ToolStyle';
import css from './critical.css?inline';
import { criticalCategories } from './criticalValues';
import { filterCriticalValues, thresholdMarks, type CriticalFilter } from './lookup';

const FILTER_TABS: readonly Option<CriticalFilter>[] = [
  { value: 'all', label: '全部' },
  ...criticalCategories.map(({ id, label }) => ({ value: id, label })),
];

// Every row in the order of "全部"; a group keeps that order, so a tab only
// hides and shows rows instead of building them again.
const allItems = filterCriticalValues('all');

const WARNING = '⚠️ 发现危急值应立即复检，确认后及时通知临床，并记录通知时间及接获人';

/** The critical thresholds of the laboratory tests, one group at a time or all of them. */
export function CriticalValueLookup() {
  const [filter, setFilter] = useState<CriticalFilter>('all');
  const shown = new Set(filterCriticalValues(filter));

  return (
    <div class="critical-calculator">
      <ToolStyle css={css} />
      <OptionRow
        kind="button"
        class="category-tabs mobile-scroll"
        optionClass="tab-btn"
        label="检验分组"
        options={FILTER_TABS}
        value={filter}
        onChange={setFilter}
      />
      <p class="warning-note">{WARNING}</p>
      <ul class="critical-list">
        {allItems.map((item) => (
          <li key={item.name} class="critical-item" hidden={!shown.has(item)}>
            <span class="item-name">{item.name}</span>
            <span class="item-range">
              {thresholdMarks(item).map(({ side, text }) => (
                <span key={side} class={`range-${side}`}>
                  {text}
                </span>
              ))}
              <span class="unit">{item.unit}</span>
            </span>
          </li>
        ))}
      </ul>
    </div>
  );
}
