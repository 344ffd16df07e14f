import type { ScreenNames } from './names';
import { bmiNames } from './bmi';
import { gcsNames } from './gcs';
import { mewsNames } from './mews';
import { morseNames } from './morse';
import { bradenNames } from './braden';
import { sofaNames } from './sofa';
import { apache2Names } from './apache2';
import { qsofaNames } from './qsofa';
import { ibwNames } from './ibw';
import { daysNames } from './days';
import { dripNames } from './drip';
import { pediatricNames } from './pediatric';
import { countdownNames } from './countdown';
import { painNames } from './pain';
import { cha2ds2Names } from './cha2ds2';
import { hasbledNames } from './hasbled';
import { wellsNames } from './wells';
import { nihssNames } from './nihss';
import { curb65Names } from './curb65';
import { childpughNames } from './childpugh';
import { creatinineNames } from './creatinine';
import { unitConvertNames } from './unit-convert';
import { abbrevNames } from './abbrev';
import { solventNames } from './solvent';
import { standaloneUnitConvertNames } from './standalone-unit-convert';
import { standaloneAbbrevNames } from './standalone-abbrev';
import { homeNames } from './home';
import { calcPageNames } from './calc-page';
import { navNames } from './nav';
import { criticalNames } from './critical';

/**
 * Every screen's named elements, by screen: the frame's screens and each
 * tool whose classes, ids and texts are the page's interface.
 */
export const screenNames: Readonly<Record<string, ScreenNames>> = {
  bmi: bmiNames,
  gcs: gcsNames,
  mews: mewsNames,
  morse: morseNames,
  braden: bradenNames,
  sofa: sofaNames,
  apache2: apache2Names,
  qsofa: qsofaNames,
  ibw: ibwNames,
  days: daysNames,
  drip: dripNames,
  pediatric: pediatricNames,
  countdown: countdownNames,
  pain: painNames,
  cha2ds2: cha2ds2Names,
  hasbled: hasbledNames,
  wells: wellsNames,
  nihss: nihssNames,
  curb65: curb65Names,
  childpugh: childpughNames,
  creatinine: creatinineNames,
  'unit-convert': unitConvertNames,
  abbrev: abbrevNames,
  solvent: solventNames,
  'standalone-unit-convert': standaloneUnitConvertNames,
  'standalone-abbrev': standaloneAbbrevNames,
  home: homeNames,
  'calc-page': calcPageNames,
  nav: navNames,
  critical: criticalNames,
};
