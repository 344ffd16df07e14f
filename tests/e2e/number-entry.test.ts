import { expect, test, type Locator, type Page } from '@playwright/test';
import { NOT_A_NUMBER_MESSAGE } from '../../ui/lib/fields';
import { toAsciiNumber } from '../../ui/lib/numberEntry';
import {
  LARGE_PASTE,
  NUMBER_ENTRY_CASES,
  USUAL_TEXT,
  otherField,
  shownIn,
} from '../../ui/lib/numberEntry.fixture';

// Number entry in Chromium (the engine of the Windows window) on the BMI form,
// row by row of the table every layer checks.

test.use({ permissions: ['clipboard-read', 'clipboard-write'] });

/** The ways text reaches a field: keys, a paste, an input method's commit with and without a composition. */
const ENTRIES = {
  typed: (field: Locator, text: string) => field.pressSequentially(text),
  pasted: async (field: Locator, text: string) => {
    await field.page().evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
    await field.press('Control+V');
  },
  committed: async (field: Locator, text: string) => {
    const cdp = await field.page().context().newCDPSession(field.page());
    await cdp.send('Input.insertText', { text });
  },
  composed: async (field: Locator, text: string) => {
    const cdp = await field.page().context().newCDPSession(field.page());
    const end = text.length;
    await cdp.send('Input.imeSetComposition', { text, selectionStart: end, selectionEnd: end });
    await cdp.send('Input.insertText', { text });
  },
};

/** The text the field shows, which its value does not tell once the engine cannot read it. */
const shownText = (field: Locator) =>
  field.evaluate((input: HTMLInputElement) => {
    input.select();
    return String(document.getSelection());
  });

async function openBmi(page: Page) {
  await page.goto('/calc/bmi');
  const fields = { height: page.locator('#height'), weight: page.locator('#weight') };
  await fields.height.waitFor();
  return fields;
}

/** The form's answer: a message under the field or none, an index or none. */
async function expectAnswer(
  page: Page,
  fieldId: string,
  { bmi, message }: { bmi: string | null; message: string | null },
) {
  const messageLine = page.locator(`#${fieldId}-error`);
  const index = page.locator('.result-section .value');
  // The settled state first, then what must be absent from it.
  if (message !== null) await expect(messageLine).toHaveText(message);
  if (bmi !== null) await expect(index).toHaveText(bmi);
  if (message === null) await expect(messageLine).toHaveCount(0);
  if (bmi === null) await expect(index).toHaveCount(0);
}

for (const [method, enter] of Object.entries(ENTRIES)) {
  test.describe(`${method} into a number field`, () => {
    for (const row of NUMBER_ENTRY_CASES) {
      test(`${row.typed} in ${row.field}`, async ({ page }) => {
        const fields = await openBmi(page);
        await fields[otherField(row.field)].fill(USUAL_TEXT[otherField(row.field)]);
        await fields[row.field].click();
        await enter(fields[row.field], row.typed);
        await expectAnswer(page, row.field, row);
        expect(await shownText(fields[row.field])).toBe(shownIn('chromium', row));
      });
    }
  });
}

test('a pasted mebibyte is cut to what a field holds and questioned', async ({ page }) => {
  const fields = await openBmi(page);
  await fields.height.fill(USUAL_TEXT.height);
  await fields.weight.click();
  await ENTRIES.pasted(fields.weight, LARGE_PASTE.pasted);
  await expectAnswer(page, 'weight', LARGE_PASTE);
  expect(await shownText(fields.weight)).toBe(LARGE_PASTE.shown);
});

test('a dropped character questions the field until the person edits what it shows', async ({
  page,
}) => {
  const fields = await openBmi(page);
  await fields.height.fill(USUAL_TEXT.height);
  await fields.weight.click();
  // Chromium drops the comma: the field shows "65".
  await fields.weight.pressSequentially('6,5');
  await expectAnswer(page, 'weight', { bmi: null, message: NOT_A_NUMBER_MESSAGE });

  await fields.weight.press('Backspace');
  await expectAnswer(page, 'weight', { bmi: '2', message: '体重需在10-300kg之间' });
  await fields.weight.pressSequentially('5');
  await expectAnswer(page, 'weight', { bmi: '21.2', message: null });

  // Typing over the whole text starts afresh.
  await fields.weight.pressSequentially(',');
  await expectAnswer(page, 'weight', { bmi: null, message: NOT_A_NUMBER_MESSAGE });
  await fields.weight.selectText();
  await fields.weight.pressSequentially('70');
  await expectAnswer(page, 'weight', { bmi: '22.9', message: null });
});

/** The number fields a form draws itself rather than through the shared field group. */
const OWN_FIELDS: {
  screen: string;
  route: string;
  field: (page: Page) => Locator;
  prepare?: (page: Page) => Promise<void>;
  /** What a person presses for the answer once the number is typed, if anything. */
  start?: (page: Page) => Promise<void>;
  fullWidth: { typed: string; answer: string };
  /** The answer while the field is questioned: none, or the one of the "1" typed before the comma. */
  questioned: string | null;
}[] = [
  {
    screen: 'the unit conversion tool',
    route: '/calc/unit-convert',
    field: (page) => page.getByRole('spinbutton', { name: '数值' }),
    fullWidth: { typed: '７．５', answer: '135.14' },
    questioned: '—',
  },
  {
    screen: 'the conversion screen',
    route: '/unit-convert',
    field: (page) => page.getByPlaceholder('输入数值'),
    prepare: async (page) => {
      await page.getByRole('button', { name: '肌酐', exact: true }).click();
      await page.getByRole('combobox').nth(0).selectOption('μmol/L');
      await page.getByRole('combobox').nth(1).selectOption('mg/dL');
    },
    fullWidth: { typed: '１００', answer: '1.13' },
    // The screen keeps its last conversion on show while the value is unreadable.
    questioned: '0.01',
  },
  {
    screen: 'the countdown',
    route: '/calc/countdown',
    field: (page) => page.getByRole('spinbutton', { name: '分钟' }),
    start: (page) => page.getByRole('button', { name: '开始', exact: true }).click(),
    fullWidth: { typed: '１５', answer: '15:00' },
    questioned: null,
  },
];

const answerOf = (page: Page) =>
  page.locator('.result-display, .unit-convert-page__value, .countdown-display .time-display');

for (const own of OWN_FIELDS) {
  test(`${own.screen} takes full-width digits and reads nothing from "1,5"`, async ({ page }) => {
    // The countdown's clock stands still, so its time reads as it started.
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 60_000);
    await page.goto(own.route);
    const field = own.field(page);
    await field.waitFor();
    await own.prepare?.(page);

    await field.pressSequentially(own.fullWidth.typed);
    await own.start?.(page);
    await expect(answerOf(page)).toHaveText(own.fullWidth.answer);
    expect(await shownText(field)).toBe(toAsciiNumber(own.fullWidth.typed));

    await page.reload();
    await field.waitFor();
    await own.prepare?.(page);
    await field.pressSequentially('1,5');
    await expect(field).toHaveAccessibleDescription(NOT_A_NUMBER_MESSAGE);
    await own.start?.(page);
    if (own.questioned === null) await expect(answerOf(page)).toHaveCount(0);
    else await expect(answerOf(page)).toHaveText(own.questioned);
    // Deleting the 5 leaves what the person sees, which is read again.
    await field.press('Backspace');
    await expect(page.getByText(NOT_A_NUMBER_MESSAGE)).toHaveCount(0);
  });
}
