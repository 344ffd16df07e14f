import { expect, test } from '@playwright/test';

test('a drip rate from volume, set and duration; the adjust buttons and the volume message', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^IV滴速计算器$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/drip$/);

  const form = page.locator('.drip-calculator');
  const result = form.locator('.result-section');
  const volume = form.getByRole('spinbutton', { name: '输液量' });
  const duration = form.getByRole('spinbutton', { name: '输液时长' });
  const words = form.locator('.time-display');
  const factor = (name: string) => form.getByRole('button', { name, exact: true });

  await expect(result).toHaveCount(0);
  await expect(duration).toHaveValue('10');
  await expect(words).toHaveText('10分钟');
  await expect(factor('20滴/mL (标准输液器)')).toHaveCSS('background-color', 'rgb(0, 123, 255)');
  await expect(factor('10滴/mL')).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  // The four sets share one row.
  const tops = await form
    .locator('.drip-factor-btn')
    .evaluateAll((buttons) => buttons.map((button) => button.getBoundingClientRect().top));
  expect(new Set(tops).size).toBe(1);

  await volume.fill('500');
  await factor('15滴/mL').click();
  await expect(factor('15滴/mL')).toHaveCSS('color', 'rgb(255, 255, 255)');
  await factor('20滴/mL (标准输液器)').click();
  await expect(factor('20滴/mL (标准输液器)')).toHaveCSS('color', 'rgb(255, 255, 255)');
  await duration.fill('240');
  await expect(words).toHaveText('4小时0分钟');

  const value = result.locator('.result-value');
  await expect(value).toHaveText('41.7');
  await expect(result.locator('.result-main')).toHaveText('41.7滴/分钟');
  await expect(value).toHaveCSS('font-size', '64px');
  await expect(value).toHaveCSS('font-weight', '800');
  await expect(value).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(0, 123, 255), rgb(0, 86, 179))',
  );
  await expect(result).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  await expect(result).toHaveCSS('border-top-left-radius', '16px');
  await expect(result.locator('.result-details')).toHaveCSS(
    'background-color',
    'rgb(248, 249, 250)',
  );
  await expect(result.locator('.result-item__value')).toHaveText(['500 mL', '240 分钟']);
  await expect(result.locator('.result-reference')).toHaveText('参考：临床静脉护理指南');
  await expect(duration).toHaveCSS('width', '80px');

  // "+10" stops at 1440 and "-10" counts down from above it; ".5" has no whole
  // number, so the buttons count from 10 instead.
  await duration.fill('2000');
  await expect(value).toHaveText('5');
  await form.getByRole('button', { name: '+10' }).click();
  await expect(duration).toHaveValue('1440');
  await expect(words).toHaveText('24小时0分钟');
  await duration.fill('.5');
  await expect(value).toHaveText('20000');
  await expect(words).toHaveText('0分钟');
  await form.getByRole('button', { name: '-10' }).click();
  await expect(duration).toHaveValue('10');
  await expect(value).toHaveText('1000');

  await volume.fill('0');
  await expect(result).toHaveCount(0);
  const message = form.locator('.input-field__error');
  await expect(message).toHaveText('输液量需大于0');
  await expect(message).toHaveCSS('color', 'rgb(255, 77, 79)');
  await expect(volume).toHaveCSS('border-top-color', 'rgb(255, 77, 79)');
  await volume.fill('');
  await expect(message).toHaveCount(0);
});
