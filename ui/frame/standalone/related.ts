import { calculatorRegistry } from '../registry';

/** The first four tools of the registry, offered under the conversion screen. */
export const relatedTools = calculatorRegistry.slice(0, 4);

/**
 * Opens a tool by loading its address afresh rather than by in-app
 * navigation, so the page starts clean (the search state included) and the
 * visit is not recorded as a recent tool.
 */
export function openToolByPageLoad(id: string): void {
  window.location.assign(`/calc/${id}`);
}
