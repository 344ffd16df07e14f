import { useMemo, useState } from 'preact/hooks';
import { bandOf } from '../../lib/scoring';
import { useResult } from '../../lib/useResult';
import { ChartNote } from '../../styles/ChartNote';
import { LevelPill } from '../../styles/LevelPill';
import { OptionRow } from '../../styles/OptionRow';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  BRADEN_DEFAULTS,
  BRADEN_HIGHEST,
  BRADEN_LEVELS,
  BRADEN_SUBSCALES,
  bradenChartNote,
  calculateBraden,
  isOffered,
  type BradenInput,
  type BradenResult,
} from './calculate';
import css from './braden.css?inline';

export interface BradenCalculatorProps {
  /** Points to start from; each missing sub-scale starts at its best. */
  initialInput?: Partial<BradenInput>;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: BradenResult) => void;
}

function startingInput(given: Partial<BradenInput> = {}): BradenInput {
  const entries = BRADEN_SUBSCALES.map(({ key }) => [key, given[key] ?? BRADEN_DEFAULTS[key]]);
  return Object.fromEntries(entries) as BradenInput;
}

export function BradenCalculator({ initialInput, onResult }: BradenCalculatorProps) {
  const [chosen, setChosen] = useState<BradenInput>(() => startingInput(initialInput));
  // Only a given initial value can lie outside its sub-scale; it gives no result.
  const input = useMemo(
    () =>
      BRADEN_SUBSCALES.every((subscale) => isOffered(subscale, chosen[subscale.key]))
        ? chosen
        : undefined,
    [chosen],
  );
  const result = useResult(input, calculateBraden, onResult);

  return (
    <div class="braden-calculator">
      <ToolStyle css={css} />
      {BRADEN_SUBSCALES.map(({ key, caption, options }) => {
        const captionId = `braden-${key}-caption`;
        return (
          <section key={key} class="braden-subscale">
            <span class="braden-subscale__caption" id={captionId}>
              {caption}
            </span>
            <OptionRow
              kind="button"
              labelledBy={captionId}
              options={options.map(({ points }) => ({ value: points, label: `${points}分` }))}
              value={chosen[key]}
              onChange={(points) => setChosen((current) => ({ ...current, [key]: points }))}
            />
            <div class="braden-subscale__descriptors">
              {options.map(({ points, descriptor }) => (
                <span key={points} class="braden-subscale__descriptor">
                  {descriptor}
                </span>
              ))}
            </div>
          </section>
        );
      })}
      {input && result && <ResultSection input={input} result={result} />}
    </div>
  );
}

function ResultSection({ input, result }: { input: BradenInput; result: BradenResult }) {
  return (
    <div class="result-section">
      <div class="result-section__score-line">
        <span class="result-section__score">{result.score}</span>
        <span class="result-section__max">/ {BRADEN_HIGHEST}</span>
      </div>
      <LevelPill
        class={`result-section__risk risk-${result.riskLevel}`}
        severity={bandOf(BRADEN_LEVELS, result.score).severity}
      >
        {result.riskText}
      </LevelPill>
      <div class="result-section__advice">
        <div class="result-section__advice-caption">护理措施</div>
        <p class="result-section__advice-text">{result.recommendation}</p>
      </div>
      <p class="result-section__reference">参考：{result.reference}</p>
      <ChartNote note={bradenChartNote(input, result)} />
    </div>
  );
}
