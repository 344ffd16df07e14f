import type { ComponentChildren } from 'preact';
import { classes } from '../lib/classes';
import { levelClasses, type Severity } from '../lib/severity';
import { useAnnouncement } from './Announcer';
import { ChartNote } from './ChartNote';

/** One figure a level carries, such as a mortality or a yearly rate. */
export interface ScoreFact {
  readonly caption: string;
  readonly value: ComponentChildren;
  /** A line under the value, such as the same figure written another way ("约 42%"). */
  readonly detail?: string;
  /** The tool's own class for this figure's box, such as `result-risk`. */
  readonly class?: string;
}

/**
 * The tool's own classes for the parts of its result (`result-section`,
 * `score-value` …), which the card carries beside its shared ones, so the
 * names a form has always had stay on the element they name.
 */
export interface ScoreResultNames {
  readonly root?: string;
  readonly caption?: string;
  readonly line?: string;
  readonly score?: string;
  readonly suffix?: string;
  readonly facts?: string;
  readonly advice?: string;
  readonly adviceCaption?: string;
  readonly adviceText?: string;
  readonly interpretation?: string;
  readonly reference?: string;
}

interface ScoreResultProps {
  /**
   * `card`: a bordered card whose digits are painted with the accent
   * gradient; `panel`: a gradient panel with white text, its gradient the
   * form's `--score-panel` or the shared violet one.
   */
  look: 'card' | 'panel';
  /** The score as shown, already formatted. */
  score: string | number;
  /** Right after the score on its line: "/ 9", "分". */
  suffix?: string;
  /** A name above the score line ("APACHE II"), before the score on its line, or under it ("总分 (3-15)"). */
  caption?: { readonly text: string; readonly at: 'above' | 'before' | 'below' };
  /**
   * The band's text, painted with its severity; a band without one shows
   * plain text. `class` holds the tool's own names for the element beside
   * the palette class (`risk-badge risk-high`).
   */
  level?: { readonly text: string; readonly severity?: Severity; readonly class?: string };
  /** What the form shows between the level and its figures, such as the parts of a total. */
  breakdown?: ComponentChildren;
  /** The band's figures, each a caption over its value. */
  facts?: readonly ScoreFact[];
  /** What the band advises: a captioned box, or a plain paragraph when it has no caption. */
  advice?: { readonly caption?: string; readonly text: string };
  /** The tool's own classes for the card's parts. */
  names?: ScoreResultNames;
  /** The whole source line as the form words it ("参考：…"). */
  reference: string;
  /** The "复制结果" line for the patient record. */
  chartNote: string;
  /** What the form adds between the level's figures and the advice (tables, tiles). */
  children?: ComponentChildren;
  /** What the form adds after the advice, before the source. */
  footer?: ComponentChildren;
}

/**
 * The result of a score: the score, its level in the severity palette, the
 * level's figures and advice, the source and the chart-note button. Its look
 * is the global sheet's; a form that differs in a size or a colour says so in
 * its own block against these classes. It reads out its score and level
 * once they settle.
 */
export function ScoreResult({
  look,
  score,
  suffix,
  caption,
  level,
  breakdown,
  facts = [],
  advice,
  names = {},
  reference,
  chartNote,
  children,
  footer,
}: ScoreResultProps) {
  useAnnouncement(`${score}${suffix ?? ''}${level ? ` ${level.text}` : ''}`);
  const captionAt = (at: 'above' | 'before' | 'below', Tag: 'div' | 'span') =>
    caption?.at === at && (
      <Tag class={classes('score-result__caption', names.caption)}>{caption.text}</Tag>
    );
  return (
    <div class={classes(`score-result score-result--${look}`, names.root)}>
      {captionAt('above', 'div')}
      <div class={classes('score-result__line', names.line)}>
        {captionAt('before', 'span')}
        <span class={classes('score-result__score', names.score)}>{score}</span>
        {suffix && <span class={classes('score-result__suffix', names.suffix)}>{suffix}</span>}
      </div>
      {captionAt('below', 'div')}
      {level && (
        <div
          class={classes(
            'score-result__level',
            level.severity ? levelClasses(level.class, level.severity) : level.class,
          )}
        >
          {level.text}
        </div>
      )}
      {breakdown}
      {facts.length > 0 && (
        <div class={classes('score-result__facts', names.facts)}>
          {facts.map(({ caption: factCaption, value, detail, class: factClass }) => (
            <div key={factCaption} class={classes('score-result__fact', factClass)}>
              <div class="score-result__fact-caption">{factCaption}</div>
              <div class="score-result__fact-value">{value}</div>
              {detail && <div class="score-result__fact-detail">{detail}</div>}
            </div>
          ))}
        </div>
      )}
      {children}
      {advice &&
        (advice.caption ? (
          <div class={classes('score-result__advice', names.advice)}>
            <div class={classes('score-result__advice-caption', names.adviceCaption)}>
              {advice.caption}
            </div>
            <p class={classes('score-result__advice-text', names.adviceText)}>{advice.text}</p>
          </div>
        ) : (
          <p class={classes('score-result__interpretation', names.interpretation)}>{advice.text}</p>
        ))}
      {footer}
      <p class={classes('score-result__reference', names.reference)}>{reference}</p>
      <ChartNote note={chartNote} />
    </div>
  );
}
