import { useMemo, useState } from 'preact/hooks';
import { formatNumber } from '../../lib/format';
import { readEntry } from '../../lib/read';
import { useResult } from '../../lib/useResult';
import { useAnnouncement } from '../../styles/Announcer';
import { ChartNote } from '../../styles/ChartNote';
import { NotANumberMessage, NumberInput } from '../../styles/NumberInput';
import { OptionRow, type Option } from '../../styles/OptionRow';
import { ToolStyle } from '../../styles/ToolStyle';
import { unitConvertChartNote } from './chartNote';
import {
  conversionTableEntries,
  convertUnit,
  findUnitCategory,
  unitCategories,
  type UnitCategory,
  type UnitCategoryId,
  type UnitConversionInput,
  type UnitConversionResult,
} from './convert';
import css from './unit-convert.css?inline';

/** Where the form starts: a category (blood glucose by default) and a value to convert. */
export interface UnitConvertFormInput {
  category?: UnitCategoryId;
  value?: number;
}

export interface UnitConvertCalculatorProps {
  initialInput?: UnitConvertFormInput;
  /** Called with every newly computed result. */
  onResult?: (result: UnitConversionResult) => void;
}

interface FormState {
  category: UnitCategory;
  /** The value as typed. */
  text: string;
  /** The value field shows no number as typed. */
  unreadable: boolean;
  fromUnit: string;
  toUnit: string;
}

type Side = 'fromUnit' | 'toUnit';

const NO_RESULT = '—';
const VALUE_ID = 'unit-convert-value';
const VALUE_MESSAGE_ID = 'unit-convert-value-error';
const RESULT_UNIT_ID = 'unit-convert-result-unit';
const RESULT_LABEL_ID = 'unit-convert-result-label';
const TABLE_HEADINGS = ['类别', '从', '到', '换算公式'];

const CATEGORY_TABS: readonly Option<UnitCategoryId>[] = unitCategories.map(({ id, name }) => ({
  value: id,
  label: name,
}));

/** A category as it opens: its default units and the given text. */
function opened(category: UnitCategory, text = ''): FormState {
  return {
    category,
    text,
    unreadable: false,
    fromUnit: category.defaultFrom,
    toUnit: category.defaultTo,
  };
}

function initialState(given: UnitConvertFormInput = {}): FormState {
  const category = findUnitCategory(given.category ?? 'blood_glucose') ?? unitCategories[0];
  return opened(category, given.value === undefined ? '' : formatNumber(given.value));
}

/**
 * Takes `unit` on one side. Where the other side holds the same unit, it moves
 * to the category's first other unit, so two units never face themselves and
 * choosing the other side's unit swaps them.
 */
function choose(state: FormState, side: Side, unit: string): FormState {
  const other: Side = side === 'fromUnit' ? 'toUnit' : 'fromUnit';
  const next = { ...state, [side]: unit };
  const free = state.category.units.find((option) => option.value !== unit);
  if (state[other] === unit && free !== undefined) next[other] = free.value;
  return next;
}

export function UnitConvertCalculator({ initialInput, onResult }: UnitConvertCalculatorProps) {
  const [state, setState] = useState(() => initialState(initialInput));
  const [tableShown, setTableShown] = useState(false);
  const { category, text, unreadable, fromUnit, toUnit } = state;

  const value = readEntry(state);
  const input = useMemo<UnitConversionInput | undefined>(
    () => (value === undefined ? undefined : { category: category.id, value, fromUnit, toUnit }),
    [category, value, fromUnit, toUnit],
  );
  const result = useResult(input, convertUnit, onResult);
  useAnnouncement(result && `${formatNumber(result.outputValue)} ${result.outputUnit}`);

  const chooseUnit = (side: Side) => (unit: string) =>
    setState((current) => choose(current, side, unit));

  return (
    <div class="unit-convert-calculator">
      <ToolStyle css={css} />
      <OptionRow
        kind="button"
        class="category-tabs"
        optionClass="tab"
        label="换算类别"
        options={CATEGORY_TABS}
        value={category.id}
        reselectable
        onChange={(id) => setState(opened(findUnitCategory(id) ?? category))}
      />
      <div class="input-section">
        <div class="input-row">
          <div class="input-group">
            <label for={VALUE_ID}>数值</label>
            <div class="unit-field">
              <NumberInput
                id={VALUE_ID}
                inputMode="decimal"
                step="any"
                placeholder="请输入数值"
                text={text}
                unreadable={unreadable}
                onEntry={(entry) => setState((current) => ({ ...current, ...entry }))}
                aria-invalid={unreadable || undefined}
                aria-describedby={unreadable ? VALUE_MESSAGE_ID : undefined}
              />
              <UnitSelect
                category={category}
                unit={fromUnit}
                label="原单位"
                onChange={chooseUnit('fromUnit')}
              />
            </div>
            {unreadable && <NotANumberMessage id={VALUE_MESSAGE_ID} />}
          </div>
          <button
            type="button"
            class="swap-btn"
            title="交换单位"
            aria-label="交换单位"
            onClick={() =>
              setState((current) => ({
                ...current,
                fromUnit: current.toUnit,
                toUnit: current.fromUnit,
              }))
            }
          >
            ⇄
          </button>
          <div class="input-group">
            <label id={RESULT_LABEL_ID} for={RESULT_UNIT_ID}>
              结果
            </label>
            <div class="unit-field">
              <output
                class="result-display"
                for={VALUE_ID}
                aria-labelledby={RESULT_LABEL_ID}
                aria-live="off"
              >
                {result ? formatNumber(result.outputValue) : NO_RESULT}
              </output>
              <UnitSelect
                id={RESULT_UNIT_ID}
                category={category}
                unit={toUnit}
                label="目标单位"
                onChange={chooseUnit('toUnit')}
              />
            </div>
          </div>
        </div>
        {input && result && (
          <div class="unit-convert-note">
            <ChartNote note={unitConvertChartNote(input, result)} />
          </div>
        )}
      </div>
      <div class="table-section">
        <button
          type="button"
          class="table-toggle"
          aria-expanded={tableShown}
          onClick={() => setTableShown((shown) => !shown)}
        >
          {tableShown ? '隐藏' : '显示'}换算表
        </button>
        {tableShown && (
          <table class="conversion-table">
            <thead>
              <tr>
                {TABLE_HEADINGS.map((heading) => (
                  <th key={heading}>{heading}</th>
                ))}
              </tr>
            </thead>
            <tbody>
              {conversionTableEntries.map(({ category: name, conversions: [shown] }) => (
                <tr key={name}>
                  <td class="td-category">{name}</td>
                  <td>{shown.from}</td>
                  <td>{shown.to}</td>
                  <td>{shown.factor}</td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </div>
    </div>
  );
}

function UnitSelect({
  id,
  category,
  unit,
  label,
  onChange,
}: {
  id?: string;
  category: UnitCategory;
  unit: string;
  /** Its own name: the captions over the fields name the number and the result. */
  label: string;
  onChange: (unit: string) => void;
}) {
  return (
    <select
      id={id}
      class="unit-select"
      value={unit}
      aria-label={label}
      onChange={(event) => onChange(event.currentTarget.value)}
    >
      {category.units.map(({ value, label }) => (
        <option key={value} value={value}>
          {label}
        </option>
      ))}
    </select>
  );
}
