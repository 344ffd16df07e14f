import { render, screen, waitFor, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { IbwCalculator, type IbwCalculatorProps } from './IbwCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

function setup(props: IbwCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<IbwCalculator {...props} />);
  const height = screen.getByLabelText('身高 (cm)') as HTMLInputElement;
  const weight = screen.getByLabelText('体重 (kg)') as HTMLInputElement;
  const sexes = screen.getByRole('group', { name: '性别' });
  const enter = async (field: HTMLInputElement, text: string) => {
    await user.clear(field);
    if (text) await user.type(field, text);
  };
  const fill = async (heightText: string, weightText: string) => {
    await enter(height, heightText);
    await enter(weight, weightText);
  };
  const chooseSex = (sex: '男' | '女') =>
    user.click(within(sexes).getByRole('button', { name: sex }));
  const calculate = () => user.click(screen.getByRole('button', { name: '计算' }));
  const result = () => view.container.querySelector('.result-section');
  /** What the result shows: index, its class, ideal and adjusted weight. */
  const shown = () => {
    const section = result();
    if (!section) return null;
    const text = (selector: string) => section.querySelector(selector)?.textContent;
    const [ideal, adjusted] = [...section.querySelectorAll('.weight-card__value')];
    return [text('.bmi-value'), text('.bmi-category'), ideal.textContent, adjusted.textContent];
  };
  return { ...view, user, height, weight, sexes, enter, fill, chooseSex, calculate, result, shown };
}

describe('IbwCalculator on opening', () => {
  it('offers the sex with 男 chosen, two empty fields and the 计算 button, and no result', () => {
    const { container, height, weight, sexes, result } = setup();
    expect(container.firstElementChild).toHaveClass('ibw-calculator');
    expect(sexes).toHaveClass('gender-toggle');
    expect(within(sexes).getByRole('button', { name: '男' })).toHaveClass('active');
    expect(within(sexes).getByRole('button', { name: '女' })).not.toHaveClass('active');
    expect([height, weight].map((field) => [field.type, field.value, field.placeholder])).toEqual([
      ['number', '', '170'],
      ['number', '', '65'],
    ]);
    expect(height.closest('.input-row')).toBe(weight.closest('.input-row'));
    expect(screen.getByRole('button', { name: '计算' })).toHaveClass('calc-btn');
    expect(result()).toBeNull();
  });
});

describe('IbwCalculator result', () => {
  it('computes only when 计算 is pressed and shows the index panel, both weights and the note', async () => {
    const { fill, calculate, result } = setup();
    await fill('170', '65');
    expect(result()).toBeNull();
    await calculate();

    const section = result()!;
    const value = section.querySelector('.bmi-display > .bmi-value') as HTMLElement;
    expect(value).toHaveTextContent(/^22\.5$/);
    expect(value.style.getPropertyValue('--bmi-colour')).toBe('#4caf50');
    expect(section.querySelector('.bmi-display > .bmi-label')).toHaveTextContent(/^BMI$/);
    expect(section.querySelector('.bmi-display > .bmi-category')).toHaveTextContent(/^正常$/);
    const cards = [...section.querySelectorAll('.weight-cards > .weight-card')];
    expect(cards.map((card) => [card.className, card.textContent])).toEqual([
      ['weight-card', '理想体重 (IBW)66 kgDevine公式'],
      ['weight-card adjusted', '调整体重 (ABW)65 kg用于肥胖患者药物剂量'],
    ]);
    const note = section.querySelector('.usage-note')!;
    expect(note.querySelector('.usage-note__title')).toHaveTextContent(/^💡 药物剂量调整参考$/);
    expect([...note.querySelectorAll('li')].map((item) => item.textContent)).toEqual([
      '实际体重 ≈ IBW 时：按实际体重给药',
      '肥胖患者（BMI≥30）：建议使用调整体重(ABW)计算药物剂量',
      '典型应用：抗生素、免疫抑制剂等',
    ]);
    // Chemotherapy for obese adults is dosed by actual weight, not the adjusted one.
    expect(note).not.toHaveTextContent('化疗');
  });

  it.each([
    ['男', '170', '69.3', ['24', '正常', '66 kg', '67.3 kg'], '#ff9800'],
    ['女', '160', '80', ['31.2', '肥胖', '52.4 kg', '63.4 kg'], '#f44336'],
    ['女', '150', '40', ['17.8', '偏瘦', '43.3 kg', '40 kg'], '#2196f3'],
  ] as const)(
    '%s, %s cm, %s kg shows %j',
    async (sex, heightText, weightText, expected, colour) => {
      const { chooseSex, fill, calculate, shown, result } = setup();
      await chooseSex(sex);
      await fill(heightText, weightText);
      await calculate();
      expect(shown()).toEqual(expected);
      expect(
        (result()!.querySelector('.bmi-value') as HTMLElement).style.getPropertyValue(
          '--bmi-colour',
        ),
      ).toBe(colour);
    },
  );

  it('keeps the shown result through edits and a change of sex until 计算 is pressed again', async () => {
    const { sexes, chooseSex, enter, fill, calculate, weight, shown } = setup();
    await fill('170', '65');
    await calculate();
    const first = ['22.5', '正常', '66 kg', '65 kg'];

    await chooseSex('女');
    expect(within(sexes).getByRole('button', { name: '女' })).toHaveClass('active');
    await enter(weight, '90');
    expect(shown()).toEqual(first);

    await calculate();
    expect(shown()).toEqual(['31.1', '肥胖', '61.5 kg', '72.9 kg']);
  });
});

describe('IbwCalculator input that gives no result', () => {
  // Each leaves the screen as it was, with no message: the first press gives
  // no result, and after a good one the earlier result stays.
  it.each([
    ['an empty height', '', '65', '男'],
    ['an empty weight', '170', '', '男'],
    ['a zero height', '0', '65', '男'],
    ['a zero weight', '170', '0', '男'],
    ['a negative weight', '170', '-65', '男'],
    // The ideal weight would be 0 kg or below; a negative weight is never shown.
    ['a man of 97.5 cm, whose ideal weight rounds to 0 kg', '97.5', '15', '男'],
    ['a man of 60 cm', '60', '6', '男'],
    ['a woman of 102.4 cm', '102.4', '16', '女'],
    ['a woman of 80 cm', '80', '10', '女'],
    // 1e308 kg overflows when rounded: no infinite weight reaches the screen.
    ['an overflowing weight', '170', '1e308', '男'],
  ] as const)('%s', async (_case, heightText, weightText, sex) => {
    const { container, chooseSex, fill, calculate, result, shown } = setup();
    await chooseSex(sex);
    await fill(heightText, weightText);
    await calculate();
    expect(result()).toBeNull();

    await fill('170', '65');
    await calculate();
    const earlier = shown();
    await fill(heightText, weightText);
    await calculate();
    expect(shown()).toEqual(earlier);
    expect(container.querySelector('.error-text')).toBeNull();
  });

  it('gives a result just above the lowest height: a man of 97.6 cm has 0.1 kg', async () => {
    const { fill, calculate, shown } = setup();
    await fill('97.6', '15');
    await calculate();
    expect(shown()?.[2]).toBe('0.1 kg');
  });
});

describe('IbwCalculator initial input and result callback', () => {
  it('starts from the given values, waits for 计算 and reports each result it shows', async () => {
    const onResult = vi.fn();
    const { sexes, weight, enter, calculate, result, height } = setup({
      initialInput: { height: 160, weight: '80', male: false },
      onResult,
    });
    expect([height.value, weight.value]).toEqual(['160', '80']);
    expect(within(sexes).getByRole('button', { name: '女' })).toHaveClass('active');
    expect(result()).toBeNull();

    await calculate();
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(1));
    expect(onResult).toHaveBeenLastCalledWith({
      ibw: 52.4,
      abw: 63.4,
      bmi: 31.2,
      category: '肥胖',
    });

    // An edit reports nothing, an unusable press nothing, the next good press again.
    await enter(weight, '');
    await calculate();
    await enter(weight, '50');
    await calculate();
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(2));
    expect(onResult).toHaveBeenLastCalledWith({ ibw: 52.4, abw: 50, bmi: 19.5, category: '正常' });
  });
});

describe('IbwCalculator chart note', () => {
  it('copies both weights, the index and what they came from', async () => {
    const { user, chooseSex, fill, calculate } = setup();
    await chooseSex('女');
    await fill('160', '80');
    await calculate();
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern(
        '理想体重 52.4 kg（Devine公式），调整体重 63.4 kg，BMI 31.2 kg/m²（肥胖）：女性，身高160 cm，体重80 kg',
      ),
    );
  });
});
