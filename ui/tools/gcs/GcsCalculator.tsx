import { useMemo, useState } from 'preact/hooks';
import { bandOf, isOffered } from '../../lib/scoring';
import { useResult } from '../../lib/useResult';
import { ScoredOptionGrid } from '../../styles/ScoredOptionGrid';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateGcs,
  GCS_DEFAULTS,
  GCS_HIGHEST,
  GCS_LEVELS,
  GCS_LOWEST,
  GCS_RESPONSES,
  gcsChartNote,
  gcsFormula,
  type GcsInput,
  type GcsResult,
} from './calculate';
import css from './gcs.css?inline';

export interface GcsCalculatorProps {
  /** Responses to start from; each missing one starts on its default. */
  initialInput?: Partial<GcsInput>;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: GcsResult) => void;
}

/** Shown in a badge whose response holds none of its choices (only a given initial value can). */
const NO_VALUE = '—';

export function GcsCalculator({ initialInput, onResult }: GcsCalculatorProps) {
  const [chosen, setChosen] = useState<GcsInput>(() => ({
    eye: initialInput?.eye ?? GCS_DEFAULTS.eye,
    verbal: initialInput?.verbal ?? GCS_DEFAULTS.verbal,
    motor: initialInput?.motor ?? GCS_DEFAULTS.motor,
  }));
  const input = useMemo(
    () =>
      GCS_RESPONSES.every((response) => isOffered(response.options, chosen[response.key]))
        ? chosen
        : undefined,
    [chosen],
  );
  const result = useResult(input, calculateGcs, onResult);

  return (
    <div class="gcs-calculator">
      <ToolStyle css={css} />
      {GCS_RESPONSES.map((response) => {
        const value = chosen[response.key];
        const captionId = `gcs-${response.key}-caption`;
        return (
          <section key={response.key} class="gcs-card">
            <div class="gcs-card__header">
              <span class="gcs-card__caption" id={captionId}>
                {response.caption}
              </span>
              <span class="gcs-card__badge">
                {isOffered(response.options, value) ? value : NO_VALUE} / {response.maximum}
              </span>
            </div>
            <ScoredOptionGrid
              block="gcs-options"
              labelledBy={captionId}
              options={response.options}
              maximum={response.maximum}
              value={value}
              onChange={(next) => setChosen((current) => ({ ...current, [response.key]: next }))}
            />
          </section>
        );
      })}
      {input && result && <ResultCard input={input} result={result} />}
    </div>
  );
}

function ResultCard({ input, result }: { input: GcsInput; result: GcsResult }) {
  return (
    <ScoreResult
      look="card"
      names={{ root: 'gcs-result' }}
      score={result.totalScore}
      caption={{ text: `总分 (${GCS_LOWEST}-${GCS_HIGHEST})`, at: 'below' }}
      level={{
        text: result.severity,
        severity: bandOf(GCS_LEVELS, result.totalScore).severity,
        class: `gcs-severity severity-${result.severityLevel}`,
      }}
      advice={{ text: result.interpretation }}
      footer={<div class="gcs-formula">{gcsFormula(input, result)}</div>}
      reference={`参考：${result.reference}`}
      chartNote={gcsChartNote(input, result)}
    />
  );
}
