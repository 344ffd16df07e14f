import { expect, test } from '@playwright/test';

test('DVT findings give the high class; PE keeps its own ticks and scores in halves', async ({
  page,
}) => {
  await page.goto('/');
  await page
    .locator('.calculator-card')
    .filter({ has: page.locator('.calculator-card__title', { hasText: /^Wells评分$/ }) })
    .click();
  await expect(page).toHaveURL(/\/calc\/wells$/);

  const form = page.locator('.wells-calculator');
  const result = form.locator('.score-result');
  const score = result.locator('.score-result__score');
  const badge = result.locator('.score-result__level');
  const dvtButton = form.getByRole('button', { name: 'DVT评分' });
  const peButton = form.getByRole('button', { name: 'PE评分' });
  const swelling = form.getByRole('checkbox', { name: '整个下肢肿胀 (+1)' });

  await expect(dvtButton).toHaveCSS('background-color', 'rgb(25, 118, 210)');
  await expect(dvtButton).toHaveCSS('color', 'rgb(255, 255, 255)');
  await expect(peButton).not.toHaveClass(/active/);
  await expect(score).toHaveText('0');
  await expect(score).toHaveCSS('font-size', '56px');
  await expect(score).toHaveCSS('font-weight', '800');
  await expect(score).toHaveCSS(
    'background-image',
    'linear-gradient(135deg, rgb(25, 118, 210), rgb(13, 71, 161))',
  );
  await expect(badge).toHaveText('低度可能');
  await expect(badge).toHaveCSS('background-color', 'rgb(220, 252, 231)');
  await expect(badge).toHaveCSS('color', 'rgb(22, 101, 52)');
  await expect(result.locator('.score-result__fact')).toHaveCSS(
    'background-color',
    'rgb(248, 249, 250)',
  );
  await expect(result.locator('.score-result__fact')).toHaveText('DVT概率约5%');
  await expect(result.locator('.score-result__reference')).toHaveText(
    '参考：Wells PS, et al. (1997, 1998, 2000)',
  );
  const alternative = form.locator('.checklist:not([hidden]) .checkbox-label.negative');
  await expect(alternative).toHaveText('其他诊断可能性≥DVT (-2)');
  await expect(alternative).toHaveCSS('color', 'rgb(102, 102, 102)');
  // The box sits in a checklist card and keeps its native look.
  await expect(swelling).toHaveCSS('appearance', 'auto');
  await expect(swelling).toHaveCSS('accent-color', 'rgb(25, 118, 210)');

  // On the row text, on the card and on the box: each ticks once.
  await form.getByText('小腿肿胀>3cm (+1)').click();
  await expect(score).toHaveText('1');
  await expect(badge).toHaveText('中度可能');
  await expect(badge).toHaveCSS('background-color', 'rgb(255, 237, 213)');
  await expect(badge).toHaveCSS('color', 'rgb(194, 65, 12)');
  await form.locator('.checklist__item', { hasText: '凹陷性水肿 (+1)' }).click();
  await swelling.click();
  await expect(score).toHaveText('3');
  await expect(badge).toHaveText('高度可能');
  await expect(badge).toHaveCSS('background-color', 'rgb(254, 226, 226)');
  await expect(badge).toHaveCSS('color', 'rgb(185, 28, 28)');
  await expect(result.locator('.score-result__fact-value')).toHaveText('约53%');
  const advice = result.locator('.score-result__advice');
  await expect(advice).toHaveCSS('background-color', 'rgb(255, 243, 224)');
  await expect(advice.locator('.score-result__advice-caption')).toHaveCSS(
    'color',
    'rgb(230, 81, 0)',
  );
  await expect(advice.locator('.score-result__advice-text')).toHaveText('直接行超声检查');

  await peButton.click();
  await expect(peButton).toHaveCSS('background-color', 'rgb(25, 118, 210)');
  await expect(dvtButton).toHaveCSS('background-color', 'rgb(255, 255, 255)');
  await expect(form.locator('.checklist:not([hidden]) .checkbox-label')).toHaveCount(7);
  await expect(score).toHaveText('0');
  await form.getByText('心率>100次/分 (+1.5)').click();
  await expect(score).toHaveText('1.5');
  await expect(badge).toHaveText('中度可能');
  await form.getByText('其他诊断可能性≥PE (-2)').click();
  await expect(score).toHaveText('-0.5');
  await expect(badge).toHaveText('低度可能');
  await expect(result.locator('.score-result__fact')).toHaveText('PE概率约3.6%');

  await dvtButton.click();
  await expect(form.getByRole('checkbox', { checked: true })).toHaveCount(3);
  await expect(swelling).toBeChecked();
  await expect(score).toHaveText('3');
  await peButton.click();
  await expect(form.getByRole('checkbox', { checked: true })).toHaveCount(2);
  await expect(score).toHaveText('-0.5');
});
