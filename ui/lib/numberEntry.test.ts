// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { NOT_A_NUMBER_MESSAGE } from './fields';
import {
  admitted,
  followNumberEntry,
  NUMBER_TEXT_LIMIT,
  toAsciiNumber,
  type NumberEntry,
} from './numberEntry';
import { NUMBER_ENTRY_CASES, shownIn } from './numberEntry.fixture';
import { isNumberText } from './read';

describe('the number entry table, as it comes in', () => {
  it.each(NUMBER_ENTRY_CASES)('$typed shows in WebKitGTK as it is read', (row) => {
    // WebKitGTK keeps every character it is given: what it shows is what the page lets in.
    const shown = toAsciiNumber(row.typed);
    expect(shown).toBe(shownIn('webkit', row));
    expect(isNumberText(shown)).toBe(row.message !== NOT_A_NUMBER_MESSAGE);
  });
});

describe('admitted', () => {
  it.each<[string, number, string, boolean]>([
    ['１７５', NUMBER_TEXT_LIMIT, '175', false],
    ['－６５．５', 5, '-65.5', false],
    ['１，５', 3, '1，5', false],
    ['１５ｋｇ', 2, '15', true],
    ['9'.repeat(2 ** 20), NUMBER_TEXT_LIMIT, '9'.repeat(NUMBER_TEXT_LIMIT), true],
    ['5', 0, '', true],
    ['5', -3, '', true],
    ['', 0, '', false],
  ])('takes %j into a room of %i as %j (cut: %s)', (inserted, room, text, cut) => {
    expect(admitted(inserted, room)).toEqual({ text, cut });
  });
});

describe('followNumberEntry', () => {
  // The events below are those each engine was seen to fire for a number field.
  let stop = () => {};
  afterEach(() => {
    stop();
    document.body.replaceChildren();
    vi.restoreAllMocks();
    Reflect.deleteProperty(document, 'execCommand');
  });

  function follow(value = '') {
    const field = document.createElement('input');
    field.type = 'number';
    field.value = value;
    document.body.append(field);
    const reports: NumberEntry[] = [];
    const follower = followNumberEntry(field, (entry) => reports.push(entry));
    stop = follower.stop;
    const last = () => reports.at(-1);
    return { field, follower, reports, last };
  }

  const before = (field: HTMLInputElement, inputType: string, data: string | null) => {
    const event = new InputEvent('beforeinput', { inputType, data, cancelable: true });
    field.dispatchEvent(event);
    return event;
  };

  /** The engine puts `value` in the field, naming what it inserted. */
  const input = (
    field: HTMLInputElement,
    inputType: string,
    data: string | null,
    value: string,
  ) => {
    field.value = value;
    field.dispatchEvent(new InputEvent('input', { inputType, data }));
  };

  /** An engine's editing command, which inserts at the end of the field. */
  const editingCommand = (field: HTMLInputElement) => {
    const command = vi.fn((_command: string, _ui: boolean, text: string) => {
      input(field, 'insertText', text, field.value + text);
      return true;
    });
    Object.defineProperty(document, 'execCommand', { configurable: true, value: command });
    return command;
  };

  it('reads digits the engine takes as typed', () => {
    const { field, last } = follow();
    expect(before(field, 'insertText', '7').defaultPrevented).toBe(false);
    input(field, 'insertText', '7', '7');
    expect(last()).toEqual({ text: '7', unreadable: false });
  });

  it('inserts full-width digits in ASCII in their place', () => {
    const { field, last } = follow('17');
    const command = editingCommand(field);
    expect(before(field, 'insertText', '５').defaultPrevented).toBe(true);
    expect(command).toHaveBeenCalledWith('insertText', false, '5');
    expect(last()).toEqual({ text: '175', unreadable: false });
  });

  it('questions a field whose engine dropped a keystroke whole, once the engine is done', async () => {
    // Chromium announces the comma of "1,5" and never inserts it.
    const { field, last } = follow('1');
    before(field, 'insertText', ',');
    await vi.waitFor(() => expect(last()).toEqual({ text: '1', unreadable: true }));

    // The "5" that follows makes "15", still questioned.
    before(field, 'insertText', '5');
    input(field, 'insertText', '5', '15');
    expect(last()).toEqual({ text: '15', unreadable: true });

    // Deleting is the person's own correction: the field shows what they made of it.
    input(field, 'deleteContentBackward', null, '1');
    expect(last()).toEqual({ text: '1', unreadable: false });
  });

  it('questions a field at once when the engine inserts less than was announced', () => {
    const { field, last } = follow();
    before(field, 'insertFromPaste', '1.5.5');
    input(field, 'insertFromPaste', '1.55', '1.55');
    expect(last()).toEqual({ text: '1.55', unreadable: true });
  });

  it('questions the next insertion when the one before never arrived', () => {
    const { field, reports } = follow('1');
    before(field, 'insertText', ',');
    before(field, 'insertText', '5');
    input(field, 'insertText', '5', '15');
    expect(reports).toEqual([{ text: '15', unreadable: true }]);
  });

  it('reports what WebKitGTK shows but cannot read', () => {
    const { field, last } = follow();
    vi.spyOn(field, 'validity', 'get').mockReturnValue({ badInput: true } as ValidityState);
    before(field, 'insertText', ',');
    input(field, 'insertText', ',', '');
    expect(last()).toEqual({ text: '', unreadable: true });
  });

  it('lets typing over the whole text start afresh', () => {
    const { field, last } = follow('1');
    before(field, 'insertText', ',');
    before(field, 'insertText', '5');
    input(field, 'insertText', '5', '15');
    vi.spyOn(document, 'getSelection').mockReturnValue({ toString: () => '15' } as Selection);
    before(field, 'insertText', '7');
    input(field, 'insertText', '7', '7');
    expect(last()).toEqual({ text: '7', unreadable: false });
  });

  it('cuts a long paste to the room left, and questions the field', () => {
    const { field, last } = follow('12');
    const command = editingCommand(field);
    const paste = new Event('paste', { cancelable: true });
    const pasted = '３'.repeat(2 ** 20);
    Object.defineProperty(paste, 'clipboardData', { value: { getData: () => pasted } });
    field.dispatchEvent(paste);
    expect(paste.defaultPrevented).toBe(true);
    expect(command).toHaveBeenCalledWith('insertText', false, '3'.repeat(NUMBER_TEXT_LIMIT - 2));
    expect(last()).toEqual({ text: `12${'3'.repeat(NUMBER_TEXT_LIMIT - 2)}`, unreadable: true });
  });

  it('questions the field where no editing command inserts the ASCII text', async () => {
    const { field, last } = follow();
    expect(before(field, 'insertText', '１').defaultPrevented).toBe(true);
    await vi.waitFor(() => expect(last()).toEqual({ text: '', unreadable: true }));
  });

  it('checks a composition as Chromium commits it, and reports only then', () => {
    const { field, reports } = follow();
    field.dispatchEvent(new CompositionEvent('compositionstart'));
    input(field, 'insertCompositionText', '1,5', '');
    input(field, 'insertCompositionText', '15', '15');
    expect(reports).toEqual([]);
    field.dispatchEvent(new CompositionEvent('compositionend', { data: '１，５' }));
    expect(reports).toEqual([{ text: '15', unreadable: true }]);
  });

  it('takes a text the form sets as readable, and writes it over what the field shows', () => {
    const { field, follower, last } = follow('1');
    before(field, 'insertText', ',');
    before(field, 'insertText', '5');
    input(field, 'insertText', '5', '15');
    follower.show({ text: '0.9', unreadable: false });
    expect(field.value).toBe('0.9');
    before(field, 'insertText', '5');
    input(field, 'insertText', '5', '0.95');
    expect(last()).toEqual({ text: '0.95', unreadable: false });
  });
});
