import { useState } from 'preact/hooks';
import { bandOf, withPoints } from '../../lib/scoring';
import { useResult } from '../../lib/useResult';
import { CheckboxRow } from '../../styles/CheckboxRow';
import { ChoiceField } from '../../styles/ChoiceField';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateMorse,
  MORSE_DEFAULTS,
  MORSE_ITEMS,
  MORSE_LEVELS,
  morseChartNote,
  type MorseInput,
  type MorseItem,
  type MorseResult,
} from './calculate';
import css from './morse.css?inline';

export interface MorseCalculatorProps {
  /** Answers to start from; each missing one keeps its default. */
  initialInput?: Partial<MorseInput>;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: MorseResult) => void;
}

function startingInput(given: Partial<MorseInput> = {}): MorseInput {
  const entries = MORSE_ITEMS.map(({ key }) => [key, given[key] ?? MORSE_DEFAULTS[key]]);
  return Object.fromEntries(entries) as MorseInput;
}

export function MorseCalculator({ initialInput, onResult }: MorseCalculatorProps) {
  const [input, setInput] = useState<MorseInput>(() => startingInput(initialInput));
  const result = useResult(input, calculateMorse, onResult);
  const answer = (key: keyof MorseInput, value: MorseInput[keyof MorseInput]) =>
    setInput((current) => ({ ...current, [key]: value }));

  return (
    <div class="morse-calculator">
      <ToolStyle css={css} />
      {MORSE_ITEMS.map((item, index) => (
        <MorseItemControl
          key={item.key}
          item={item}
          number={index + 1}
          input={input}
          onAnswer={(value) => answer(item.key, value)}
        />
      ))}
      {result && (
        <ScoreResult
          look="card"
          names={{ root: 'result-section' }}
          score={result.score}
          suffix="分"
          level={{
            text: result.riskText,
            severity: bandOf(MORSE_LEVELS, result.score).severity,
          }}
          advice={{ caption: '预防措施', text: result.recommendation }}
          reference={`参考：${result.reference}`}
          chartNote={morseChartNote(input, result)}
        />
      )}
    </div>
  );
}

interface MorseItemControlProps {
  item: MorseItem;
  /** The item's place on the form, which leads its text. */
  number: number;
  input: MorseInput;
  onAnswer: (value: MorseInput[keyof MorseInput]) => void;
}

function MorseItemControl({ item, number, input, onAnswer }: MorseItemControlProps) {
  if (item.kind === 'flag') {
    return (
      <div class="morse-item">
        <CheckboxRow checked={input[item.key]} onChange={onAnswer}>
          <span class="morse-item__text">{`${number}. ${withPoints(item.label, item.points)}`}</span>
        </CheckboxRow>
      </div>
    );
  }
  return (
    <ChoiceField
      caption={`${number}. ${item.caption}`}
      fieldClass="morse-item"
      captionClass="morse-item__caption"
      kind="button"
      options={item.options.map(({ value, label, points }) => ({
        value,
        label: withPoints(label, points),
      }))}
      value={input[item.key]}
      onChange={onAnswer}
    />
  );
}
