/**
 * What "复制结果" puts on the clipboard for `note` in a test that does not
 * hold the clock: the note, then the minute of the press
 * ("…，2027-01-03 14:05"), whichever minute that was.
 */
export function timedNotePattern(note: string): RegExp {
  const literal = note.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return new RegExp(`^${literal}，\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}$`);
}
