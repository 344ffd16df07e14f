import { expect, test, type Locator, type Page } from '@playwright/test';
import { contrastRatio, normaliseColour } from '../../ui/lib/contrast';

const themes = ['light', 'dark'] as const;
type Theme = (typeof themes)[number];

// The settings store holds the chosen theme; the root attribute is set here as well, so the
// palette is under test whether or not the screen that applies the setting is present.
async function useTheme(page: Page, theme: Theme) {
  if (theme === 'light') return;
  await page.addInitScript(() => {
    localStorage.setItem(
      'quorvex-settings',
      JSON.stringify({
        state: { theme: 'dark', defaultDepartment: 'all', resultDecimal: 2 },
        version: 0,
      }),
    );
    // The script runs before the document has its root element: mark the root as it appears.
    new MutationObserver((_, observer) => {
      if (!document.documentElement) return;
      document.documentElement.dataset.theme = 'dark';
      observer.disconnect();
    }).observe(document, { childList: true });
  });
}

/** The element's text colour and the first opaque background behind it (its own or an ancestor's). */
async function colours(locator: Locator): Promise<{ text: string; background: string }> {
  const [color, backgrounds] = await locator.evaluate((element) => {
    const layers: string[] = [];
    for (let at: Element | null = element; at; at = at.parentElement) {
      layers.push(getComputedStyle(at).backgroundColor);
    }
    return [getComputedStyle(element).color, layers] as const;
  });
  const text = normaliseColour(color);
  const background = backgrounds.map(normaliseColour).find((layer) => layer !== null);
  if (!text || !background) throw new Error(`not opaque: ${color} on ${backgrounds.join(' / ')}`);
  return { text, background };
}

async function expectReadable(locator: Locator, minimum = 4.5) {
  const { text, background } = await colours(locator);
  expect(contrastRatio(text, background), `${text} on ${background}`).toBeGreaterThanOrEqual(
    minimum,
  );
}

const grounds: Record<Theme, { page: string; card: string }> = {
  light: { page: '#f5f5f5', card: '#ffffff' },
  dark: { page: '#141414', card: '#1f1f1f' },
};

for (const theme of themes) {
  test(`home screen in the ${theme} palette`, async ({ page }, testInfo) => {
    await useTheme(page, theme);
    await page.goto('/');
    const card = page.locator('.calculator-card').first();
    await expect(card).toBeVisible();

    expect((await colours(page.locator('.app'))).background).toBe(grounds[theme].page);
    if (theme === 'dark') {
      expect((await colours(page.locator('body'))).background).toBe(grounds.dark.page);
    }
    expect((await colours(card)).background).toBe(grounds[theme].card);
    await expectReadable(card.locator('.calculator-card__title'));
    await expectReadable(card.locator('.calculator-card__desc'));
    await expectReadable(page.locator('.dept-nav__item').nth(1));
    await expectReadable(
      page.locator('.calculator-card__badge').first(),
      theme === 'dark' ? 4.5 : 2.9,
    );

    await testInfo.attach(`home-${theme}.png`, {
      body: await page.screenshot({ fullPage: true }),
      contentType: 'image/png',
    });
  });

  test(`SOFA in the ${theme} palette`, async ({ page }, testInfo) => {
    await useTheme(page, theme);
    await page.goto('/calc/sofa');
    await page.locator('#sofa-pao2').fill('80');
    await page.locator('#sofa-platelets').fill('150');
    await page.locator('#sofa-bilirubin').fill('1.2');
    await page.locator('#sofa-map').fill('70');
    await page.locator('#sofa-creatinine').fill('1.0');
    const form = page.locator('.sofa-calculator');
    const pill = form.locator('.score-result__level');
    await expect(pill).toHaveText('正常');

    const section = form.locator('.collapsible').first();
    expect((await colours(section)).background).toBe(grounds[theme].card);
    await expectReadable(section.locator('.collapsible__header'));
    await expectReadable(form.locator('.collapsible__badge').first(), theme === 'dark' ? 4.5 : 2.9);
    await expectReadable(form.locator('#sofa-pao2'));
    await expectReadable(pill);
    expect((await colours(pill)).background).toBe(theme === 'dark' ? '#14532d' : '#dcfce7');

    await testInfo.attach(`sofa-${theme}.png`, {
      body: await page.screenshot({ fullPage: true }),
      contentType: 'image/png',
    });
  });
}
