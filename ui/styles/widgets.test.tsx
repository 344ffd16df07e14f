import { fireEvent, render, screen } from '@testing-library/preact';
import { useState } from 'preact/hooks';
import { describe, expect, it, vi } from 'vitest';
import { InputField } from './InputField';
import { ResultDisplay } from './ResultDisplay';

describe('InputField', () => {
  it('labels a number field with required mark, unit and error', () => {
    const { container } = render(
      <InputField
        type="number"
        label="体重"
        unit="kg"
        required
        value={NaN}
        onChange={() => {}}
        min={1}
        max={300}
        step={0.1}
        placeholder="请输入体重"
        error="体重需在1-300kg之间"
      />,
    );
    expect(container.firstElementChild).toHaveClass('input-field', 'input-field--error');
    expect(container.querySelector('.input-field__label')).toHaveTextContent('体重*(kg)');
    expect(container.querySelector('.input-field__required')).toHaveTextContent('*');
    const field = screen.getByPlaceholderText('请输入体重');
    expect(field).toHaveAttribute('step', '0.1');
    expect(field).toHaveValue(null);
    expect(screen.getByText('体重需在1-300kg之间')).toHaveClass('input-field__error');
  });

  it('reports every edit as a decimal number, NaN when not entered', () => {
    const onChange = vi.fn();
    render(<InputField type="number" label="年龄" value={NaN} onChange={onChange} />);
    const field = screen.getByLabelText('年龄');
    expect(field).toHaveAttribute('step', '1');
    fireEvent.input(field, { target: { value: '36.5' } });
    fireEvent.input(field, { target: { value: '' } });
    expect(onChange.mock.calls).toEqual([[36.5], [NaN]]);
    expect(document.querySelector('.input-field--error')).toBeNull();
  });

  it('keeps the typed text while the value follows it, and shows a value set from outside', () => {
    function Harness() {
      const [value, setValue] = useState(NaN);
      return (
        <>
          <InputField type="number" label="剂量" value={value} onChange={setValue} />
          <button onClick={() => setValue(12)}>set</button>
        </>
      );
    }
    render(<Harness />);
    const field = screen.getByLabelText('剂量') as HTMLInputElement;
    fireEvent.input(field, { target: { value: '5.0' } });
    expect(field.value).toBe('5.0');
    fireEvent.click(screen.getByText('set'));
    expect(field.value).toBe('12');
  });

  it('draws options as buttons, marking the current one, and reports the chosen value', () => {
    const onChange = vi.fn();
    render(
      <InputField
        type="radio"
        label="性别"
        value="female"
        onChange={onChange}
        options={[
          { value: 'male', label: '男' },
          { value: 'female', label: '女' },
        ]}
      />,
    );
    expect(screen.getByRole('button', { name: '女' })).toHaveClass('input-field__option--active');
    expect(screen.getByRole('button', { name: '男' })).not.toHaveClass(
      'input-field__option--active',
    );
    fireEvent.click(screen.getByRole('button', { name: '男' }));
    expect(onChange).toHaveBeenCalledWith('male');
    expect(document.querySelector('.input-field__error')).toBeNull();
  });
});

describe('ResultDisplay', () => {
  it.each(['low', 'medium', 'high', 'critical'] as const)('colours by the %s level', (level) => {
    const { container } = render(
      <ResultDisplay
        title="评估结果"
        value={7}
        unit="分"
        category="中危"
        interpretation="建议复查"
        reference="指南"
        riskLevel={level}
      />,
    );
    expect(container.firstElementChild).toHaveClass('result-display', `result-display--${level}`);
  });

  it('shows title, value with unit, chip, interpretation and source in order', () => {
    const { container } = render(
      <ResultDisplay
        title="评估结果"
        value={7}
        unit="分"
        category="中危"
        interpretation="建议复查"
        reference="指南"
      />,
    );
    expect(container.firstElementChild).toHaveClass('result-display--low');
    const parts = [...container.firstElementChild!.children].map((child) => child.textContent);
    expect(parts).toEqual(['评估结果', '7分中危', '临床解读：建议复查', '参考来源：指南']);
  });

  it('leaves out the chip without a category', () => {
    const { container } = render(
      <ResultDisplay title="结果" value="—" interpretation="无" reference="无" />,
    );
    expect(container.querySelector('.result-display__category')).toBeNull();
  });
});
