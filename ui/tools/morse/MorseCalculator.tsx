import { useState } from 'preact/hooks';
import { bandOf, withPoints } from '../../lib/scoring';
import { useResult } from '../../lib/useResult';
import { ChartNote } from '../../styles/ChartNote';
import { CheckboxRow } from '../../styles/CheckboxRow';
import { LevelPill } from '../../styles/LevelPill';
import { OptionRow } from '../../styles/OptionRow';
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
        <div key={item.key} class="morse-item">
          <MorseItemControl
            item={item}
            number={index + 1}
            input={input}
            onAnswer={(value) => answer(item.key, value)}
          />
        </div>
      ))}
      {result && <ResultSection input={input} result={result} />}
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
      <CheckboxRow checked={input[item.key]} onChange={onAnswer}>
        <span class="morse-item__text">{`${number}. ${withPoints(item.label, item.points)}`}</span>
      </CheckboxRow>
    );
  }
  const captionId = `morse-${item.key}-caption`;
  return (
    <>
      <span class="morse-item__caption" id={captionId}>
        {`${number}. ${item.caption}`}
      </span>
      <OptionRow
        kind="button"
        labelledBy={captionId}
        options={item.options.map(({ value, label, points }) => ({
          value,
          label: withPoints(label, points),
        }))}
        value={input[item.key]}
        onChange={onAnswer}
      />
    </>
  );
}

function ResultSection({ input, result }: { input: MorseInput; result: MorseResult }) {
  return (
    <div class="result-section">
      <div class="result-section__score-line">
        <span class="result-section__score">{result.score}</span>
        <span class="result-section__unit">分</span>
      </div>
      <LevelPill
        class={`result-section__risk risk-${result.riskLevel}`}
        severity={bandOf(MORSE_LEVELS, result.score).severity}
      >
        {result.riskText}
      </LevelPill>
      <div class="result-section__advice">
        <div class="result-section__advice-caption">预防措施</div>
        <p class="result-section__advice-text">{result.recommendation}</p>
      </div>
      <p class="result-section__reference">参考：{result.reference}</p>
      <ChartNote note={morseChartNote(input, result)} />
    </div>
  );
}
