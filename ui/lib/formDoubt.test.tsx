import { act, fireEvent, render, screen } from '@testing-library/preact';
import type { VNode } from 'preact';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { calculatorRegistry } from '../frame/registry';
import { BmiCalculator } from '../tools/bmi/BmiCalculator';
import { ChildPughCalculator } from '../tools/childpugh/ChildPughCalculator';
import { CreatinineCalculator } from '../tools/creatinine/CreatinineCalculator';
import { UNUSUAL_VALUE_WARNING } from './fields';
import { usualText } from './usualEntry.fixture';

// A number the form itself questions never reaches the patient record: the
// forms' fields report their messages and warnings to the result's button.

const REASON = '请先核对标红/标黄的数值';

let copied: string[];
beforeEach(() => {
  copied = [];
  vi.stubGlobal('navigator', {
    clipboard: { writeText: async (text: string) => void copied.push(text) },
  });
});
afterEach(() => vi.unstubAllGlobals());

// Every edit goes through the value the field really reports.
function type(selector: string, text: string) {
  const field = document.querySelector<HTMLInputElement>(selector);
  if (!field) throw new Error(`no field ${selector}`);
  fireEvent.input(field, { target: { value: text } });
}

const copyButton = () => screen.getByRole('button', { name: '复制结果' });

interface DoubtCase {
  readonly name: string;
  readonly form: () => VNode;
  /** Field selector and text, in order. */
  readonly doubtful: readonly (readonly [string, string])[];
  /** What the form shows under (or beside) the field. */
  readonly shown: string;
  /** A text of the result the doubtful value gives. */
  readonly result: string;
  readonly mended: readonly [string, string];
}

// Before: each result copied as it stood. After: the button waits until the value is mended.
const CASES: readonly DoubtCase[] = [
  {
    name: 'a height typed in metres, under its range message',
    form: () => <BmiCalculator />,
    doubtful: [
      ['#height', '1.60'],
      ['#weight', '60'],
    ],
    shown: '身高需在50-250cm之间',
    result: '234375',
    mended: ['#height', '160'],
  },
  {
    name: 'an albumin typed in g/dL, under its unit warning',
    form: () => <ChildPughCalculator />,
    doubtful: [
      ['#childpugh-bilirubin', '20'],
      ['#childpugh-albumin', '3.5'],
      ['#childpugh-pt', '2'],
    ],
    shown: UNUSUAL_VALUE_WARNING,
    result: 'Child-Pugh',
    mended: ['#childpugh-albumin', '35'],
  },
  {
    name: 'a creatinine in μmol/L typed into the mg/dL field, under the form’s own unit check',
    form: () => <CreatinineCalculator />,
    doubtful: [
      ['#creatinine-age', '65'],
      ['#creatinine-weight', '70'],
      ['#creatinine-serumCreatinine', '90'],
    ],
    shown: UNUSUAL_VALUE_WARNING,
    result: 'mL/min',
    mended: ['#creatinine-serumCreatinine', '0.9'],
  },
];

describe.each(CASES)('the chart note with $name', ({ form, doubtful, shown, result, mended }) => {
  it('waits, saying why, and copies once the value is mended', async () => {
    const { container } = render(form());
    for (const [selector, text] of doubtful) type(selector, text);
    expect(screen.getByText(shown)).toBeVisible();
    expect(container).toHaveTextContent(result);
    expect(copyButton()).toBeDisabled();
    expect(copyButton()).toHaveAccessibleDescription(REASON);

    type(...mended);
    expect(screen.queryByText(shown)).toBeNull();
    expect(copyButton()).toBeEnabled();
    await act(async () => {
      fireEvent.click(copyButton());
    });
    expect(copied).toHaveLength(1);
  });
});

// The height is drawn only for the ideal weight; once hidden, what it holds questions nothing.
it('copies again once a questioned field is no longer drawn', () => {
  render(<CreatinineCalculator />);
  type('#creatinine-age', '65');
  type('#creatinine-weight', '70');
  type('#creatinine-serumCreatinine', '0.9');
  fireEvent.click(screen.getByRole('button', { name: '理想体重(IBW)' }));
  type('#creatinine-height', '20');
  fireEvent.click(screen.getByRole('button', { name: '实际体重' }));
  expect(document.querySelector('#creatinine-height')?.closest('[hidden]')).not.toBeNull();
  expect(copyButton()).toBeEnabled();
});

// Every tool with a chart note: whatever is typed, the button waits exactly
// while a message or warning shows, whether the shared number widget draws
// it or the form itself.
const SHOWN_DOUBT = [
  '.error-text',
  '.warning-text',
  '.input-field__error',
  '.input-field__warning',
  '.unit-offer',
  '.input-field__offer',
  '.creatinine-unit-check',
].join(', ');
const TYPED_TEXTS = ['1.6', '3.5', '90', '99999', '-1', '0.001', 'abc'];

const visibleFields = (root: HTMLElement, selector: string) =>
  [...root.querySelectorAll<HTMLInputElement>(selector)].filter(
    (field) => field.closest('[hidden]') === null,
  );

function fill(root: HTMLElement, texts: ReadonlyMap<HTMLInputElement, string>) {
  for (const field of visibleFields(root, 'input[type="number"]')) {
    fireEvent.input(field, { target: { value: texts.get(field) ?? usualText(field) } });
  }
  visibleFields(root, 'input[type="date"]').forEach((field, index) =>
    fireEvent.input(field, { target: { value: `2024-01-${10 + index}` } }),
  );
  for (const button of root.querySelectorAll('button')) {
    if (button.textContent === '计算') fireEvent.click(button);
  }
}

const tools = await Promise.all(calculatorRegistry.map((entry) => entry.load()));

describe.each(tools.filter((tool) => tool.chartNote !== null).map((tool) => [tool.meta.id, tool]))(
  '%s',
  (_id, tool) => {
    it('disables 复制结果 exactly while a message or warning shows', () => {
      const { container } = render(<tool.Component />);
      const root = container as HTMLElement;
      fill(root, new Map());
      const states = [new Map<HTMLInputElement, string>()];
      for (const field of visibleFields(root, 'input[type="number"]')) {
        for (const text of TYPED_TEXTS) states.push(new Map([[field, text]]));
      }
      let withResult = 0;
      for (const texts of states) {
        fill(root, texts);
        const button = root.querySelector<HTMLButtonElement>('.chart-note');
        if (!button) continue;
        withResult += 1;
        const doubted = root.querySelector(SHOWN_DOUBT) !== null;
        expect(button.disabled, [...texts.values()].join() || 'usual values').toBe(doubted);
      }
      expect(withResult, 'states with a result').toBeGreaterThan(0);
    });
  },
);
