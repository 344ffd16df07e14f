import { fireEvent, screen } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { renderAppAt } from '../app.fixture';
import { UnitConvertScreen } from '../Routes';
import { conversionTabs, convertPair } from './UnitConvertPage';

beforeAll(async () => {
  await UnitConvertScreen.preload();
});

const pairOf = (tab: string) => conversionTabs.find((category) => category.pageName === tab)!;

describe('convertPair follows the unit conversion tool in both directions', () => {
  it.each<[string, number, string, string, number, string]>([
    ['血糖', 5.5, 'mmol/L', 'mg/dL', 99.1, 'mg/dL'],
    ['血糖', 100, 'mg/dL', 'mmol/L', 5.55, 'mmol/L'],
    ['肌酐', 100, 'μmol/L', 'mg/dL', 1.13, 'mg/dL'],
    ['肌酐', 1.2, 'mg/dL', 'μmol/L', 106.1, 'μmol/L'],
    ['BUN', 5, 'mmol/L', 'mg/dL', 14, 'mg/dL'],
    ['BUN', 14, 'mg/dL', 'mmol/L', 5, 'mmol/L'],
    ['胆固醇', 5.2, 'mmol/L', 'mg/dL', 201.08, 'mg/dL'],
    ['胆固醇', 200, 'mg/dL', 'mmol/L', 5.17, 'mmol/L'],
    ['体温', 37, 'C', 'F', 98.6, '℉'],
    ['体温', 100, 'F', 'C', 37.8, '℃'],
    ['血气(pO2/pCO2)', 40, 'mmHg', 'kPa', 5.32, 'kPa'],
    ['血气(pO2/pCO2)', 10, 'kPa', 'mmHg', 75.19, 'mmHg'],
  ])('%s: %d %s → %s gives %d', (tab, value, from, to, expected, unit) => {
    const held = convertPair(pairOf(tab), value, from, to);
    expect(held).toMatchObject({ value: expected, unit });
  });

  it.each<[string, string]>([
    ['血糖', '换算公式: mg/dL = mmol/L × 18.018'],
    ['肌酐', '换算公式: mg/dL = μmol/L ÷ 88.42'],
    ['BUN', '换算公式: mg/dL = mmol/L × 2.8'],
    ['胆固醇', '换算公式: mg/dL = mmol/L × 38.67'],
    ['体温', '换算公式: ℉ = ℃ × 1.8 + 32'],
    ['血气(pO2/pCO2)', '换算公式: kPa = mmHg × 0.133'],
  ])('the formula line of %s states the relation the conversion uses', (tab, formula) => {
    const [first, second] = pairOf(tab).units.map((unit) => unit.value);
    expect(convertPair(pairOf(tab), 1, first, second)?.formula).toBe(formula);
    expect(convertPair(pairOf(tab), 1, second, first)?.formula).toBe(formula);
  });

  it('keeps a value converted to its own unit, rounded to two places', () => {
    expect(convertPair(pairOf('肌酐'), 1.125, 'mg/dL', 'mg/dL')?.value).toBe(1.13);
  });

  it('converts nothing with a unit of another pair', () => {
    expect(convertPair(pairOf('体温'), 5, 'mmol/L', 'C')).toBeUndefined();
  });
});

const valueField = () => screen.getByPlaceholderText('输入数值');
const [fromList, toList] = [0, 1].map((index) => () => screen.getAllByRole('combobox')[index]);
const resultValue = () => document.querySelector('.unit-convert-page__value')?.textContent;
const formulaLine = () => document.querySelector('.unit-convert-page__formula')?.textContent;

describe('UnitConvertPage', () => {
  afterEach(() => vi.restoreAllMocks());

  it('opens on the first tab with nothing chosen and no result', () => {
    renderAppAt('/unit-convert');
    expect(screen.getByRole('heading', { name: '检验单位换算' })).toBeTruthy();
    expect(
      [...document.querySelectorAll('.unit-convert-page__tab')].map((tab) => tab.textContent),
    ).toEqual(['血糖', '肌酐', 'BUN', '胆固醇', '体温', '血气(pO2/pCO2)']);
    expect(screen.getByRole('button', { name: '血糖' }).className).toContain(
      'unit-convert-page__tab--active',
    );
    expect((fromList() as HTMLSelectElement).value).toBe('');
    expect(screen.getAllByRole('option', { name: '选择单位' })).toHaveLength(2);
    expect(resultValue()).toBeUndefined();
  });

  it('converts once value and both units are filled in, and the swap turns the direction', async () => {
    const user = userEvent.setup();
    renderAppAt('/unit-convert');
    await user.type(valueField(), '5.5');
    await user.selectOptions(fromList(), 'mmol/L');
    expect(resultValue()).toBeUndefined();
    await user.selectOptions(toList(), 'mg/dL');
    expect(resultValue()).toBe('99.1');
    expect(document.querySelector('.unit-convert-page__unit')?.textContent).toBe('mg/dL');
    expect(formulaLine()).toBe('换算公式: mg/dL = mmol/L × 18.018');

    await user.click(screen.getByRole('button', { name: '交换单位' }));
    expect((fromList() as HTMLSelectElement).value).toBe('mg/dL');
    expect(resultValue()).toBe('0.31');
  });

  it('keeps the last result when the value is emptied, and drops it on another tab', async () => {
    const user = userEvent.setup();
    renderAppAt('/unit-convert');
    await user.selectOptions(fromList(), 'mmol/L');
    await user.selectOptions(toList(), 'mg/dL');
    await user.type(valueField(), '5');
    expect(resultValue()).toBe('90.09');
    await user.clear(valueField());
    expect(resultValue()).toBe('90.09');

    await user.type(valueField(), '5');
    await user.click(screen.getByRole('button', { name: 'BUN' }));
    expect(resultValue()).toBeUndefined();
    expect((valueField() as HTMLInputElement).value).toBe('');
    expect((fromList() as HTMLSelectElement).value).toBe('mmol/L');
  });

  it('keeps the result while a unit of the former pair is still chosen', async () => {
    const user = userEvent.setup();
    renderAppAt('/unit-convert');
    await user.selectOptions(fromList(), 'mmol/L');
    await user.selectOptions(toList(), 'mg/dL');
    await user.click(screen.getByRole('button', { name: '体温' }));
    await user.type(valueField(), '37');
    expect(resultValue()).toBeUndefined();
    await user.selectOptions(fromList(), '℃');
    await user.selectOptions(toList(), '℉');
    expect(resultValue()).toBe('98.6');
  });

  it('offers the first four tools, each opened by a full page load', async () => {
    const assign = vi.fn();
    vi.spyOn(window, 'location', 'get').mockReturnValue({ ...window.location, assign });
    const { location } = renderAppAt('/unit-convert');
    const cards = [...document.querySelectorAll('.calculator-card')];
    expect(cards.map((card) => card.querySelector('.calculator-card__title')?.textContent)).toEqual(
      ['BMI计算器', 'CHA₂DS₂-VASc评分', 'SOFA评分', '医学缩略词速查'],
    );
    fireEvent.click(cards[3]);
    expect(assign).toHaveBeenCalledWith('/calc/abbrev');
    expect(location.history).toEqual(['/unit-convert']);
  });
});
