import { describe, expect, it } from 'vitest';
import { levelClasses } from './severity';

describe('levelClasses', () => {
  it.each([
    // A level name of its own gets the palette class beside it.
    ['risk-badge risk-high', 'severe', 'risk-badge risk-high severity-severe'],
    [undefined, 'normal', 'severity-normal'],
    // A name the sheet paints with that very level needs no second class…
    [
      'nihss-severity severity-moderate-severe',
      'severe',
      'nihss-severity severity-moderate-severe',
    ],
    ['nihss-severity severity-none', 'normal', 'nihss-severity severity-none'],
    // A name outside the palette's family keeps the palette class beside it.
    ['bmi-category category-肥胖', 'severe', 'bmi-category category-肥胖 severity-severe'],
    ['guide-severity severity-moderate', 'moderate', 'guide-severity severity-moderate'],
    // …but a name painted with another level keeps the palette class that paints it.
    [
      'nihss-severity severity-severe',
      'critical',
      'nihss-severity severity-severe severity-critical',
    ],
    ['gcs-severity severity-mild', 'normal', 'gcs-severity severity-mild severity-normal'],
  ] as const)('%s painted %s is "%s"', (own, severity, expected) => {
    expect(levelClasses(own, severity)).toBe(expected);
  });
});
