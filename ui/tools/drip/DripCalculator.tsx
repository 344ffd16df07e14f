import { useMemo, useState } from 'preact/hooks';
import { numberFields } from '../../lib/fields';
import { formatNumber } from '../../lib/format';
import { useNumberFields } from '../../lib/useNumberFields';
import { useResult } from '../../lib/useResult';
import { useAnnouncement } from '../../styles/Announcer';
import { ChartNote } from '../../styles/ChartNote';
import { ChoiceField } from '../../styles/ChoiceField';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  adjustDuration,
  BEYOND_GRAVITY_WARNING,
  calculateDripRate,
  DEFAULT_DRIP_FACTOR,
  DEFAULT_DURATION,
  dripChartNote,
  dripFactorOptions,
  durationInWords,
  isBeyondGravity,
  type DripFactor,
  type DripInput,
  type DripResult,
} from './calculate';
import css from './drip.css?inline';

export interface DripCalculatorProps {
  /** Values to start from; each missing one keeps its default. */
  initialInput?: Partial<DripInput>;
  /** Called with every newly computed result. */
  onResult?: (result: DripResult) => void;
}

// Both values must be above 0 for a result; only the volume says so. The
// spinner bounds are the arrows' reach, not limits: 0.5 mL or 5 minutes is
// still calculated.
const FIELDS = numberFields({
  volume: {
    label: '输液量',
    placeholder: '请输入输液量',
    step: 1,
    bounds: { min: 1, max: 10000 },
    range: { above: 0, check: 'withholding', message: '输液量需大于0' },
  },
  timeMinutes: {
    label: '输液时长',
    placeholder: '输液时长',
    initial: String(DEFAULT_DURATION),
    bounds: { min: 10, max: 1440 },
    range: { above: 0, check: 'withholding' },
  },
});

export function DripCalculator({ initialInput, onResult }: DripCalculatorProps) {
  const fields = useNumberFields(FIELDS, { idPrefix: 'drip-', given: initialInput });
  const [dripFactor, setDripFactor] = useState<DripFactor>(
    initialInput?.dripFactor ?? DEFAULT_DRIP_FACTOR,
  );

  const values = fields.input;
  const input = useMemo<DripInput | undefined>(
    () => values && { ...values, dripFactor },
    [values, dripFactor],
  );
  const result = useResult(input, calculateDripRate, onResult);

  const duration = fields.field('timeMinutes');
  const adjust = (direction: -1 | 1) => duration.onText(adjustDuration(duration.text, direction));

  return (
    <div class="drip-calculator">
      <ToolStyle css={css} />
      <div class="input-section">
        <NumberInputGroup {...fields.field('volume')} look="field" required unit="mL" />
        <ChoiceField
          kind="button"
          caption="滴系数"
          required
          // Named with its mark, as it always has been.
          label="滴系数*"
          captionClass="drip-caption"
          options={dripFactorOptions}
          value={dripFactor}
          onChange={setDripFactor}
          class="drip-factor-grid"
          optionClass="drip-factor-btn"
        />
        <NumberInputGroup
          {...duration}
          names={{ input: 'time-input', line: 'time-input-inline' }}
          beside={
            <>
              <span class="time-unit">分钟</span>
              <button type="button" class="time-adjust-btn" onClick={() => adjust(-1)}>
                -10
              </button>
              <button type="button" class="time-adjust-btn" onClick={() => adjust(1)}>
                +10
              </button>
            </>
          }
        >
          <div class="time-display">{durationInWords(duration.text)}</div>
        </NumberInputGroup>
      </div>
      {input && result && <DripResultSection input={input} result={result} />}
    </div>
  );
}

function DripResultSection({ input, result }: { input: DripInput; result: DripResult }) {
  useAnnouncement(`${formatNumber(result.dripRate)} 滴/分钟`);
  return (
    <div class="result-section">
      <div class="result-main">
        <span class="result-value">{formatNumber(result.dripRate)}</span>
        <span class="result-unit">滴/分钟</span>
      </div>
      {isBeyondGravity(result) && (
        <p class="result-warning" role="alert">
          {BEYOND_GRAVITY_WARNING}
        </p>
      )}
      <div class="result-details">
        <div class="result-item">
          <span class="result-item__label">总输液量</span>
          <span class="result-item__value">{`${formatNumber(result.totalVolume)} mL`}</span>
        </div>
        <div class="result-item">
          <span class="result-item__label">总时间</span>
          <span class="result-item__value">{`${formatNumber(result.totalMinutes)} 分钟`}</span>
        </div>
      </div>
      <div class="result-reference">{`参考：${result.reference}`}</div>
      <ChartNote note={dripChartNote(input, result)} />
    </div>
  );
}
