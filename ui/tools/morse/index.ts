import type { CalculatorTool } from '../../lib/calculator';
import {
  calculateMorse,
  MORSE_FLAGS,
  MORSE_HIGHEST,
  MORSE_LEVELS,
  morseChartNote,
  type MorseInput,
  type MorseResult,
} from './calculate';
import { morseEvidence } from './evidence';
import { morseMeta } from './meta';
import { MorseCalculator } from './MorseCalculator';

export const morseTool: CalculatorTool<MorseInput, MorseResult> = {
  meta: morseMeta,
  calculate: calculateMorse,
  Component: MorseCalculator,
  evidence: morseEvidence,
  chartNote: morseChartNote,
  scale: {
    items: MORSE_FLAGS,
    bands: MORSE_LEVELS,
    lowest: 0,
    highest: MORSE_HIGHEST,
    valueOf: (result) => result.score,
  },
};
