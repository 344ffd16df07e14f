import type { Form } from '../results.fixture';

/**
 * One element a screen names: a CSS selector written only with the classes
 * and ids the screen gives it (`.risk-badge.risk-high`, `#height`), and, where
 * the screen gives them, its text or how many there are.
 */
export interface Named {
  readonly name: string;
  /** The first match's text, blanks collapsed; a string must be equal, a pattern must match. */
  readonly text?: string | RegExp;
  /** The texts of all matches, in order (which also fixes their number). */
  readonly texts?: readonly string[];
  /** How many elements match; 0 says the name must be absent in this state. */
  readonly count?: number;
}

/** Steps from the opened screen to a state, each ending on what a person waits for. */
export type Steps = (form: Form) => Promise<void>;

/** One state a screen is in, reached from the screen as opened. */
export interface NamedState {
  readonly state: string;
  /** What local storage holds before the page loads (key → stored text). */
  readonly stored?: Readonly<Record<string, string>>;
  readonly steps?: Steps;
  readonly names: readonly Named[];
}

export interface ScreenNames {
  readonly route: string;
  /** An element the opened screen shows once it is drawn, waited for before any row is read. */
  readonly ready: string;
  readonly states: readonly NamedState[];
}
