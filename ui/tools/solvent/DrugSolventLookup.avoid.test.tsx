import { render } from '@testing-library/preact';
import { expect, it, vi } from 'vitest';
import { DrugSolventLookup } from './DrugSolventLookup';

// No drug of the table is rated "avoid" yet; a one-row table shows how such a card looks.
vi.mock('./drugs', async (importOriginal) => ({
  ...(await importOriginal<typeof import('./drugs')>()),
  drugSolventTable: [
    { drug: '示例药', solvents: ['NS'], compatibility: 'avoid', note: '单独输注' },
  ],
}));

it('marks a drug that should not be mixed with the cross badge and its class', () => {
  const { container } = render(<DrugSolventLookup />);
  const card = container.querySelector('.drug-item') as HTMLElement;
  expect(card.className).toBe('drug-item avoid');
  expect(card.querySelector('.compat-badge')?.textContent).toBe('✗');
  expect(card.querySelector('.drug-note')?.textContent).toBe('💡 单独输注');
});
