import { fireEvent, render, screen } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { NOT_A_NUMBER_MESSAGE, numberFields } from '../lib/fields';
import { useNumberFields } from '../lib/useNumberFields';
import { NumberInputGroup } from './NumberInputGroup';

const FIELD = {
  id: 'tool-rate',
  label: '呼吸频率（次/分）',
  placeholder: '输入呼吸频率',
  min: 0,
  max: 100,
  text: '20',
  onText: () => {},
};

describe('NumberInputGroup', () => {
  it('labels its field with its own caption, passes the typed text on and shows the message', () => {
    const onText = vi.fn();
    const { container } = render(
      <NumberInputGroup {...FIELD} onText={onText} error="呼吸频率需在0-100次/分" />,
    );
    const field = screen.getByRole('spinbutton', { name: FIELD.label });
    expect(container.querySelector('label')).toHaveAttribute('for', 'tool-rate');
    expect(field).toHaveValue(20);
    expect(field).toHaveClass('error');
    expect(field.nextElementSibling).toHaveTextContent(/^呼吸频率需在0-100次\/分$/);
    fireEvent.input(field, { target: { value: '22.5' } });
    expect(onText).toHaveBeenCalledWith('22.5', false);
  });

  it('shows what the field cannot read as no number, until the form sets the field', async () => {
    const FIELDS = numberFields({
      weight: { label: '体重' },
      height: { label: '身高', optional: true },
    });
    function Form() {
      const fields = useNumberFields(FIELDS);
      return (
        <>
          <NumberInputGroup {...fields.field('weight')} />
          <NumberInputGroup {...fields.field('height')} />
          <output>{JSON.stringify(fields.input ?? null)}</output>
          <button type="button" onClick={() => fields.setText('height', '')}>
            清空
          </button>
        </>
      );
    }
    const { container } = render(<Form />);
    const [weight, height] = screen.getAllByRole('spinbutton');
    const input = container.querySelector('output');
    fireEvent.input(weight, { target: { value: '65' } });
    fireEvent.input(height, { target: { value: '1' } });
    expect(input).toHaveTextContent('{"weight":65,"height":1}');

    // Chromium announces the comma of "1,5" and drops it: even an optional field then holds the result back.
    height.dispatchEvent(
      new InputEvent('beforeinput', { inputType: 'insertText', data: ',', cancelable: true }),
    );
    expect(await screen.findByText(NOT_A_NUMBER_MESSAGE)).toHaveAttribute('id', 'height-error');
    expect(height).toBeInvalid();
    expect(height).toHaveAccessibleDescription(NOT_A_NUMBER_MESSAGE);
    expect(input).toHaveTextContent('null');

    await userEvent.click(screen.getByRole('button', { name: '清空' }));
    expect(screen.queryByText(NOT_A_NUMBER_MESSAGE)).toBeNull();
    expect(input).toHaveTextContent('{"weight":65}');
  });

  it('takes its name from a caption elsewhere and then draws no label of its own', () => {
    const { container } = render(
      <>
        <span id="rate-caption">呼吸频率</span>
        <NumberInputGroup {...FIELD} labelledBy="rate-caption" />
      </>,
    );
    expect(container.querySelector('label')).toBeNull();
    const field = screen.getByRole('spinbutton', { name: '呼吸频率' });
    expect(field).toHaveAttribute('id', 'tool-rate');
    expect(field).not.toHaveClass('error');
    expect(container.querySelector('.error-text')).toBeNull();
  });

  it('describes the field by its hint and, while there is one, its message', () => {
    const props = {
      id: 'fio2',
      label: 'FiO₂ (0-1) *',
      hint: '如 0.5 表示 50%',
      text: '2',
      onText: () => {},
    };
    const { rerender } = render(<NumberInputGroup {...props} error="FiO2需在0-1之间" />);
    const field = screen.getByLabelText('FiO₂ (0-1) *');
    expect(field).toHaveAccessibleDescription('如 0.5 表示 50% FiO2需在0-1之间');
    expect(field).toHaveClass('error');
    expect(field).toBeInvalid();

    rerender(<NumberInputGroup {...props} />);
    expect(field).toHaveAccessibleDescription('如 0.5 表示 50%');
    expect(field).not.toHaveClass('error');
    expect(screen.queryByText('FiO2需在0-1之间')).toBeNull();
  });

  it('asks to check the unit in amber under the field, without marking it invalid', () => {
    const { container } = render(
      <NumberInputGroup {...FIELD} text="90" warning="数值超出常见范围，请确认单位" />,
    );
    const field = screen.getByRole('spinbutton', { name: FIELD.label });
    expect(field).toHaveClass('warning');
    expect(field).not.toHaveAttribute('aria-invalid');
    const warning = container.querySelector('.warning-text');
    expect(warning).toHaveTextContent(/^数值超出常见范围，请确认单位$/);
    expect(field).toHaveAttribute('aria-describedby', warning?.id);
  });

  describe('offering the value in another unit', () => {
    const OFFER = { unit: 'μmol/L', value: 0.9, label: '按μmol/L换算为 0.9 mg/dL' };

    it.each<[string, { error?: string; warning?: string }, string]>([
      ['the unit warning', { warning: '数值超出常见范围，请确认单位' }, '.warning-text'],
      ['the range message', { error: '胆红素需在 0-30 mg/dL' }, '.error-text'],
    ])(
      'draws the offer after %s; pressing it rewrites the field',
      async (_case, note, noteClass) => {
        const onText = vi.fn();
        const { container } = render(
          <NumberInputGroup {...FIELD} text="15" onText={onText} offer={OFFER} {...note} />,
        );
        const offer = screen.getByRole('button', { name: '按μmol/L换算为 0.9 mg/dL' });
        expect(offer).toHaveClass('unit-offer');
        expect(container.querySelector(noteClass)?.nextElementSibling).toBe(offer);
        await userEvent.click(offer);
        expect(onText).toHaveBeenCalledWith('0.9');
        expect(screen.getByRole('spinbutton', { name: FIELD.label })).toHaveFocus();
      },
    );

    it('draws no button without an offer', () => {
      render(<NumberInputGroup {...FIELD} text="90" warning="数值超出常见范围，请确认单位" />);
      expect(screen.queryByRole('button')).toBeNull();
    });

    it('in the slim look, carries the look’s own class', () => {
      render(<NumberInputGroup {...FIELD} look="field" text="15" offer={OFFER} warning="请确认" />);
      expect(screen.getByRole('button')).toHaveClass('input-field__offer');
    });
  });

  it('keeps the warning look for a warning the form shows elsewhere, and is described by it', () => {
    const { container } = render(
      <>
        <NumberInputGroup {...FIELD} look="field" text="98" warningShownIn="unit-check" />
        <p id="unit-check">数值超出常见范围，请确认单位</p>
      </>,
    );
    expect(container.firstElementChild).toHaveClass('input-field--warning');
    expect(container.querySelector('.input-field__warning')).toBeNull();
    expect(screen.getByRole('spinbutton', { name: FIELD.label })).toHaveAccessibleDescription(
      '数值超出常见范围，请确认单位',
    );
  });

  describe('in the slim field look', () => {
    const WEIGHT = {
      id: 'tool-weight',
      label: '体重',
      placeholder: '请输入体重',
      step: 1,
      text: '',
      onText: () => {},
      look: 'field',
      required: true,
      unit: 'kg',
    } as const;

    it('shows the required mark and unit in its caption, and names the field with its unit but not the mark', () => {
      const { container } = render(<NumberInputGroup {...WEIGHT} />);
      const root = container.firstElementChild;
      expect(root?.className).toBe('input-field');
      expect(container.querySelector('.input-field__label')).toHaveTextContent(/^体重\*\(kg\)$/);
      expect(container.querySelector('.input-field__required')).toHaveTextContent(/^\*$/);
      expect(container.querySelector('.input-field__unit')).toHaveTextContent(/^\(kg\)$/);
      const field = screen.getByRole('spinbutton', { name: '体重(kg)' });
      expect(field).toHaveClass('input-field__input');
      expect(field).toHaveAttribute('step', '1');
    });

    it.each<[string, { error?: string; warning?: string }, string, string]>([
      ['an error', { error: '体重需在20-300kg之间' }, 'input-field--error', 'input-field__error'],
      [
        'a unit warning',
        { warning: '数值超出常见范围，请确认单位' },
        'input-field--warning',
        'input-field__warning',
      ],
    ])(
      'marks its root while it shows %s, and describes the field by it',
      (_case, message, rootClass, textClass) => {
        const { container } = render(<NumberInputGroup {...WEIGHT} text="19" {...message} />);
        expect(container.firstElementChild?.className).toBe(`input-field ${rootClass}`);
        const text = message.error ?? message.warning;
        expect(screen.getByText(text!)).toHaveClass(textClass);
        const field = screen.getByRole('spinbutton', { name: '体重(kg)' });
        expect(field.className).toBe('input-field__input');
        expect(field).toHaveAccessibleDescription(text);
      },
    );
  });

  it('lays controls beside the field on its line, and what follows under it', () => {
    render(
      <NumberInputGroup {...FIELD} beside={<button type="button">+10</button>}>
        <div>20分钟</div>
      </NumberInputGroup>,
    );
    const field = screen.getByRole('spinbutton', { name: FIELD.label });
    const line = field.parentElement;
    expect(line).toHaveClass('field-line');
    expect(line?.textContent).toBe('+10');
    expect(line?.nextElementSibling).toHaveTextContent(/^20分钟$/);
  });

  it('tells assistive technology which fields the result needs, from their descriptions', () => {
    const FIELDS = numberFields({
      weight: { label: '体重' },
      height: { label: '身高', optional: true },
    });
    function Form() {
      const fields = useNumberFields(FIELDS);
      return (
        <>
          <NumberInputGroup {...fields.field('weight')} />
          <NumberInputGroup {...fields.field('height')} />
          <NumberInputGroup {...FIELD} id="marked" label="标记" required />
        </>
      );
    }
    render(<Form />);
    expect(
      screen
        .getAllByRole('spinbutton')
        .map((field) => [
          field.getAttribute('aria-label') ?? field.id,
          field.getAttribute('aria-required'),
        ]),
    ).toEqual([
      ['weight', 'true'],
      ['height', null],
      ['标记', 'true'],
    ]);
  });
});
