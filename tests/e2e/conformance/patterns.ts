/** A pattern matching `text` literally. */
export const literal = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

const joined = (pieces: readonly (string | RegExp)[]) =>
  pieces.map((piece) => (typeof piece === 'string' ? literal(piece) : piece.source)).join('\\s*');

/**
 * A text that begins with these pieces in this order, blanks allowed between
 * them: a panel whose parts follow one another, read top to bottom.
 */
export function inOrder(...pieces: readonly (string | RegExp)[]): RegExp {
  return new RegExp(`^${joined(pieces)}`);
}

/** A text made of exactly these pieces in this order, blanks allowed between them. */
export function whollyInOrder(...pieces: readonly (string | RegExp)[]): RegExp {
  return new RegExp(`^${joined(pieces)}$`);
}

/** A text holding these pieces somewhere, in this order, blanks allowed between them. */
export function containsInOrder(...pieces: readonly (string | RegExp)[]): RegExp {
  return new RegExp(joined(pieces));
}
