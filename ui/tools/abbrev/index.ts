import { h } from 'preact';
import type { CalculatorTool } from '../../lib/calculator';
import { AbbreviationLookup } from './AbbreviationLookup';
import { abbrevEvidence } from './evidence';
import {
  searchAbbreviations,
  type AbbreviationQuery,
  type AbbreviationSearchResult,
} from './lookup';
import { abbrevMeta } from './meta';

export * from './shared';

// A look-up holds no single result, so it writes no chart note and has no
// scale. The calculator screen passes the form no summary callback.
export const abbrevTool: CalculatorTool<AbbreviationQuery, AbbreviationSearchResult> = {
  meta: abbrevMeta,
  calculate: searchAbbreviations,
  Component: () => h(AbbreviationLookup, { onCalculate: undefined }),
  evidence: abbrevEvidence,
  chartNote: null,
};
