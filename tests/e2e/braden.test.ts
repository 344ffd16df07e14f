import { expect, test } from '@playwright/test';

const BLUE = 'rgb(25, 118, 210)';
const WHITE = 'rgb(255, 255, 255)';

test('lowering the sub-scales walks the score down the five levels, each pill on its palette pair', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^Braden压疮评估$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/braden$/);

  const form = page.locator('.braden-calculator');
  const result = form.locator('.score-result');
  const score = result.locator('.score-result__score');
  const pill = result.locator('.score-result__level');
  const advice = result.locator('.score-result__advice');
  const card = (caption: string) => form.locator('.braden-subscale').filter({ hasText: caption });
  const button = (caption: string, points: number) =>
    card(caption).getByRole('button', { name: `${points}分` });

  // On opening: 23 of 23, no risk on the normal pair.
  await expect(score).toHaveText('23');
  await expect(score).toHaveCSS('font-size', '64px');
  await expect(score).toHaveCSS('font-weight', '800');
  await expect(score).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(25, 118, 210), rgb(13, 71, 161))',
  );
  await expect(result.locator('.score-result__suffix')).toHaveText('/ 23');
  await expect(result.locator('.score-result__suffix')).toHaveCSS('color', 'rgb(153, 153, 153)');
  await expect(result).toHaveCSS('background-color', WHITE);
  await expect(pill).toHaveText('无风险');
  await expect(pill).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(pill).toHaveCSS('color', 'rgb(22, 101, 52)');
  await expect(advice).toHaveCSS('background-color', 'rgb(255, 243, 224)');
  await expect(advice.locator('.score-result__advice-caption')).toHaveText('护理措施');
  await expect(advice.locator('.score-result__advice-caption')).toHaveCSS(
    'color',
    'rgb(230, 81, 0)',
  );
  await expect(result.locator('.score-result__reference')).toHaveText(
    '参考：Braden压疮风险评估量表（修订版）',
  );

  // Buttons share the row equally, each descriptor stands centred under its button.
  const layout = await form.locator('.braden-subscale').evaluateAll((cards) =>
    cards.map((subscale) => {
      const centres = (selector: string) =>
        [...subscale.querySelectorAll(selector)].map((element) => {
          const box = element.getBoundingClientRect();
          return { centre: box.left + box.width / 2, width: box.width, top: box.top };
        });
      return {
        buttons: centres('.option-btn'),
        descriptors: centres('.braden-subscale__descriptor'),
      };
    }),
  );
  expect(layout.map(({ buttons }) => buttons.length)).toEqual([4, 4, 4, 4, 4, 3]);
  for (const { buttons, descriptors } of layout) {
    expect(descriptors).toHaveLength(buttons.length);
    buttons.forEach((box, index) => {
      expect(box.width).toBeCloseTo(buttons[0].width, 0);
      expect(descriptors[index].centre).toBeCloseTo(box.centre, 0);
      expect(descriptors[index].top).toBeGreaterThan(box.top);
    });
  }
  const descriptor = form.locator('.braden-subscale__descriptor').first();
  await expect(descriptor).toHaveText('完全受限');
  await expect(descriptor).toHaveCSS('font-size', '12px');
  await expect(descriptor).toHaveCSS('color', 'rgb(153, 153, 153)');

  const perception = '1. 感知能力';
  await expect(button(perception, 4)).toHaveCSS('background-color', BLUE);
  await expect(button(perception, 4)).toHaveCSS('color', WHITE);
  await expect(button(perception, 3)).toHaveCSS('background-color', WHITE);

  const PAIRS = {
    无风险: ['rgb(220, 252, 231)', 'rgb(22, 101, 52)', '基础护理'],
    低危: ['rgb(236, 252, 203)', 'rgb(77, 124, 15)', '常规护理'],
    中危: ['rgb(255, 237, 213)', 'rgb(194, 65, 12)', '定时翻身'],
    高危: ['rgb(254, 226, 226)', 'rgb(185, 28, 28)', '加强翻身与皮肤护理'],
    极高危: ['rgb(254, 202, 202)', 'rgb(153, 27, 27)', '需立即采取预防措施'],
  } as const;
  const steps: [string, number, string, keyof typeof PAIRS][] = [
    [perception, 1, '20', '无风险'],
    ['2. 潮湿程度', 3, '19', '无风险'],
    ['2. 潮湿程度', 2, '18', '低危'],
    ['3. 活动能力', 1, '15', '低危'],
    ['4. 移动能力', 3, '14', '中危'],
    ['5. 营养摄取', 2, '12', '高危'],
    // Friction and shear at 1 takes 2 of its 3 points away.
    ['6. 摩擦力和剪切力', 1, '10', '高危'],
    ['4. 移动能力', 2, '9', '极高危'],
  ];
  for (const [caption, points, total, level] of steps) {
    const [background, colour, measure] = PAIRS[level];
    await button(caption, points).click();
    await expect(button(caption, points)).toHaveCSS('background-color', BLUE);
    await expect(score).toHaveText(total);
    await expect(pill).toHaveText(level);
    await expect(pill).toHaveCSS('background-color', background);
    await expect(pill).toHaveCSS('color', colour);
    await expect(advice.locator('.score-result__advice-text')).toHaveText(measure);
  }
  await expect(card('6. 摩擦力和剪切力').getByRole('button', { name: '4分' })).toHaveCount(0);
});
