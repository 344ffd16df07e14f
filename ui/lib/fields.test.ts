import { describe, expect, it } from 'vitest';
import {
  CREATININE_IN_MICROMOL,
  initialTexts,
  inOtherUnit,
  NOT_A_NUMBER_MESSAGE,
  numberFields,
  rangeBetween,
  readField,
  readFields,
  spinnerBounds,
  unitOffer,
  unitRule,
  UNUSUAL_VALUE_WARNING,
  unusualValueWarning,
  type FieldDescription,
} from './fields';

const GCS: FieldDescription = {
  label: 'GCS',
  whole: true,
  range: { atLeast: 3, atMost: 15, check: 'withholding', message: 'GCS 需在 3-15 分' },
};
const FIO2: FieldDescription = {
  label: 'FiO₂',
  range: { above: 0, atMost: 1, check: 'advisory', message: 'FiO₂ 需在 0-1 之间' },
};
const SILENT: FieldDescription = { label: '年龄', range: { atLeast: 0, check: 'withholding' } };

describe('readField', () => {
  it.each<[string, FieldDescription, string, number | undefined, string | undefined, boolean]>([
    ['empty is not entered and silent', GCS, '', undefined, undefined, false],
    ['a whole reading drops the fraction before the check', GCS, '15.9', 15, undefined, false],
    ['the fraction dropped can still lie outside', GCS, '2.9', 2, 'GCS 需在 3-15 分', true],
    ['both bounds are accepted', GCS, '3', 3, undefined, false],
    [
      'text with no number shows the message but withholds nothing',
      GCS,
      'abc',
      undefined,
      'GCS 需在 3-15 分',
      false,
    ],
    // The field would show no number: only the range's message is left to show.
    ['a leading number alone is no number', FIO2, '0.5abc', undefined, 'FiO₂ 需在 0-1 之间', false],
    ['nor one with a comma', FIO2, '0,5', undefined, 'FiO₂ 需在 0-1 之间', false],
    ['an exclusive bound refuses the bound itself', FIO2, '0', 0, 'FiO₂ 需在 0-1 之间', false],
    ['an advisory range never withholds', FIO2, '21', 21, 'FiO₂ 需在 0-1 之间', false],
    ['a range without a message withholds silently', SILENT, '-1', -1, undefined, true],
    ['no range takes any number', { label: '尿量' }, '-5', -5, undefined, false],
    [
      'an overflowing number is not entered',
      { label: '身高' },
      '1e999',
      undefined,
      undefined,
      false,
    ],
  ])('%s', (_case, field, text, value, message, withheld) => {
    expect(readField(field, text)).toEqual({ value, message, warning: undefined, withheld });
  });
});

describe('a field that shows no number as typed', () => {
  const CREATININE: FieldDescription = {
    label: '肌酐 (mg/dL)',
    range: { atLeast: 0, atMost: 30, check: 'advisory', message: '肌酐需在 0-30 mg/dL' },
    usual: { atLeast: 0.2, atMost: 20 },
    otherUnit: CREATININE_IN_MICROMOL,
  };

  // What each engine reports of "1,5": WebKitGTK no value, Chromium what it kept.
  it.each<[string, FieldDescription, string]>([
    ['a value WebKitGTK cannot read', GCS, ''],
    ['what Chromium kept of it', FIO2, '15'],
    ['a number that would be offered in another unit', CREATININE, '98'],
    ['a field without a range', { label: '尿量' }, '15'],
  ])(
    '%s shows the one message and nothing else, and withholds the result',
    (_case, field, text) => {
      expect(readField(field, text, true)).toEqual({
        value: undefined,
        message: '请输入数字（小数点请用“.”）',
        warning: undefined,
        withheld: true,
        offer: undefined,
      });
    },
  );

  it('withholds the input even where the field is optional', () => {
    const fields = numberFields({ gcs: GCS, urine: { label: '尿量', optional: true } });
    const texts = { gcs: '15', urine: '15' };
    expect(readFields(fields, texts).input).toEqual({ gcs: 15, urine: 15 });
    expect(readFields(fields, texts, { urine: true })).toMatchObject({
      values: { gcs: 15, urine: undefined },
      messages: { gcs: undefined, urine: NOT_A_NUMBER_MESSAGE },
      input: undefined,
    });
    expect(readFields(fields, texts, { urine: false }).input).toEqual({ gcs: 15, urine: 15 });
  });
});

describe('the unit warning', () => {
  // A creatinine field in mg/dL, with an advisory range of its own.
  const CREATININE: FieldDescription = {
    label: '肌酐 (mg/dL)',
    range: { atLeast: 0, atMost: 30, check: 'advisory', message: '肌酐需在 0-30 mg/dL' },
    usual: { atLeast: 0.2, atMost: 20 },
  };

  it.each<[string, string, string | undefined, string | undefined]>([
    ['a usual value', '1.1', undefined, undefined],
    ['both usual bounds are usual', '20', undefined, undefined],
    ['a value in μmol/L within the range', '25', undefined, UNUSUAL_VALUE_WARNING],
    ['below the usual range', '0.1', undefined, UNUSUAL_VALUE_WARNING],
    // One message at a time: the range's own, red, comes first.
    ['outside the range as well', '90', '肌酐需在 0-30 mg/dL', undefined],
    ['not entered', '', undefined, undefined],
    ['unreadable', 'abc', '肌酐需在 0-30 mg/dL', undefined],
  ])('%s (%j): message %j, warning %j', (_case, text, message, warning) => {
    const reading = readField(CREATININE, text);
    expect([reading.message, reading.warning]).toEqual([message, warning]);
    // It asks to check; it never withholds the result.
    expect(reading.withheld).toBe(false);
  });

  it('reads "数值超出常见范围，请确认单位"', () => {
    expect(UNUSUAL_VALUE_WARNING).toBe('数值超出常见范围，请确认单位');
    expect(unusualValueWarning({ atLeast: 20 }, 0.9)).toBe(UNUSUAL_VALUE_WARNING);
    expect(unusualValueWarning({ atLeast: 20 }, 90)).toBeUndefined();
    expect(unusualValueWarning(undefined, 0.9)).toBeUndefined();
    expect(unusualValueWarning({ atLeast: 20 }, undefined)).toBeUndefined();
  });
});

describe('the offer of a value in another unit', () => {
  const BILIRUBIN: FieldDescription = {
    label: '胆红素 (mg/dL)',
    step: 0.1,
    range: { atLeast: 0, atMost: 30, check: 'advisory', message: '胆红素需在 0-30 mg/dL' },
    usual: { atMost: 12 },
    otherUnit: {
      name: 'μmol/L',
      fieldUnit: 'mg/dL',
      perFieldUnit: 17.1,
      usual: { atLeast: 2, atMost: 850 },
      decimals: 1,
    },
  };
  const SOFA_CREATININE: FieldDescription = {
    label: '肌酐 (mg/dL)',
    step: 0.1,
    range: { atLeast: 0, atMost: 30, check: 'advisory', message: '肌酐需在 0-30 mg/dL' },
    usual: { atLeast: 0.2, atMost: 20 },
    otherUnit: CREATININE_IN_MICROMOL,
  };
  // No usual range: only the accepted one, which withholds, tells the value is implausible.
  const APACHE_CREATININE: FieldDescription = {
    label: '肌酐 (mg/dL) *',
    step: 0.1,
    range: { atLeast: 0.1, atMost: 15, check: 'withholding', message: '肌酐需在0.1-15mg/dL之间' },
    otherUnit: CREATININE_IN_MICROMOL,
  };
  const HAEMATOCRIT: FieldDescription = {
    label: '红细胞压积 (%) *',
    step: 1,
    range: { atLeast: 5, atMost: 80, check: 'withholding', message: '红细胞压积需在5-80%之间' },
    otherUnit: {
      name: 'L/L',
      fieldUnit: '%',
      perFieldUnit: 0.01,
      usual: { atLeast: 0.1, atMost: 0.7 },
      decimals: 2,
    },
  };

  const FIELDS = {
    bilirubin: BILIRUBIN,
    'SOFA creatinine': SOFA_CREATININE,
    'APACHE II creatinine': APACHE_CREATININE,
    haematocrit: HAEMATOCRIT,
  };

  it.each<[keyof typeof FIELDS, string, string, number | undefined]>([
    // A normal bilirubin from a report in μmol/L would score as severe jaundice.
    ['bilirubin', 'μmol/L', '15', 0.9],
    ['bilirubin', 'μmol/L', '17.1', 1],
    ['bilirubin', 'μmol/L', '98', 5.7],
    ['bilirubin', 'μmol/L', '850', 49.7],
    ['bilirubin', 'μmol/L', '12', undefined],
    ['bilirubin', 'μmol/L', '1.2', undefined],
    ['bilirubin', 'μmol/L', '851', undefined],
    ['bilirubin', 'μmol/L', '', undefined],
    ['bilirubin', 'μmol/L', 'abc', undefined],
    ['SOFA creatinine', 'μmol/L', '98', 1.1],
    ['SOFA creatinine', 'μmol/L', '106', 1.2],
    ['SOFA creatinine', 'μmol/L', '25', 0.3],
    ['SOFA creatinine', 'μmol/L', '1800', 20.4],
    ['SOFA creatinine', 'μmol/L', '20', undefined],
    ['SOFA creatinine', 'μmol/L', '1.0', undefined],
    // Implausible in mg/dL, but no creatinine in μmol/L either.
    ['SOFA creatinine', 'μmol/L', '0.1', undefined],
    ['SOFA creatinine', 'μmol/L', '1801', undefined],
    ['APACHE II creatinine', 'μmol/L', '98', 1.1],
    ['APACHE II creatinine', 'μmol/L', '20', 0.2],
    ['APACHE II creatinine', 'μmol/L', '15', undefined],
    ['APACHE II creatinine', 'μmol/L', '16', undefined],
    ['haematocrit', 'L/L', '0.42', 42],
    // A factor of a hundred keeps every typed digit: 46 would score 1 point, 45.9 none.
    ['haematocrit', 'L/L', '0.459', 45.9],
    ['haematocrit', 'L/L', '0.1', 10],
    ['haematocrit', 'L/L', '0.7', 70],
    ['haematocrit', 'L/L', '0.05', undefined],
    ['haematocrit', 'L/L', '42', undefined],
    ['haematocrit', 'L/L', '4', undefined],
  ])('%s typed in %s as %j is offered as %j', (name, unit, text, offered) => {
    const { offer } = readField(FIELDS[name], text);
    expect(offer && [offer.unit, offer.value]).toEqual(
      offered === undefined ? undefined : [unit, offered],
    );
  });

  it('comes with the note the field shows, and never changes it or what is withheld', () => {
    expect(readField(BILIRUBIN, '15')).toEqual({
      value: 15,
      message: undefined,
      warning: UNUSUAL_VALUE_WARNING,
      withheld: false,
      offer: { unit: 'μmol/L', value: 0.9, label: '按μmol/L换算为 0.9 mg/dL' },
    });
    expect(readField(APACHE_CREATININE, '98')).toEqual({
      value: 98,
      message: '肌酐需在0.1-15mg/dL之间',
      warning: undefined,
      withheld: true,
      offer: { unit: 'μmol/L', value: 1.1, label: '按μmol/L换算为 1.1 mg/dL' },
    });
  });

  it.each<[FieldDescription, string, string]>([
    [SOFA_CREATININE, '98', '按μmol/L换算为 1.1 mg/dL'],
    [HAEMATOCRIT, '0.42', '按L/L换算为 42%'],
  ])('reads the offer: %#', (field, text, label) => {
    expect(readField(field, text).offer?.label).toBe(label);
  });

  it('is made only for a field that names another unit', () => {
    const { otherUnit: _none, ...withoutOther } = SOFA_CREATININE;
    expect(readField(withoutOther, '98').offer).toBeUndefined();
    expect(unitOffer({ usual: { atMost: 20 }, otherUnit: CREATININE_IN_MICROMOL }, 98)).toEqual({
      unit: 'μmol/L',
      value: 1,
      label: '按μmol/L换算为 1 mg/dL',
    });
  });

  it.each<[number, number | undefined]>([
    [1.2, 106],
    [1.0, 88],
    [0.35, 31],
    [1e308, undefined],
  ])('writes %s mg/dL of creatinine as %s μmol/L', (value, micromol) => {
    expect(inOtherUnit(CREATININE_IN_MICROMOL, value)).toBe(micromol);
  });

  it('writes how to convert', () => {
    expect(unitRule(CREATININE_IN_MICROMOL)).toBe('μmol/L ÷ 88.4 = mg/dL');
  });
});

describe('rangeBetween', () => {
  it.each<[string, number, number, string | undefined, string]>([
    ['身高', 50, 250, 'cm', '身高需在50-250cm之间'],
    ['年龄', 18, 120, '岁', '年龄需在18-120岁之间'],
    ['白细胞', 0.1, 100, '×10³/mm³', '白细胞需在0.1-100×10³/mm³之间'],
    ['pH', 6.5, 8.5, undefined, 'pH需在6.5-8.5之间'],
    ['体温', -5, 45.0, '°C', '体温需在-5-45°C之间'],
  ])('%s %s-%s %s reads %j', (name, atLeast, atMost, unit, message) => {
    expect(rangeBetween({ name, atLeast, atMost, unit, check: 'advisory' })).toEqual({
      atLeast,
      atMost,
      check: 'advisory',
      message,
    });
  });

  it.each<[string, string | undefined, boolean]>([
    ['50', undefined, false],
    ['250', undefined, false],
    ['49.9', '身高需在50-250cm之间', true],
    ['250.1', '身高需在50-250cm之间', true],
  ])('takes both bounds and refuses beyond them: %s', (text, message, withheld) => {
    const height = {
      label: '身高',
      range: rangeBetween({
        name: '身高',
        atLeast: 50,
        atMost: 250,
        unit: 'cm',
        check: 'withholding',
      }),
    };
    expect(readField(height, text)).toMatchObject({ message, withheld });
  });
});

describe('spinnerBounds', () => {
  it.each<[FieldDescription, { min?: number; max?: number }]>([
    [GCS, { min: 3, max: 15 }],
    [FIO2, { min: 0, max: 1 }],
    [
      { label: '多巴胺', bounds: { min: 0, max: 50 } },
      { min: 0, max: 50 },
    ],
    [
      { ...FIO2, bounds: { min: 0.21 } },
      { min: 0.21, max: 1 },
    ],
    [{ label: '尿量' }, { min: undefined, max: undefined }],
  ])('%j offers %j', (field, bounds) => {
    expect(spinnerBounds(field)).toEqual(bounds);
  });
});

describe('readFields', () => {
  const fields = numberFields({
    gcs: GCS,
    fio2: { ...FIO2, initial: '0.21' },
    urine: { label: '尿量', optional: true },
  });

  it.each<[string, Record<keyof typeof fields, string>, object | undefined]>([
    ['complete', { gcs: '15', fio2: '0.21', urine: '800' }, { gcs: 15, fio2: 0.21, urine: 800 }],
    [
      'an optional field may be empty',
      { gcs: '15', fio2: '0.21', urine: '' },
      { gcs: 15, fio2: 0.21, urine: undefined },
    ],
    ['a required field empty', { gcs: '', fio2: '0.21', urine: '800' }, undefined],
    ['a required field unreadable', { gcs: '15', fio2: '-', urine: '' }, undefined],
    ['a withholding field outside its range', { gcs: '16', fio2: '0.21', urine: '' }, undefined],
    [
      'an advisory field outside its range',
      { gcs: '15', fio2: '21', urine: '' },
      { gcs: 15, fio2: 21, urine: undefined },
    ],
  ])('%s', (_case, texts, input) => {
    expect(readFields(fields, texts).input).toEqual(input);
  });

  it('gives every message and value, entered or not', () => {
    expect(readFields(fields, { gcs: '2', fio2: '', urine: 'x' })).toEqual({
      values: { gcs: 2, fio2: undefined, urine: undefined },
      messages: { gcs: 'GCS 需在 3-15 分', fio2: undefined, urine: undefined },
      warnings: { gcs: undefined, fio2: undefined, urine: undefined },
      offers: { gcs: undefined, fio2: undefined, urine: undefined },
      input: undefined,
    });
  });

  it('starts from each field’s own text, replaced by given texts and numbers in shortest form', () => {
    expect(initialTexts(fields)).toEqual({ gcs: '', fio2: '0.21', urine: '' });
    expect(initialTexts(fields, { fio2: 0.5, gcs: '14.0', urine: 800.0 })).toEqual({
      gcs: '14.0',
      fio2: '0.5',
      urine: '800',
    });
  });
});
