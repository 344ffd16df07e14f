import { expect, test } from '@playwright/test';

test('three ticked items give the high bleeding class', async ({ page }) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^HAS-BLED评分$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/hasbled$/);

  const form = page.locator('.hasbled-calculator');
  const score = form.locator('.score-result__score');
  const badge = form.locator('.score-result__level');
  const rate = form.locator('.score-result__fact-value');
  const renal = form.getByRole('checkbox', {
    name: 'A - 肾功能异常（透析/移植/Cr>200μmol/L）(+1)',
  });

  await expect(score).toHaveText('0');
  await expect(badge).toHaveText('低出血风险');
  await expect(badge).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(rate).toHaveText('约1-2%');
  await expect(form.locator('.score-result__fact-detail')).toHaveCount(0);
  await expect(form.locator('.score-result__reference')).toHaveText(
    '参考：HAS-BLED Score - Pisters et al., Chest 2010',
  );
  // The checkboxes sit in checklist cards and keep their native look, not a text field's.
  await expect(renal).toHaveCSS('appearance', 'auto');
  await expect(renal).toHaveCSS('width', '20px');

  // One click each, on the row text, on the card and on the box, ticks each box once.
  await form.getByText('H - 高血压（收缩压>160mmHg或控制不佳）(+1)').click();
  await form.locator('.checklist__item', { hasText: 'E - 老年（≥65岁）(+1)' }).click();
  await expect(score).toHaveText('2');
  await expect(badge).toHaveText('低出血风险');

  await renal.click();
  await expect(renal).toBeChecked();
  await expect(score).toHaveText('3');
  await expect(badge).toHaveText('高出血风险');
  await expect(badge).toHaveCSS('background-color', 'rgb(254, 226, 226)');
  await expect(badge).toHaveCSS('color', 'rgb(185, 28, 28)');
  await expect(rate).toHaveText('约3.7%');
  await expect(form.locator('.score-result__fact-detail')).toHaveText(
    '3分约3.7%；4分约8.7%；≥5分约12.5%（≥6分原文数据不足）',
  );
  await expect(form.locator('.score-result__advice-text')).toHaveText(
    'HAS-BLED≥3分提示高出血风险，需加强监测和随访',
  );
  await expect(form.locator('.score-result__line')).toHaveText('3/ 9');
});
