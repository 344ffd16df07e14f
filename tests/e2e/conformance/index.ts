import type { ScreenNames } from './names';
import { bmiNames } from './bmi';

/**
 * Every screen's named elements, by screen: the frame's screens and each
 * tool whose classes, ids and texts are the page's interface.
 */
export const screenNames: Readonly<Record<string, ScreenNames>> = {
  bmi: bmiNames,
};
