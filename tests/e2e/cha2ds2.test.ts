import { expect, test } from '@playwright/test';

test('ticking factors raises the score, class and advice', async ({ page }) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^CHA₂DS₂-VASc评分$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/cha2ds2$/);

  const form = page.locator('.cha2ds2-calculator');
  const score = form.locator('.score-result__score');
  const badge = form.locator('.score-result__level');
  const risk = form.locator('.score-result__fact-value');
  const advice = form.locator('.score-result__advice-text');

  await expect(score).toHaveText('0');
  await expect(badge).toHaveText('低危');
  await expect(badge).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(risk).toHaveText('0%');
  await expect(form.locator('.score-result__reference')).toHaveText(
    '参考: 2023 AHA/ACC Guideline for AF Management',
  );

  // A click on the row text ticks the box once.
  await form.getByText('高血压 (HTN)', { exact: true }).click();
  await expect(form.getByRole('checkbox', { name: '高血压 (HTN)' })).toBeChecked();
  await expect(score).toHaveText('1');
  await expect(advice).toHaveText('考虑抗凝治疗（优选NOAC）。应与患者讨论获益与风险。');

  await form.getByText('女性', { exact: true }).click();
  await expect(score).toHaveText('2');
  await expect(badge).toHaveText('中危');
  await expect(badge).toHaveCSS('background-color', 'rgb(255, 237, 213)');
  await expect(badge).toHaveCSS('color', 'rgb(194, 65, 12)');
  await expect(risk).toHaveText('2.2%');
  await expect(advice).toHaveText('应考虑抗凝治疗（IIa类推荐）。应与患者讨论获益与风险。');

  await form.getByText('≥75岁', { exact: true }).click();
  await expect(score).toHaveText('4');
  await expect(badge).toHaveText('高危');
  await expect(badge).toHaveCSS('background-color', 'rgb(254, 226, 226)');
  await expect(risk).toHaveText('4%');

  // A click on the box itself unticks it once.
  await form.getByRole('checkbox', { name: '高血压 (HTN)' }).click();
  await expect(form.getByRole('checkbox', { name: '高血压 (HTN)' })).not.toBeChecked();
  await expect(score).toHaveText('3');
  await expect(risk).toHaveText('3.2%');
});

test('the age and sex choices stay native radios inside their grey rows', async ({ page }) => {
  await page.goto('/calc/cha2ds2');

  const age = page.getByRole('radio', { name: '<65岁' });
  await expect(age).toBeChecked();
  await expect(age).toHaveCSS('appearance', 'auto');
  await expect(age).toHaveCSS('width', '20px');
  await expect(page.locator('.cha2ds2-calculator .inline-group').first()).toHaveCSS(
    'background-color',
    'rgb(249, 249, 249)',
  );
});
