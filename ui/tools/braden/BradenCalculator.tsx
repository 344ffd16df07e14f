import { useMemo, useState } from 'preact/hooks';
import { bandOf } from '../../lib/scoring';
import { useResult } from '../../lib/useResult';
import { ChoiceField } from '../../styles/ChoiceField';
import { ScoreResult } from '../../styles/ScoreResult';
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
      {BRADEN_SUBSCALES.map(({ key, caption, options }) => (
        <ChoiceField
          key={key}
          caption={caption}
          fieldClass="braden-subscale"
          captionClass="braden-subscale__caption"
          kind="button"
          options={options.map(({ points }) => ({ value: points, label: `${points}分` }))}
          value={chosen[key]}
          onChange={(points) => setChosen((current) => ({ ...current, [key]: points }))}
        >
          <div class="braden-subscale__descriptors">
            {options.map(({ points, descriptor }) => (
              <span key={points} class="braden-subscale__descriptor">
                {descriptor}
              </span>
            ))}
          </div>
        </ChoiceField>
      ))}
      {input && result && (
        <ScoreResult
          look="card"
          names={{ root: 'result-section' }}
          score={result.score}
          suffix={`/ ${BRADEN_HIGHEST}`}
          level={{
            text: result.riskText,
            severity: bandOf(BRADEN_LEVELS, result.score).severity,
          }}
          advice={{ caption: '护理措施', text: result.recommendation }}
          reference={`参考：${result.reference}`}
          chartNote={bradenChartNote(input, result)}
        />
      )}
    </div>
  );
}
