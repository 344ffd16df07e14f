import { expect, test } from '@playwright/test';

const GREEN = 'rgb(76, 175, 80)';
const ORANGE = 'rgb(255, 152, 0)';

test('the solvent look-up opens from its card, narrows by name and colours each rating', async ({
  page,
}) => {
  // The card in the given home section; once used, the tool is listed under 最近使用 too.
  const openFromHome = async (section: string) => {
    await page
      .locator('.home__section')
      .filter({ has: page.locator('.home__section-title', { hasText: section }) })
      .locator('.calculator-card')
      .filter({ has: page.locator('.calculator-card__title', { hasText: /^药物溶媒速查$/ }) })
      .click();
    await expect(page).toHaveURL(/\/calc\/solvent$/);
  };
  await page.goto('/');
  await openFromHome('常用工具');

  const form = page.locator('.solvent-calculator');
  const search = form.locator('.search-box input');
  // A search hides the cards it leaves out: only the shown ones count.
  const cards = form.locator('.drug-list .drug-item:not([hidden])');
  const card = (drug: string) =>
    cards.filter({ has: page.locator('.drug-name', { hasText: new RegExp(`^${drug}$`) }) });
  const noResult = form.locator('.no-result');

  // On opening: an empty pill search box, the coloured legend and every drug.
  await expect(search).toHaveValue('');
  await expect(search).toHaveAttribute('placeholder', '搜索药物名称...');
  await expect(search).toHaveCSS('border-top-left-radius', '24px');
  await expect(search).toHaveCSS('font-size', '14px');
  const legend = form.locator('.legend .legend-item');
  await expect(legend).toHaveText(['✓ 配伍 可配伍', '△ 注意 配伍需注意', '✗ 禁忌 不宜配伍']);
  for (const [index, color, background] of [
    [0, 'rgb(46, 125, 50)', 'rgb(232, 245, 233)'],
    [1, 'rgb(230, 81, 0)', 'rgb(255, 243, 224)'],
    [2, 'rgb(198, 40, 40)', 'rgb(255, 235, 238)'],
  ] as const) {
    await expect(legend.nth(index)).toHaveCSS('color', color);
    await expect(legend.nth(index)).toHaveCSS('background-color', background);
  }
  const legendTops = await legend.evaluateAll((items) =>
    items.map((item) => Math.round(item.getBoundingClientRect().top)),
  );
  expect(new Set(legendTops).size).toBe(1);
  await expect(cards).toHaveCount(90);
  await expect(cards.first().locator('.drug-name')).toHaveText('氯化钾');
  await expect(cards.last().locator('.drug-name')).toHaveText('热毒宁');
  await expect(noResult).toHaveCount(0);

  const potassium = card('氯化钾');
  await expect(potassium.locator('.solvent-tag')).toHaveText(['5% GS', '10% GS', 'NS']);
  await expect(potassium.locator('.solvent-tag').first()).toHaveCSS('color', 'rgb(102, 102, 102)');
  await expect(potassium.locator('.solvent-tag').first()).toHaveCSS(
    'background-color',
    'rgb(245, 245, 245)',
  );
  await expect(potassium.locator('.drug-note')).toHaveText(
    '💡 须稀释后静滴，严禁静脉推注；浓度一般≤3.4 g/L（45 mmol/L），速度≤0.75 g/h（10 mmol/h）',
  );

  // The search box takes the blue border while typing; 头孢 leaves the six cephalosporins.
  await search.click();
  await expect(search).toHaveCSS('border-top-color', 'rgb(25, 118, 210)');
  await search.fill('头孢');
  await expect(cards.locator('.drug-name')).toHaveText([
    '头孢唑林',
    '头孢呋辛',
    '头孢曲松',
    '头孢他啶',
    '头孢哌酮',
    '头孢吡肟',
  ]);
  const cefoperazone = card('头孢哌酮');
  await expect(cefoperazone.locator('.compat-badge')).toHaveText('△');
  await expect(cefoperazone.locator('.compat-badge')).toHaveCSS('color', ORANGE);
  await expect(cefoperazone.locator('.compat-badge')).toHaveCSS('font-weight', '700');
  await expect(cefoperazone).toHaveCSS('border-left-color', ORANGE);
  await expect(cefoperazone).toHaveCSS('border-left-width', '4px');
  await expect(cefoperazone.locator('.drug-note')).toHaveText(
    '💡 头孢菌素不推荐用药前常规皮试（仅既往有青霉素或头孢菌素速发型过敏史、或说明书要求时皮试）；不可与氨基糖苷类直接混合',
  );
  await expect(cefoperazone.locator('.drug-note')).toHaveCSS('color', 'rgb(136, 136, 136)');
  const ceftriaxone = card('头孢曲松');
  await expect(ceftriaxone.locator('.compat-badge')).toHaveText('✓');
  await expect(ceftriaxone.locator('.compat-badge')).toHaveCSS('color', GREEN);
  await expect(ceftriaxone).toHaveCSS('border-left-color', GREEN);
  await expect(ceftriaxone.locator('.drug-name')).toHaveCSS('font-weight', '600');
  await expect(ceftriaxone.locator('.drug-name')).toHaveCSS('color', 'rgb(51, 51, 51)');

  // A ready-to-use infusion has no solvent row; its note, right under the name, says why.
  await search.fill('甘露');
  const mannitol = card('甘露醇');
  await expect(cards).toHaveCount(1);
  await expect(mannitol.locator('.compat-badge')).toHaveText('△');
  await expect(mannitol.locator('.solvent-tag')).toHaveCount(0);
  await expect(mannitol.locator('.drug-note')).toHaveText(
    '💡 成品输液，直接静脉滴注，不需另加溶媒；不宜与其他药物混合',
  );
  const nameBottom = await mannitol
    .locator('.drug-header')
    .evaluate((header) => header.getBoundingClientRect().bottom);
  const noteTop = await mannitol
    .locator('.drug-note')
    .evaluate((note) => note.getBoundingClientRect().top);
  expect(noteTop - nameBottom).toBe(8);

  // Case is ignored; the text is not trimmed, and solvents are not searched.
  await search.fill('iia');
  await expect(cards.locator('.drug-name')).toHaveText(['丹参酮IIA']);
  await search.fill('头孢 ');
  await expect(cards).toHaveCount(0);
  await expect(noResult).toHaveText('未找到相关药物');
  await expect(noResult).toHaveCSS('text-align', 'center');
  await search.fill('NS');
  await expect(cards).toHaveCount(0);
  await expect(noResult).toBeVisible();

  // Leaving and coming back shows the whole list again.
  await page.goBack();
  await openFromHome('最近使用');
  await expect(search).toHaveValue('');
  await expect(cards).toHaveCount(90);
});
