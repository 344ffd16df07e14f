import { useMemo, useState } from 'preact/hooks';
import { utcMidnight } from '../../lib/calendarDate';
import { useResult } from '../../lib/useResult';
import { useAnnouncement } from '../../styles/Announcer';
import { ChartNote } from '../../styles/ChartNote';
import { ChoiceField } from '../../styles/ChoiceField';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateDays,
  COUNTING_RULES,
  daysChartNote,
  type CalculationType,
  type DaysInput,
  type DaysResult,
} from './calculate';
import css from './days.css?inline';

export interface DaysCalculatorProps {
  /** Dates (yyyy-mm-dd) and rule to start from instead of empty dates and "pure". */
  initialInput?: Partial<DaysInput>;
  /** Called with every newly computed result. */
  onResult?: (result: DaysResult) => void;
}

const RULE_OPTIONS = COUNTING_RULES.map(({ key, name }) => ({ value: key, label: name }));

export function DaysCalculator({ initialInput, onResult }: DaysCalculatorProps) {
  const [admissionDate, setAdmissionDate] = useState(initialInput?.admissionDate ?? '');
  const [dischargeDate, setDischargeDate] = useState(initialInput?.dischargeDate ?? '');
  const [calculationType, setCalculationType] = useState<CalculationType>(
    initialInput?.calculationType ?? 'pure',
  );

  const input = useMemo<DaysInput | undefined>(
    () =>
      utcMidnight(admissionDate) === undefined || utcMidnight(dischargeDate) === undefined
        ? undefined
        : { admissionDate, dischargeDate, calculationType },
    [admissionDate, dischargeDate, calculationType],
  );
  const result = useResult(input, calculateDays, onResult);
  useAnnouncement(input && result ? `${result.totalDays} 天 ${result.calculationType}` : undefined);

  const dateField = (id: string, label: string, text: string, setText: (text: string) => void) => (
    <div class="input-group">
      <label for={id}>{label}</label>
      <input
        id={id}
        type="date"
        value={text}
        onInput={(event) => setText(event.currentTarget.value)}
      />
    </div>
  );

  return (
    <div class="days-calculator">
      <ToolStyle css={css} />
      <div class="input-section">
        {dateField('days-admission', '入院日期', admissionDate, setAdmissionDate)}
        {dateField('days-discharge', '出院日期', dischargeDate, setDischargeDate)}
        <ChoiceField
          kind="button"
          caption="计算方式"
          captionClass="days-caption"
          options={RULE_OPTIONS}
          value={calculationType}
          onChange={setCalculationType}
        />
      </div>
      {input && result && (
        <div class="result-section">
          <div class="result-main">
            <div class="result-value">
              <span class="value">{result.totalDays}</span>
              <span class="unit">天</span>
            </div>
            <div class="result-type">{result.calculationType}</div>
          </div>
          <div class="result-note">医保报销通常使用"纯住院天数"计算</div>
          <div class="result-reference">参考：{result.reference}</div>
          <ChartNote note={daysChartNote(input, result)} />
        </div>
      )}
    </div>
  );
}
