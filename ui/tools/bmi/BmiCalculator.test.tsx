import { render, screen, waitFor } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { BmiCalculator, type BmiCalculatorProps } from './BmiCalculator';
import { timedNotePattern } from '../../lib/timedNote.fixture';

const HEIGHT_MESSAGE = '身高需在50-250cm之间';
const WEIGHT_MESSAGE = '体重需在10-300kg之间';

function setup(props: BmiCalculatorProps = {}) {
  const user = userEvent.setup();
  const view = render(<BmiCalculator {...props} />);
  const height = screen.getByLabelText('身高 (cm)') as HTMLInputElement;
  const weight = screen.getByLabelText('体重 (kg)') as HTMLInputElement;
  const enter = async (heightText: string, weightText: string) => {
    if (heightText) await user.type(height, heightText);
    if (weightText) await user.type(weight, weightText);
  };
  const result = () => view.container.querySelector('.result-section');
  return { ...view, user, height, weight, enter, result };
}

describe('BmiCalculator fields', () => {
  it.each([
    ['身高 (cm)', 'height', '请输入身高', '50', '250'],
    ['体重 (kg)', 'weight', '请输入体重', '10', '300'],
  ])('%s is a decimal number field', (label, id, placeholder, min, max) => {
    setup();
    const field = screen.getByLabelText(label);
    expect(field).toHaveAttribute('id', id);
    expect(field).toHaveAttribute('type', 'number');
    expect(field).toHaveAttribute('inputmode', 'decimal');
    expect(field).toHaveAttribute('placeholder', placeholder);
    expect(field).toHaveAttribute('min', min);
    expect(field).toHaveAttribute('max', max);
    expect(field).toHaveAttribute('step', '0.1');
    expect(field).toHaveValue(null);
    expect(field.closest('.input-group')?.parentElement).toHaveClass('input-section');
  });

  it('starts empty, with no message and no result', () => {
    const { container, result } = setup();
    expect(container.firstElementChild).toHaveClass('bmi-calculator');
    expect(container.querySelector('.error-text')).toBeNull();
    expect(result()).toBeNull();
  });
});

describe('BmiCalculator result', () => {
  it('shows value, unit, category pill, advice and reference line', async () => {
    const { enter, result } = setup();
    await enter('170', '65');

    const section = result();
    expect(section?.querySelector('.value')).toHaveTextContent(/^22\.5$/);
    expect(section?.querySelector('.unit')).toHaveTextContent(/^kg\/m²$/);
    const pill = section?.querySelector('.bmi-category');
    expect(pill?.className).toBe('bmi-category category-正常 severity-normal');
    expect(pill).toHaveTextContent(/^正常$/);
    expect(screen.getByText('体重正常，保持当前生活方式和饮食习惯').tagName).toBe('P');
    expect(
      screen.getByText('参考：正常范围：18.5-23.9 kg/m²（中国成人BMI标准）'),
    ).toBeInTheDocument();
  });

  it.each([
    ['175', '61.25', '20', '正常', 'normal'],
    ['100', '23.95', '24', '超重', 'moderate'],
    ['160', '47.36', '18.5', '正常', 'normal'],
    ['180', '40', '12.3', '偏瘦', 'mild'],
    ['170', '90', '31.1', '肥胖', 'severe'],
  ])('%s cm, %s kg shows %s, %s in the %s colours', async (h, w, value, category, severity) => {
    const { enter, result } = setup();
    await enter(h, w);
    expect(result()?.querySelector('.value')?.textContent).toBe(value);
    const pill = result()?.querySelector('.bmi-category');
    expect(pill).toHaveTextContent(category);
    expect(pill).toHaveClass(`severity-${severity}`);
  });

  it('recomputes on every keystroke', async () => {
    const { enter, user, weight, result } = setup();
    await enter('100', '2');
    expect(result()?.querySelector('.value')?.textContent).toBe('2');
    await user.type(weight, '5');
    expect(result()?.querySelector('.value')?.textContent).toBe('25');
  });
});

describe('BmiCalculator range messages', () => {
  it.each([
    ['height below range, result still shown', '30', '60', [HEIGHT_MESSAGE], '666.7'],
    ['height above range', '250.1', '60', [HEIGHT_MESSAGE], '9.6'],
    ['weight below range', '170', '9.9', [WEIGHT_MESSAGE], '3.4'],
    ['weight above range', '170', '300.1', [WEIGHT_MESSAGE], '103.8'],
    ['both out of range', '30', '400', [HEIGHT_MESSAGE, WEIGHT_MESSAGE], '4444.4'],
    ['lower bounds accepted', '50', '10', [], '40'],
    ['upper bounds accepted', '250', '300', [], '48'],
    ['zero height: message and no result', '0', '60', [HEIGHT_MESSAGE], null],
    ['negative height: message and no result', '-170', '60', [HEIGHT_MESSAGE], null],
    ['zero weight: message and no result', '170', '0', [WEIGHT_MESSAGE], null],
    ['"0.0" weight is zero', '170', '0.0', [WEIGHT_MESSAGE], null],
    ['only one field entered: no message, no result', '170', '', [], null],
  ])('%s', async (_case, h, w, messages, value) => {
    const { container, enter, result, height, weight } = setup();
    await enter(h, w);

    const shown = [...container.querySelectorAll('.error-text')].map((m) => m.textContent);
    expect(shown).toEqual(messages);
    expect(height.classList.contains('error')).toBe(messages.includes(HEIGHT_MESSAGE));
    expect(weight.classList.contains('error')).toBe(messages.includes(WEIGHT_MESSAGE));
    expect(result()?.querySelector('.value')?.textContent ?? null).toBe(value);
  });

  it('places each message right below its own field', async () => {
    const { enter, height, weight } = setup();
    await enter('30', '400');
    expect(height.nextElementSibling).toHaveTextContent(HEIGHT_MESSAGE);
    expect(weight.nextElementSibling).toHaveTextContent(WEIGHT_MESSAGE);
  });

  it('clearing a field removes the result and that field’s message', async () => {
    const { enter, user, height, weight, result } = setup();
    await enter('30', '400');
    await user.clear(height);
    expect(result()).toBeNull();
    expect(screen.queryByText(HEIGHT_MESSAGE)).toBeNull();
    expect(height).not.toHaveClass('error');
    expect(screen.getByText(WEIGHT_MESSAGE)).toBeInTheDocument();

    await user.clear(weight);
    expect(screen.queryByText(WEIGHT_MESSAGE)).toBeNull();
  });

  // 65 / (1e-202)² overflows: an infinite index must never reach the screen.
  it('a height so small that the index overflows gives no result', () => {
    const { result } = setup({ initialInput: { height: '1e-200', weight: '65' } });
    expect(screen.getByText(HEIGHT_MESSAGE)).toBeInTheDocument();
    expect(result()).toBeNull();
  });

  it('text that reads as no number shows the message and no result', () => {
    const { result } = setup({ initialInput: { height: 'abc', weight: '60' } });
    expect(screen.getByText(HEIGHT_MESSAGE)).toBeInTheDocument();
    expect(result()).toBeNull();
  });
});

describe('BmiCalculator initial input and result callback', () => {
  it('starts from the given texts and reports each new result', async () => {
    const onResult = vi.fn();
    const { user, weight, result } = setup({
      initialInput: { height: '170', weight: '65' },
      onResult,
    });
    expect(result()?.querySelector('.value')?.textContent).toBe('22.5');
    expect(onResult).toHaveBeenCalledTimes(1);
    expect(onResult).toHaveBeenLastCalledWith({
      bmi: 22.5,
      category: '正常',
      interpretation: '体重正常，保持当前生活方式和饮食习惯',
      reference: '正常范围：18.5-23.9 kg/m²（中国成人BMI标准）',
    });

    await user.clear(weight);
    await user.type(weight, '90');
    await waitFor(() => expect(onResult).toHaveBeenCalledTimes(3));
    // Clearing gave no result and so no call; "9" and then "90" each gave one.
    const reported = onResult.mock.calls.map(([r]) => `${r.bmi} ${r.category}`);
    expect(reported).toEqual(['22.5 正常', '3.1 偏瘦', '31.1 肥胖']);
  });

  it('reports nothing while there is no result', async () => {
    const onResult = vi.fn();
    const { enter } = setup({ onResult });
    await enter('170', '');
    expect(onResult).not.toHaveBeenCalled();
  });
});

describe('BmiCalculator chart note', () => {
  it('copies the index, class, height and weight as typed numbers', async () => {
    const { enter, user } = setup();
    await enter('170.0', '65');
    await user.click(screen.getByRole('button', { name: '复制结果' }));
    expect(await navigator.clipboard.readText()).toMatch(
      timedNotePattern('BMI 22.5 kg/m²（正常），身高170 cm，体重65 kg'),
    );
  });
});

describe('BmiCalculator own style block', () => {
  it('is in the document, after the global stylesheet, only while the form is shown', () => {
    const global = document.createElement('link');
    global.rel = 'stylesheet';
    document.head.append(global);

    const { container, unmount } = setup();
    const style = container.querySelector('.bmi-calculator > style');
    expect(style?.textContent).toContain('.bmi-calculator');
    expect(style?.textContent).toContain('.bmi-category');
    expect(global.compareDocumentPosition(style as Node)).toBe(Node.DOCUMENT_POSITION_FOLLOWING);

    unmount();
    expect(document.querySelectorAll('style')).toHaveLength(0);
    global.remove();
  });
});
