import { useHistoryStore } from './stores/historyStore';

// The tool whose card has just recorded its visit, until the screen that the
// choice opens takes the mark. One mark, spent on the next opening: a later
// arrival at the same tool (an address, going forward) is a visit of its own.
let chosenTool: string | null = null;

/**
 * A card chosen on the home screen: the visit is recorded before the route
 * changes, so a quick way back already lists the tool under "最近使用".
 */
export function recordChosenTool(id: string): void {
  useHistoryStore.getState().addHistory({ calculatorId: id });
  chosenTool = id;
}

/** A tool's screen opened: its visit is recorded once, unless its card already did. */
export function recordOpenedTool(id: string): void {
  const recordedByCard = chosenTool === id;
  chosenTool = null;
  if (!recordedByCard) useHistoryStore.getState().addHistory({ calculatorId: id });
}
