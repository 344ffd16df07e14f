import { act, fireEvent, render } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import type { CalculatorTool } from '../lib/calculator';
import { departments } from '../lib/departments';
import { calculatorRegistry } from './registry';
import { usualText } from '../lib/usualEntry.fixture';

// What every registered tool must hold to, whatever it computes.

/**
 * Texts that betray a value that is no number, or no value at all; as words
 * of their own, since reference texts hold words such as the prefix "nulli-".
 */
const NOT_A_VALUE = /(?<![A-Za-z])(NaN|Infinity|undefined|null)(?![A-Za-z])/;
const EXTREMES = ['1e308', '1e-320', '-1e308', '-0'];

/** Text a user might type or paste, from a fixed seed so a failure can be replayed. */
function randomTexts(count: number): string[] {
  const alphabet = 'abcxyz0123456789.-+eE ,，。％%μ²³—💉<>&"\'\\/';
  let seed = 20261215;
  const next = () => {
    seed = (seed * 1103515245 + 12345) % 2 ** 31;
    return seed / 2 ** 31;
  };
  const generated = Array.from({ length: count }, () =>
    Array.from({ length: 1 + Math.floor(next() * 12) }, () =>
      alphabet.charAt(Math.floor(next() * alphabet.length)),
    ).join(''),
  );
  return ['abc', '12abc', '１２', '1,5', '.', '-', ' ', '<b>x</b>', '💉', ...generated];
}

/** Tools whose tables knowingly differ from the score, formula or rule they follow; each must name how. */
const TOOLS_DEPARTING_FROM_THEIR_SCORE = new Set([
  'cha2ds2',
  'sofa',
  'apache2',
  'unit-convert',
  'creatinine',
  'gcs',
  'nihss',
  'childpugh',
  'curb65',
  'wells',
  'hasbled',
  'mews',
  'morse',
  'braden',
  'pain',
  'days',
  'countdown',
  'ibw',
]);

const TYPED_FIELDS =
  'input:not([type="checkbox"]):not([type="radio"]):not([type="button"]), textarea';
const NUMBER_LIKE_FIELDS = 'input[type="number"], input[type="text"], input:not([type]), textarea';

const fields = (root: HTMLElement, selector: string) => [
  ...root.querySelectorAll<HTMLInputElement>(selector),
];

// Every edit goes through the value the field really reports: a number field
// turns text it cannot read into "".
function type(field: HTMLInputElement, text: string) {
  fireEvent.input(field, { target: { value: text } });
}

function shownValues(root: HTMLElement): string {
  return [root.textContent ?? '', ...fields(root, TYPED_FIELDS).map((field) => field.value)].join(
    '\n',
  );
}

/** Date fields in document order get consecutive days, so a start comes before its end. */
const usualDate = (index: number) => `2024-01-${String(10 + index)}`;

/** Whether a field shows a range message or a unit warning about what it holds. */
const questioned = (field: HTMLInputElement) =>
  /-(error|warning)(\s|$)/.test(field.getAttribute('aria-describedby') ?? '');

/**
 * Types a usual entry the form does not question: the first of `usualText`
 * and the numbers its placeholder names that draws no message or warning, as
 * a nurse would correct a value the form flags.
 */
function typeUnquestioned(field: HTMLInputElement) {
  const examples = field.placeholder.match(/\d+(\.\d+)?/g) ?? [];
  for (const text of [usualText(field), ...examples]) {
    type(field, text);
    if (!questioned(field)) return;
  }
}

function fillUsual(root: HTMLElement) {
  for (const field of fields(root, 'input[type="number"]')) typeUnquestioned(field);
  fields(root, 'input[type="date"]').forEach((field, index) => type(field, usualDate(index)));
  for (const button of root.querySelectorAll('button')) {
    if (button.textContent === '计算') fireEvent.click(button);
  }
}

let copied: string[] = [];
beforeEach(() => {
  copied = [];
  Object.defineProperty(navigator, 'clipboard', {
    configurable: true,
    value: { writeText: async (text: string) => void copied.push(text) },
  });
});
afterEach(() => {
  Reflect.deleteProperty(navigator, 'clipboard');
});

// Every tool's chunk, loaded as its screen would load it.
const tools = await Promise.all(calculatorRegistry.map((entry) => entry.load()));

describe('the registry', () => {
  it('holds every tool once', () => {
    const ids = calculatorRegistry.map((entry) => entry.meta.id);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it('loads for each descriptor the tool it describes', () => {
    tools.forEach((tool, index) => expect(tool.meta).toMatchObject(calculatorRegistry[index].meta));
  });
});

describe.each(tools.map((tool): [string, CalculatorTool] => [tool.meta.id, tool]))(
  '%s',
  (_id, entry) => {
    const open = () => {
      const Form = entry.Component;
      const view = render(<Form />);
      return view.container as HTMLElement;
    };

    it('has a valid descriptor', () => {
      const { meta } = entry;
      expect(meta.id).toMatch(/^[a-z0-9]+(-[a-z0-9]+)?$/);
      expect(meta.version).toMatch(/^\d+\.\d+\.\d+$/);
      for (const text of [meta.name, meta.description, meta.reference]) {
        expect(text.trim()).not.toBe('');
      }
      const known = new Set<string>(departments.map((department) => department.id));
      expect(meta.department.length).toBeGreaterThan(0);
      expect(new Set(meta.department).size).toBe(meta.department.length);
      for (const department of meta.department) expect(known).toContain(department);
    });

    it('says what it rests on, what it is for, and where it departs from the published score', () => {
      const { sources, purpose, departures } = entry.evidence;
      for (const text of [...sources, purpose, ...departures]) {
        expect(text.trim()).not.toBe('');
        expect(text).not.toMatch(/[\r\n]/);
      }
      expect(new Set(sources).size).toBe(sources.length);
      expect(new Set(departures).size).toBe(departures.length);
      if (TOOLS_DEPARTING_FROM_THEIR_SCORE.has(entry.meta.id)) {
        expect(departures.length).toBeGreaterThan(0);
      }
    });

    it('opens with no props and shows no value that is not a number', () => {
      expect(shownValues(open())).not.toMatch(NOT_A_VALUE);
    });

    it('shows no value that is not a number after every field is cleared and every button pressed', () => {
      const root = open();
      for (const field of fields(root, TYPED_FIELDS)) type(field, '');
      for (const button of root.querySelectorAll('button')) fireEvent.click(button);
      expect(shownValues(root)).not.toMatch(NOT_A_VALUE);
    });

    it.each([...randomTexts(12), ...EXTREMES])(
      'shows no value that is not a number with %j in every field',
      (text) => {
        const root = open();
        for (const field of fields(root, NUMBER_LIKE_FIELDS)) type(field, text);
        expect(shownValues(root)).not.toMatch(NOT_A_VALUE);
        for (const button of root.querySelectorAll('button')) fireEvent.click(button);
        expect(shownValues(root)).not.toMatch(NOT_A_VALUE);
      },
    );

    it('shows no value that is not a number with an extreme in one field among usual ones', () => {
      const root = open();
      for (const field of fields(root, 'input[type="number"]')) {
        for (const extreme of EXTREMES) {
          fillUsual(root);
          type(field, extreme);
          expect(shownValues(root), `${field.id || field.name} = ${extreme}`).not.toMatch(
            NOT_A_VALUE,
          );
        }
      }
    });

    const { chartNote } = entry;
    if (chartNote === null) {
      it('has no single result, so no chart note', () => {
        const root = open();
        fillUsual(root);
        expect(root.querySelector('.chart-note')).toBeNull();
      });
    } else {
      it('offers a one-line chart note naming the tool once a result shows', async () => {
        const root = open();
        fillUsual(root);
        const button = [...root.querySelectorAll('button')].find(
          (candidate) => candidate.textContent === '复制结果',
        );
        expect(button, 'a 复制结果 button once every field holds a usual value').toBeDefined();
        await act(async () => {
          fireEvent.click(button!);
        });
        expect(copied).toHaveLength(1);
        const [note] = copied;
        expect(note).not.toMatch(/[\r\n]/);
        expect(note).toBe(note.trim());
        expect(note).not.toMatch(NOT_A_VALUE);
        const [lead] = note.split(/\s/);
        expect(lead.length).toBeGreaterThan(1);
        expect(entry.meta.name.startsWith(lead), `"${lead}" begins "${entry.meta.name}"`).toBe(
          true,
        );
      });
    }

    const scales = entry.scale === undefined ? [] : [entry.scale].flat();
    for (const scale of scales) {
      const variant = scale.base ? ` of ${JSON.stringify(scale.base)}` : '';

      it(`has contiguous level bands, each reachable on its scale${variant}`, () => {
        const bounds = scale.bands.map((band) => band.below);
        expect(bounds.at(-1)).toBe(Infinity);
        bounds.slice(1).forEach((bound, index) => expect(bound).toBeGreaterThan(bounds[index]));
        // The lowest band holds values from the bottom, the highest reaches the top.
        expect(bounds[0]).toBeGreaterThan(scale.lowest);
        if (bounds.length > 1) expect(bounds.at(-2)).toBeLessThanOrEqual(scale.highest);
      });

      const { items } = scale;
      if (items) {
        it(`counts each score item once, by its own points${variant}`, () => {
          const calculate = entry.calculate as (input: Record<string, unknown>) => unknown;
          const score = (input: Record<string, boolean>) =>
            scale.valueOf(calculate({ ...scale.base, ...input }));
          const base = score({});
          expect(new Set(items.map((item) => item.key)).size).toBe(items.length);
          for (const item of items) {
            expect(score({ [item.key]: true }), item.key).toBe(base + item.points);
          }
          const every = Object.fromEntries(items.map((item) => [item.key, true]));
          const sum = items.reduce((total, item) => total + item.points, base);
          expect(score(every)).toBe(Math.min(Math.max(sum, scale.lowest), scale.highest));
        });
      }
    }
  },
);
