import { useState } from 'preact/hooks';
import { formatNumber } from '../../lib/format';
import type { NumberEntry } from '../../lib/numberEntry';
import { readEntry } from '../../lib/read';
import { roundTo } from '../../lib/round';
import { useRovingFocus } from '../../lib/useRovingFocus';
import {
  convertUnit,
  unitCategories,
  unitLabel,
  type UnitCategory,
} from '../../tools/unit-convert/shared';
import { NotANumberMessage, NumberInput } from '../../styles/NumberInput';
import { CalculatorCard } from '../home/CalculatorCard';
import { relatedTools, openToolByPageLoad } from './related';
import { StandaloneHeader } from './StandaloneHeader';
import './standalone.css';

/** The categories this screen has a tab for, in the tool's order. */
export const conversionTabs = unitCategories.filter(
  (category): category is UnitCategory & { pageName: string } => category.pageName !== undefined,
);

export interface HeldConversion {
  readonly value: number;
  readonly unit: string;
  readonly formula: string;
}

/**
 * Converts through the unit conversion tool's own rules, so both screens give
 * the same numbers. A unit converted to itself keeps its value. Undefined when
 * a unit is missing or not one of the category's.
 */
export function convertPair(
  category: UnitCategory,
  value: number,
  fromUnit: string,
  toUnit: string,
): HeldConversion | undefined {
  const codes = category.units.map((unit) => unit.value);
  if (!codes.includes(fromUnit) || !codes.includes(toUnit)) return undefined;
  const converted =
    fromUnit === toUnit
      ? roundTo(value, 2)
      : convertUnit({ category: category.id, value, fromUnit, toUnit }).outputValue;
  return {
    value: converted,
    unit: unitLabel(category, toUnit),
    formula: `换算公式: ${category.formula}`,
  };
}

const VALUE_MESSAGE_ID = 'unit-convert-page-value-error';

export function UnitConvertPage() {
  const [tabIndex, setTabIndex] = useState(0);
  const [valueEntry, setValueEntry] = useState<NumberEntry>({ text: '', unreadable: false });
  const [fromUnit, setFromUnit] = useState('');
  const [toUnit, setToUnit] = useState('');
  const [held, setHeld] = useState<HeldConversion | undefined>(undefined);
  const category = conversionTabs[tabIndex];

  // An unreadable value or a foreign unit leaves the earlier result on show.
  const recompute = (entry: NumberEntry, from: string, to: string) => {
    const value = readEntry(entry);
    if (value === undefined || from === '' || to === '') return;
    const converted = convertPair(category, value, from, to);
    if (converted !== undefined) setHeld(converted);
  };

  const tabRoving = useRovingFocus(tabIndex);
  const chooseTab = (index: number) => {
    setTabIndex(index);
    setValueEntry({ text: '', unreadable: false });
    setHeld(undefined);
  };
  const changeValue = (entry: NumberEntry) => {
    setValueEntry(entry);
    recompute(entry, fromUnit, toUnit);
  };
  const changeUnits = (from: string, to: string) => {
    setFromUnit(from);
    setToUnit(to);
    recompute(valueEntry, from, to);
  };

  const unitSelect = (label: string, unit: string, onChange: (unit: string) => void) => (
    <label class="unit-convert-page__field">
      <span>{label}</span>
      <select
        class="unit-convert-page__input"
        value={unit}
        onChange={(event) => onChange(event.currentTarget.value)}
      >
        <option value="">选择单位</option>
        {category.units.map((option) => (
          <option key={option.value} value={option.value}>
            {option.label}
          </option>
        ))}
      </select>
    </label>
  );

  return (
    <main class="unit-convert-page standalone-page">
      <StandaloneHeader title="检验单位换算" />

      <div class="unit-convert-page__tabs" {...tabRoving.group}>
        {conversionTabs.map(({ id, pageName }, index) => (
          <button
            key={id}
            type="button"
            {...tabRoving.item(index)}
            class={`unit-convert-page__tab${index === tabIndex ? ' unit-convert-page__tab--active' : ''}`}
            aria-pressed={index === tabIndex}
            onClick={() => chooseTab(index)}
          >
            {pageName}
          </button>
        ))}
      </div>

      <div class="unit-convert-page__form">
        <label class="unit-convert-page__field">
          <span>数值</span>
          <NumberInput
            class="unit-convert-page__input"
            placeholder="输入数值"
            {...valueEntry}
            onEntry={changeValue}
            aria-invalid={valueEntry.unreadable || undefined}
            aria-describedby={valueEntry.unreadable ? VALUE_MESSAGE_ID : undefined}
          />
          {/* Read as the field's description, not as part of its name. */}
          {valueEntry.unreadable && (
            <span aria-hidden="true">
              <NotANumberMessage id={VALUE_MESSAGE_ID} />
            </span>
          )}
        </label>
        {unitSelect('从', fromUnit, (unit) => changeUnits(unit, toUnit))}
        <span
          class="unit-convert-page__swap"
          role="button"
          tabIndex={0}
          aria-label="交换单位"
          onClick={() => changeUnits(toUnit, fromUnit)}
          onKeyDown={(event) => {
            if (event.key === 'Enter' || event.key === ' ') {
              event.preventDefault();
              changeUnits(toUnit, fromUnit);
            }
          }}
        >
          ⇄
        </span>
        {unitSelect('到', toUnit, (unit) => changeUnits(fromUnit, unit))}
      </div>

      {held !== undefined && (
        <div class="unit-convert-page__result">
          <div>
            <span class="unit-convert-page__value">{formatNumber(held.value)}</span>{' '}
            <span class="unit-convert-page__unit">{held.unit}</span>
          </div>
          <div class="unit-convert-page__formula">{held.formula}</div>
        </div>
      )}

      <section class="standalone-page__related">
        <h2 class="standalone-page__related-title">相关计算器</h2>
        <div class="standalone-page__related-grid">
          {relatedTools.map((entry) => (
            <CalculatorCard
              key={entry.meta.id}
              entry={entry}
              onChoose={() => openToolByPageLoad(entry.meta.id)}
            />
          ))}
        </div>
      </section>
    </main>
  );
}
