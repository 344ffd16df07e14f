/**
 * Number entry as people here type it. A Chinese input method types digits,
 * the point and the minus in their full-width forms; WebKitGTK shows those in
 * a number field but reports no value for them, so they become ASCII as they
 * arrive. Anything else that is no part of a number stays the engine's to
 * take or refuse: WebKitGTK keeps it and reports the field unreadable, while
 * Chromium (and so WebView2) drops it silently, which turns "1,5" into 15;
 * such a drop is caught here, and the field is then unreadable too, until the
 * person edits what it shows.
 */

/** The most characters a number field holds: a large paste is cut to it. */
export const NUMBER_TEXT_LIMIT = 32;

/** What a number field shows, as the form keeps it. */
export interface NumberEntry {
  /** The field's value: the number text it shows, or "" while it shows none it can read. */
  readonly text: string;
  /**
   * What the field shows is no number as typed ("1,5", "１５ｋｇ"), or the
   * engine took only part of what was typed: the field's value is then not
   * the number the person meant, and nothing may be read from it.
   */
  readonly unreadable: boolean;
}

// U+FF10–U+FF19, U+FF0E and U+FF0D lie 0xFEE0 above "0"–"9", "." and "-".
const FULL_WIDTH_NUMBER_CHARACTERS = /[\uFF10-\uFF19\uFF0E\uFF0D]/g;
const FULL_WIDTH_OFFSET = 0xfee0;

/** `text` with full-width digits, full stop and minus ("１７５", "６５．５", "－５") in ASCII. */
export function toAsciiNumber(text: string): string {
  return text.replace(FULL_WIDTH_NUMBER_CHARACTERS, (character) =>
    String.fromCharCode(character.charCodeAt(0) - FULL_WIDTH_OFFSET),
  );
}

/**
 * What a field takes of an insertion when `room` characters are left: the
 * text cut to the room, then in ASCII. Cutting first keeps a pasted megabyte
 * from costing more than the characters kept.
 */
export function admitted(inserted: string, room: number): { text: string; cut: boolean } {
  const kept = Math.max(0, room);
  const cut = inserted.length > kept;
  return { text: toAsciiNumber(cut ? inserted.slice(0, kept) : inserted), cut };
}

/** Editing types whose text goes into the field. */
const isInsertion = (inputType: string) => inputType.startsWith('insert');

/**
 * Follows what a number field shows as a person types, pastes, drops or
 * commits text from an input method, and reports each change of its entry.
 * `show` puts an entry the form sets into the field; `stop` lets go of it.
 */
export function followNumberEntry(
  field: HTMLInputElement,
  report: (entry: NumberEntry) => void,
): { show: (entry: NumberEntry) => void; stop: () => void } {
  // The engine took less than was typed since the person last removed or
  // replaced what the field shows.
  let altered = false;
  // Inserted by this follower itself, which the engine does not announce again.
  let inserting = false;
  let composing = false;
  // The text of the input method's composition as the field last showed it.
  let composed: string | undefined;
  // An insertion not yet seen in the field; `timer` looks once the engine is done.
  let expected: { text: string } | undefined;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let last: NumberEntry = { text: field.value, unreadable: false };

  const send = () => {
    const entry = { text: field.value, unreadable: altered || field.validity.badInput };
    if (entry.text === last.text && entry.unreadable === last.unreadable) return;
    last = entry;
    report(entry);
  };

  // The engine inserts in the same task as the editing that announced it; an
  // insertion still awaited after that task was dropped whole.
  const expect = (text: string) => {
    const awaited = { text };
    expected = awaited;
    clearTimeout(timer);
    timer = setTimeout(() => {
      if (expected !== awaited) return;
      expected = undefined;
      altered = true;
      send();
    });
  };

  const insert = (text: string) => {
    expect(text);
    inserting = true;
    try {
      // The editing command keeps the caret and the undo history; an engine
      // without it inserts nothing, which the awaited insertion reports.
      document.execCommand?.('insertText', false, text);
    } finally {
      inserting = false;
    }
  };

  // Characters the field may still take: what it shows does not count where
  // the selection replaces it. An unreadable text's length is unknown.
  const room = () => {
    const shown = field.validity.badInput ? 0 : field.value.length;
    return NUMBER_TEXT_LIMIT - shown + String(document.getSelection() ?? '').length;
  };

  const takeInsertion = (event: InputEvent | ClipboardEvent, inserted: string) => {
    const { text, cut } = admitted(inserted, room());
    if (cut) altered = true;
    if (text === inserted) {
      expect(text);
      return;
    }
    event.preventDefault();
    if (text === '') send();
    else insert(text);
  };

  const onPaste = (event: ClipboardEvent) => {
    const pasted = event.clipboardData?.getData('text/plain') ?? '';
    // A paste that fits arrives again as an insertion, in ASCII then.
    if (pasted.length > room()) takeInsertion(event, pasted);
  };

  const onBeforeInput = (event: InputEvent) => {
    // A composition's own text cannot be refused; it is checked as it ends.
    if (inserting || !event.cancelable || !isInsertion(event.inputType)) return;
    const inserted = event.data ?? event.dataTransfer?.getData('text/plain') ?? null;
    if (inserted === null) return;
    // The last insertion never reached the field before this one came.
    if (expected !== undefined) {
      expected = undefined;
      altered = true;
    }
    // Typing over the whole of what the field shows replaces it.
    if (field.value !== '' && String(document.getSelection() ?? '') === field.value) {
      altered = false;
    }
    takeInsertion(event, inserted);
  };

  const onInput = (event: Event) => {
    const { inputType, data } = event as InputEvent;
    if (inputType === 'insertCompositionText') composed = data ?? undefined;
    else if (inputType === 'deleteCompositionText') composed = undefined;
    if (expected !== undefined) {
      // The engine names what it inserted: less than announced is a drop.
      if (data !== null && data !== undefined && data !== expected.text) altered = true;
      expected = undefined;
    }
    // Deleting, cutting, undoing or stepping: the field shows what the person made of it.
    if (!isInsertion(inputType ?? '') && inputType !== 'deleteCompositionText') altered = false;
    if (!composing) send();
  };

  const onCompositionStart = () => {
    composing = true;
    composed = undefined;
  };

  const onCompositionEnd = (event: CompositionEvent) => {
    composing = false;
    // Chromium commits a composition itself, in ASCII, without what it drops.
    if (composed !== undefined && event.data && composed !== toAsciiNumber(event.data)) {
      altered = true;
    }
    composed = undefined;
    send();
  };

  field.addEventListener('paste', onPaste);
  field.addEventListener('beforeinput', onBeforeInput);
  field.addEventListener('input', onInput);
  field.addEventListener('compositionstart', onCompositionStart);
  field.addEventListener('compositionend', onCompositionEnd);

  return {
    show(entry) {
      if (entry.text === last.text && entry.unreadable === last.unreadable) return;
      last = entry;
      altered = entry.unreadable;
      // An unreadable text reads as "", so only writing clears it.
      if (field.value !== entry.text || field.validity.badInput) field.value = entry.text;
    },
    stop() {
      clearTimeout(timer);
      field.removeEventListener('paste', onPaste);
      field.removeEventListener('beforeinput', onBeforeInput);
      field.removeEventListener('input', onInput);
      field.removeEventListener('compositionstart', onCompositionStart);
      field.removeEventListener('compositionend', onCompositionEnd);
    },
  };
}
