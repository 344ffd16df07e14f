import { useMemo, useState } from 'preact/hooks';
import { numberFields } from '../../lib/fields';
import { bandOf, withPoints } from '../../lib/scoring';
import { useNumberFields } from '../../lib/useNumberFields';
import { useResult } from '../../lib/useResult';
import { ChoiceField } from '../../styles/ChoiceField';
import { NumberInputGroup } from '../../styles/NumberInputGroup';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateChildPugh,
  CHILD_PUGH_GRADES,
  CHILD_PUGH_HIGHEST,
  CHILD_PUGH_LOWEST,
  childPughChartNote,
  FINDINGS,
  type ChildPughInput,
  type ChildPughResult,
  type Finding,
} from './calculate';
import css from './childpugh.css?inline';

export interface ChildPughCalculatorProps {
  /** Values to start from; a missing number leaves its field empty, a missing finding is "none". */
  initialInput?: Partial<ChildPughInput>;
  /** Called with every newly computed result. */
  onResult?: (result: ChildPughResult) => void;
}

// Any number from 0 up is scored; an empty or negative value withholds the
// result without a message.
const SCORED_FROM_ZERO = { atLeast: 0, check: 'withholding' } as const;

const FIELDS = numberFields({
  bilirubin: {
    label: '总胆红素 (μmol/L)',
    placeholder: '正常 <34.2, 34.2-51.3, >51.3',
    step: 0.1,
    range: SCORED_FROM_ZERO,
    // Serum bilirubin is rarely under 3 μmol/L: such a value is most often in mg/dL.
    usual: { atLeast: 3 },
  },
  albumin: {
    label: '白蛋白 (g/L)',
    placeholder: '正常 >35, 28-35, <28',
    step: 0.1,
    range: SCORED_FROM_ZERO,
    // Under 10 g/L is no living patient's albumin, but a value in g/dL (3.5).
    usual: { atLeast: 10, atMost: 60 },
  },
  pt: {
    label: '凝血酶原时间延长 (秒)',
    placeholder: '<4, 4-6, >6',
    // The item is the prolongation: a PT itself (13 s) would score 3 points.
    hint: '填写较正常对照延长的秒数（患者PT − 对照PT），不是PT测定值本身',
    step: 0.1,
    range: SCORED_FROM_ZERO,
  },
});

export function ChildPughCalculator({ initialInput, onResult }: ChildPughCalculatorProps) {
  const fields = useNumberFields(FIELDS, { idPrefix: 'childpugh-', given: initialInput });
  const [ascites, setAscites] = useState<Finding>(initialInput?.ascites ?? 'none');
  const [encephalopathy, setEncephalopathy] = useState<Finding>(
    initialInput?.encephalopathy ?? 'none',
  );
  const findings = { ascites, encephalopathy };
  const setFinding = { ascites: setAscites, encephalopathy: setEncephalopathy };

  const labs = fields.input;
  const input = useMemo<ChildPughInput | undefined>(
    () => labs && { ...labs, ascites, encephalopathy },
    [labs, ascites, encephalopathy],
  );
  const result = useResult(input, calculateChildPugh, onResult);

  return (
    <div class="childpugh-calculator">
      <ToolStyle css={css} />
      <NumberInputGroup {...fields.field('bilirubin')} />
      <NumberInputGroup {...fields.field('albumin')} />
      <NumberInputGroup {...fields.field('pt')} />
      {FINDINGS.map(({ key, caption, options }) => (
        <ChoiceField
          key={key}
          caption={caption}
          captionClass="childpugh-caption"
          kind="button"
          options={options.map(({ value, label, points }) => ({
            value,
            label: withPoints(label, points),
          }))}
          value={findings[key]}
          onChange={setFinding[key]}
        />
      ))}
      {input && result && (
        <ScoreResult
          look="card"
          score={result.score}
          caption={{ text: `分 (${CHILD_PUGH_LOWEST}-${CHILD_PUGH_HIGHEST})`, at: 'below' }}
          names={{ root: 'result-section' }}
          level={{
            text: `${result.grade}级`,
            severity: bandOf(CHILD_PUGH_GRADES, result.score).severity,
            class: `result-grade grade-${result.grade.toLowerCase()}`,
          }}
          facts={[
            { caption: '手术死亡率', value: result.mortalityRate },
            { caption: '肝功能状态', value: result.interpretation },
          ]}
          advice={{ caption: '临床建议', text: result.recommendation }}
          reference={`参考：${result.reference}`}
          chartNote={childPughChartNote(input, result)}
        />
      )}
    </div>
  );
}
