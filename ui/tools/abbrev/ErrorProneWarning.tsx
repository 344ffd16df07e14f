import { LevelPill } from '../../styles/LevelPill';
import { errorProneListNames, type ErrorProneNote } from './errorProne';

// Both abbreviation screens draw these on their cards and lay them out in
// their own stylesheets; the colours are the palette's, so they hold in either theme.

/** The mark beside an abbreviation that a safety list names. */
export function ErrorProneBadge() {
  return (
    <LevelPill class="abbrev-warning-badge" severity="severe">
      ⚠ 易错
    </LevelPill>
  );
}

/** How the abbreviation is misread, what to write instead and who says so, as text on the card. */
export function ErrorProneLines({ note }: { note: ErrorProneNote }) {
  return (
    <div class="abbrev-warning">
      <p class="abbrev-warning__reason">易错原因：{note.reason}</p>
      <p class="abbrev-warning__safer">建议写法：{note.saferWriting}</p>
      <p class="abbrev-warning__source">
        来源：{note.lists.map((list) => errorProneListNames[list]).join('；')}
      </p>
    </div>
  );
}
