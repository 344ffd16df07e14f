import { useCallback, useMemo, useState } from 'preact/hooks';
import { memo } from '../../lib/memo';
import { bandOf, isOffered } from '../../lib/scoring';
import { useResult } from '../../lib/useResult';
import { CollapsibleSection } from '../../styles/CollapsibleSection';
import { LevelPill } from '../../styles/LevelPill';
import { OptionRow } from '../../styles/OptionRow';
import { ScoreResult } from '../../styles/ScoreResult';
import { ToolStyle } from '../../styles/ToolStyle';
import {
  calculateNihss,
  keyLetter,
  maximumOf,
  NIHSS_HIGHEST,
  NIHSS_ITEMS,
  NIHSS_LEVELS,
  NIHSS_LOWEST,
  NIHSS_SUBTOTALS,
  nihssChartNote,
  type NihssField,
  type NihssInput,
  type NihssItem,
  type NihssOption,
  type NihssResult,
  type NihssSeverityLevel,
} from './calculate';
import css from './nihss.css?inline';

export interface NihssCalculatorProps {
  /** Item scores to start from; each missing one starts at 0. */
  initialInput?: Partial<NihssInput>;
  /** Called with every newly computed result, the first one included. */
  onResult?: (result: NihssResult) => void;
}

/** Shown for the score of an item that holds none of its options (only a given initial value can). */
const NO_VALUE = '—';
const ARROWS = { open: '▲', collapsed: '▼' } as const;
const SECTION_NAMES = { header: 'nihss-section__header' } as const;

interface SectionGroup {
  readonly heading: string;
  readonly items: NihssItem[];
}

/** The items as the form lays them out: one section each, the limbs in a boxed pair per group. */
const LAYOUT = NIHSS_ITEMS.reduce<(NihssItem | SectionGroup)[]>((layout, item) => {
  const last = layout.at(-1);
  if (item.group === undefined) layout.push(item);
  else if (last && 'heading' in last && last.heading === item.group) last.items.push(item);
  else layout.push({ heading: item.group, items: [item] });
  return layout;
}, []);

/** A level's whole totals as its guide chip gives them: "0分", "1-4分", "21-42分". */
function rangeOf(index: number): string {
  const lowest = index === 0 ? NIHSS_LOWEST : NIHSS_LEVELS[index - 1].below;
  const highest = Math.min(NIHSS_LEVELS[index].below - 1, NIHSS_HIGHEST);
  return lowest === highest ? `${lowest}分` : `${lowest}-${highest}分`;
}

/** A level's own class, its identifier in kebab case: "moderateSevere" is severity-moderate-severe. */
function levelClass(severityLevel: NihssSeverityLevel): string {
  return `severity-${severityLevel.replace(/[A-Z]/g, (upper) => `-${upper.toLowerCase()}`)}`;
}

const GUIDE = NIHSS_LEVELS.map((level, index) => ({ ...level, range: rangeOf(index) }));

function startingScores(given: Partial<NihssInput> = {}): NihssInput {
  const entries = NIHSS_ITEMS.map(({ key }) => [key, given[key] ?? 0] as const);
  return Object.fromEntries(entries) as Record<NihssField, number>;
}

export function NihssCalculator({ initialInput, onResult }: NihssCalculatorProps) {
  const [scores, setScores] = useState<NihssInput>(() => startingScores(initialInput));
  const input = useMemo(
    () =>
      NIHSS_ITEMS.every((item) => isOffered(item.options, scores[item.key])) ? scores : undefined,
    [scores],
  );
  const result = useResult(input, calculateNihss, onResult);
  const choose = useCallback(
    (field: NihssField, value: number) => setScores((current) => ({ ...current, [field]: value })),
    [],
  );

  const section = (item: NihssItem) => (
    <NihssItemSection
      key={item.key}
      field={item.key}
      title={item.title}
      subtitle={item.subtitle}
      score={scores[item.key]}
      maximum={maximumOf(item)}
      options={item.options}
      untestable={item.untestable}
      onChoose={choose}
    />
  );

  return (
    <div class="nihss-calculator">
      <ToolStyle css={css} />
      <div class="nihss-intro">
        <p>
          <strong>NIHSS</strong>
          {'（National Institutes of Health Stroke Scale）用于评估脑卒中患者神经功能缺损程度，总分'}
          <strong>
            {NIHSS_LOWEST}-{NIHSS_HIGHEST}分
          </strong>
          {'。评分应在患者入院后尽快完成，溶栓/取栓前必须评估。'}
        </p>
      </div>
      {LAYOUT.map((entry) =>
        'heading' in entry ? (
          <div key={entry.heading} class="nihss-section-group">
            <h2 class="nihss-section-group__heading">{entry.heading}</h2>
            <div class="nihss-section-group__pair">{entry.items.map(section)}</div>
          </div>
        ) : (
          section(entry)
        ),
      )}
      {input && result && <ResultPanel input={input} result={result} />}
    </div>
  );
}

interface NihssItemSectionProps {
  field: NihssField;
  title: string;
  subtitle: string;
  score: number;
  maximum: number;
  /** In order of value. */
  options: readonly NihssOption[];
  untestable?: string;
  /** Called with the value of an option that is chosen, never again for the chosen one. */
  onChoose: (field: NihssField, value: number) => void;
}

/**
 * One examined item: a header with its score out of its maximum that folds
 * away the options and criteria. Memoised, so a choice redraws its own item
 * rather than all fifteen.
 */
const NihssItemSection = memo(function NihssItemSection({
  field,
  title,
  subtitle,
  score,
  maximum,
  options,
  untestable,
  onChoose,
}: NihssItemSectionProps) {
  const answered = isOffered(options, score);
  return (
    <CollapsibleSection
      class="nihss-section"
      names={SECTION_NAMES}
      arrows={ARROWS}
      title={
        <>
          <span class="nihss-item__name">{title}</span>
          <span class="nihss-item__subtitle">{subtitle}</span>
        </>
      }
      badge={`${answered ? score : NO_VALUE}/${maximum}`}
      badgeClass={answered && score > 0 ? 'has-value' : undefined}
    >
      <OptionRow
        kind="button"
        label={title}
        options={options}
        value={score}
        onChange={(value) => onChoose(field, value)}
        class="nihss-options"
        optionClass="nihss-option"
        activeClass="nihss-option--active"
        content={(choice) => (
          <>
            <span class="nihss-option__key" aria-hidden="true">
              {keyLetter(choice.value)}
            </span>
            <span class="nihss-option__label">{choice.label}</span>
          </>
        )}
      />
      <div class="nihss-criteria">
        <div class="nihss-criteria__heading">评分标准</div>
        <ul class="nihss-criteria__list">
          {options.map((choice) => (
            <li key={choice.value}>
              <strong>{keyLetter(choice.value)}</strong>: {choice.description}
            </li>
          ))}
        </ul>
        {untestable && <p class="nihss-criteria__untestable">{untestable}</p>}
      </div>
    </CollapsibleSection>
  );
});

function ResultPanel({ input, result }: { input: NihssInput; result: NihssResult }) {
  return (
    <ScoreResult
      look="card"
      score={result.totalScore}
      caption={{ text: `总分 (${NIHSS_LOWEST}-${NIHSS_HIGHEST})`, at: 'below' }}
      names={{ root: 'nihss-result' }}
      level={{
        text: result.severity,
        severity: bandOf(NIHSS_LEVELS, result.totalScore).severity,
        class: `nihss-severity ${levelClass(result.severityLevel)}`,
      }}
      advice={{ text: result.interpretation }}
      footer={
        <div class="nihss-guide">
          <h2 class="nihss-guide__heading">严重程度参考</h2>
          <ul class="nihss-guide__list">
            {GUIDE.map(({ severityLevel, severity, range, guide }) => (
              <li key={severityLevel} class="nihss-guide__entry">
                <LevelPill
                  class={`guide-severity ${levelClass(severityLevel)}`}
                  severity={severity}
                >
                  {range}
                </LevelPill>{' '}
                {guide}
              </li>
            ))}
          </ul>
        </div>
      }
      reference={`参考：${result.reference}`}
      chartNote={nihssChartNote(input, result)}
    >
      <div class="nihss-breakdown">
        <h2 class="nihss-breakdown__heading">得分明细</h2>
        <div class="nihss-breakdown__tiles">
          {NIHSS_SUBTOTALS.map(({ key, caption }) => (
            <div key={key} class="nihss-breakdown__tile">
              <div class="nihss-breakdown__caption">{caption}</div>
              <div class="nihss-breakdown__value">{result[key]}</div>
            </div>
          ))}
        </div>
      </div>
    </ScoreResult>
  );
}
