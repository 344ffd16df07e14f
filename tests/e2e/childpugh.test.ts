import { expect, test } from '@playwright/test';

test('three laboratory values give the grade card, coloured by grade; a negative value withdraws it', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^Child-Pugh分级$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/childpugh$/);

  const form = page.locator('.childpugh-calculator');
  const result = form.locator('.score-result');
  const bilirubin = form.getByRole('spinbutton', { name: '总胆红素 (μmol/L)' });
  const albumin = form.getByRole('spinbutton', { name: '白蛋白 (g/L)' });
  const pt = form.getByRole('spinbutton', { name: '凝血酶原时间延长 (秒)' });
  const ascites = form.getByRole('group', { name: '腹水' });
  const badge = result.locator('.score-result__level');

  await expect(result).toHaveCount(0);
  await expect(ascites.getByRole('button', { name: '无 (+1)' })).toHaveCSS(
    'background-color',
    'rgb(25, 118, 210)',
  );
  await expect(ascites.getByRole('button', { name: '轻度 (+2)' })).toHaveCSS(
    'background-color',
    'rgb(255, 255, 255)',
  );

  await bilirubin.fill('20');
  await albumin.fill('40');
  await pt.fill('2');
  const score = result.locator('.score-result__score');
  await expect(score).toHaveText('5');
  await expect(score).toHaveCSS('font-size', '56px');
  await expect(score).toHaveCSS('font-weight', '800');
  await expect(score).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(25, 118, 210), rgb(13, 71, 161))',
  );
  await expect(result).toHaveCSS('border-top-left-radius', '16px');
  await expect(badge).toHaveText('A级');
  await expect(badge).toHaveCSS('font-size', '24px');
  await expect(badge).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(badge).toHaveCSS('color', 'rgb(22, 101, 52)');
  await expect(result.locator('.score-result__facts')).toHaveCSS(
    'background-color',
    'rgb(248, 249, 250)',
  );
  await expect(result.locator('.score-result__advice')).toHaveCSS(
    'background-color',
    'rgb(255, 243, 224)',
  );
  await expect(result.locator('.score-result__advice-caption')).toHaveCSS(
    'color',
    'rgb(230, 81, 0)',
  );

  // 34.2 and 35 are both 2-point values: 2 + 2 + 1 + 2 (mild ascites) + 1 = 8.
  await bilirubin.fill('34.2');
  await albumin.fill('35');
  await ascites.getByRole('button', { name: '轻度 (+2)' }).click();
  await expect(score).toHaveText('8');
  await expect(badge).toHaveText('B级');
  await expect(badge).toHaveCSS('background-color', 'rgb(255, 237, 213)');
  await expect(badge).toHaveCSS('color', 'rgb(194, 65, 12)');
  await expect(result.locator('.score-result__fact-value')).toHaveText(['约30%', '肝功能中度损害']);

  await form
    .getByRole('group', { name: '肝性脑病' })
    .getByRole('button', { name: 'III-IV级 (+3)' })
    .click();
  await expect(score).toHaveText('10');
  await expect(badge).toHaveText('C级');
  await expect(badge).toHaveCSS('background-color', 'rgb(254, 226, 226)');
  await expect(badge).toHaveCSS('color', 'rgb(185, 28, 28)');

  await pt.fill('-1');
  await expect(result).toHaveCount(0);
  await expect(form.locator('.error-text')).toHaveCount(0);
  await pt.fill('0');
  await expect(score).toHaveText('10');
});
