import { fireEvent, screen, waitFor } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import {
  afterEach,
  beforeAll,
  beforeEach,
  describe,
  expect,
  it,
  vi,
  type MockInstance,
} from 'vitest';
import { renderAppAt } from './app.fixture';
import { getCalculatorById } from './registry';
import { useHistoryStore } from './stores/historyStore';

const DISCLAIMER = '⚠️ 仅供辅助参考，不构成诊疗建议。临床决策请以最新指南及上级医师意见为准。';

let scrollTo: MockInstance<typeof window.scrollTo>;

// With the BMI chunk loaded, its screen draws whole in the first render.
beforeAll(() => getCalculatorById('bmi')!.load());

beforeEach(() => {
  scrollTo = vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
});

afterEach(() => {
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
  setScrollY(0);
});

function setScrollY(offset: number) {
  Object.defineProperty(window, 'scrollY', { value: offset, configurable: true, writable: true });
}

const topButton = () => screen.getByTitle('滚动到顶部');
const bottomButton = () => screen.getByTitle('滚动到底部');

describe('CalculatorPage for a registered tool', () => {
  it('frames the form with header, description and disclaimer in order', () => {
    const { container } = renderAppAt('/calc/bmi');

    expect(screen.getByRole('button', { name: '← 返回' })).toHaveClass('calc-page__back');
    expect(screen.getByRole('heading', { name: 'BMI计算器' })).toHaveClass('calc-page__title');
    expect(container.querySelector('.calc-page__version')).toHaveTextContent(/^v1\.0\.0$/);
    const badges = [...container.querySelectorAll('.calc-page__badge')].map((b) => b.textContent);
    expect(badges).toEqual(['common', 'endocrine']);

    const content = container.querySelector('.calc-page__content');
    const parts = [...(content?.children ?? [])].map((child) => child.className);
    expect(parts).toEqual([
      'calc-page__desc',
      'bmi-calculator',
      'collapsible evidence collapsible--collapsed',
      'calc-page__disclaimer',
    ]);
    expect(content?.children[0]).toHaveTextContent(/^身体质量指数评估$/);
    expect(content?.children[3].textContent).toBe(DISCLAIMER);
  });

  it('draws the frame from the descriptor at once and the form once its chunk is in', async () => {
    const { container } = renderAppAt('/calc/sofa');
    expect(screen.getByRole('heading', { name: 'SOFA评分' })).toBeInTheDocument();
    expect(container.querySelector('.calc-page__disclaimer')).toBeNull();
    // The first import of a tool compiles its modules, which can take seconds here.
    expect(await screen.findByText(DISCLAIMER, {}, { timeout: 15_000 })).toHaveClass(
      'calc-page__disclaimer',
    );
    expect(container.querySelector('.sofa-calculator')).toBeInTheDocument();
  });

  it('shows the tool’s own evidence under its form, folded until asked for', async () => {
    const { container } = renderAppAt('/calc/sofa');
    const header = await screen.findByRole('button', { name: /依据与说明/ }, { timeout: 15_000 });
    const { evidence } = getCalculatorById('sofa')!.loaded()!;
    expect(header).toHaveAttribute('aria-expanded', 'false');
    expect(container.querySelector('.evidence .collapsible__badge')).toHaveTextContent(
      `与原始量表有${evidence.departures.length}处差异`,
    );
    await userEvent.click(header);
    const body = container.querySelector('.evidence .collapsible__body') as HTMLElement;
    expect(body).toBeVisible();
    expect(body).toHaveTextContent(evidence.sources[0]);
    expect(body).toHaveTextContent(evidence.purpose);
    for (const departure of evidence.departures) expect(body).toHaveTextContent(departure);
  });

  it('goes one step back in history from the back button', async () => {
    const back = vi.spyOn(window.history, 'back').mockImplementation(() => {});
    renderAppAt('/calc/bmi');
    await userEvent.click(screen.getByRole('button', { name: '← 返回' }));
    expect(back).toHaveBeenCalledTimes(1);
  });

  it('scrolls to the top at once on entry and on each change of id, not on other updates', async () => {
    const { navigate } = renderAppAt('/calc/bmi').location;
    expect(scrollTo).toHaveBeenCalledTimes(1);
    expect(scrollTo).toHaveBeenLastCalledWith({ top: 0, left: 0, behavior: 'instant' });

    await userEvent.type(screen.getByLabelText('身高 (cm)'), '170');
    expect(scrollTo).toHaveBeenCalledTimes(1);

    navigate('/calc/none');
    await screen.findByText('未找到该计算器');
    expect(scrollTo).toHaveBeenCalledTimes(2);
    expect(scrollTo).toHaveBeenLastCalledWith({ top: 0, left: 0, behavior: 'instant' });
  });

  it('starts the form afresh on every visit', async () => {
    const { navigate } = renderAppAt('/calc/bmi').location;
    await userEvent.type(screen.getByLabelText('身高 (cm)'), '170');
    navigate('/');
    await waitFor(() => expect(screen.queryByLabelText('身高 (cm)')).toBeNull());
    navigate('/calc/bmi');
    expect(await screen.findByLabelText('身高 (cm)')).toHaveValue(null);
  });
});

describe('CalculatorPage opened by its address', () => {
  beforeEach(() => useHistoryStore.setState({ history: [] }));

  const visits = () => useHistoryStore.getState().history.map((entry) => entry.calculatorId);

  it('records the visit once, however often the screen draws again', async () => {
    renderAppAt('/calc/bmi');
    expect(visits()).toEqual(['bmi']);
    await userEvent.type(screen.getByLabelText('身高 (cm)'), '170');
    expect(visits()).toEqual(['bmi']);
  });

  it('records each tool moved to, and nothing for an id that names no tool', async () => {
    const { navigate } = renderAppAt('/calc/bmi').location;
    navigate('/calc/none');
    await screen.findByText('未找到该计算器');
    navigate('/calc/sofa');
    await screen.findByRole('heading', { level: 1, name: 'SOFA评分' });
    expect(visits()).toEqual(['sofa', 'bmi']);
  });
});

describe('CalculatorPage floating buttons', () => {
  it.each([
    [0, '0'],
    [300, '0'],
    [301, '1'],
    [2000, '1'],
  ])('▲ at scroll offset %d has opacity %s', (offset, opacity) => {
    renderAppAt('/calc/bmi');
    setScrollY(offset);
    fireEvent.scroll(window);
    expect(topButton()).toHaveStyle({ opacity });
  });

  it.each([
    [300, '0'],
    [301, '1'],
  ])('▲ on a screen opened at scroll offset %d has opacity %s', (offset, opacity) => {
    setScrollY(offset);
    renderAppAt('/calc/bmi');
    expect(topButton()).toHaveStyle({ opacity });
  });

  it.each([
    [false, 'smooth'],
    [true, 'instant'],
  ])(
    'with reduced motion %s, scrolls %s to the top, even while ▲ is transparent, and to the bottom',
    async (reduced, behavior) => {
      // The app's theme listens to the scheme query through the same function.
      vi.stubGlobal('matchMedia', (query: string) => ({
        matches: reduced && query === '(prefers-reduced-motion: reduce)',
        addEventListener() {},
        removeEventListener() {},
      }));
      Object.defineProperty(document.documentElement, 'scrollHeight', {
        value: 2400,
        configurable: true,
      });
      renderAppAt('/calc/bmi');
      scrollTo.mockClear();

      await userEvent.click(topButton());
      expect(scrollTo).toHaveBeenLastCalledWith({ top: 0, behavior });
      await userEvent.click(bottomButton());
      expect(scrollTo).toHaveBeenLastCalledWith({ top: 2400, behavior });
      expect(topButton()).toHaveTextContent('▲');
      expect(bottomButton()).toHaveTextContent('▼');
      Reflect.deleteProperty(document.documentElement, 'scrollHeight');
    },
  );

  it('stops listening to scrolling when the screen goes away', () => {
    const add = vi.spyOn(window, 'addEventListener');
    const remove = vi.spyOn(window, 'removeEventListener');
    const { unmount } = renderAppAt('/calc/bmi');
    const listener = add.mock.calls.find(([type]) => type === 'scroll')?.[1];
    expect(listener).toBeDefined();

    unmount();
    expect(remove).toHaveBeenCalledWith('scroll', listener);
  });
});

describe('CalculatorPage for an unknown id', () => {
  it('shows the not-found block with a button to the home screen and no disclaimer', async () => {
    const { container } = renderAppAt('/calc/none');
    const block = container.querySelector('.app')?.firstElementChild;
    expect(block).toHaveClass('calc-page--not-found');
    expect(screen.getByRole('heading', { level: 1, name: '未找到该计算器' })).toBeInTheDocument();
    expect(screen.getByText('请返回首页重新选择')).toBeInTheDocument();
    expect(container.querySelector('.calc-page__disclaimer')).toBeNull();

    await userEvent.click(screen.getByRole('button', { name: '← 返回首页' }));
    expect(container.querySelector('.calc-page--not-found')).toBeNull();
  });
});
