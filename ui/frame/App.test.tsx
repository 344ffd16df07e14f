import { screen } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { beforeAll, describe, expect, it, vi } from 'vitest';
import { renderAppAt } from './app.fixture';
import { getCalculatorById } from './registry';
import { AbbreviationScreen, ResourceNavScreen, SettingsScreen, UnitConvertScreen } from './Routes';

beforeAll(() =>
  Promise.all([
    getCalculatorById('bmi')!.load(),
    ...[AbbreviationScreen, ResourceNavScreen, SettingsScreen, UnitConvertScreen].map((screen) =>
      screen.preload(),
    ),
  ]),
);

function renderAt(path: string) {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
  return renderAppAt(path);
}

describe('App routes', () => {
  it('mounts one .app element holding the calculator screen for /calc/:id', () => {
    const { container } = renderAt('/calc/bmi');
    expect(container.children).toHaveLength(1);
    expect(container.firstElementChild).toHaveClass('app');
    expect(container.querySelector('.app > .calc-page .bmi-calculator')).toBeInTheDocument();
  });

  it.each(['/index.html', '/calc/', '/calc', '/calc/bmi/extra', '/unknown'])(
    'shows the not-found screen with a way home for %s',
    async (path) => {
      const { container } = renderAt(path);
      const screenBlock = container.querySelector('.app > .not-found');
      expect(screenBlock).toBeInTheDocument();
      expect(screen.getByRole('heading', { name: '页面不存在' })).toBeInTheDocument();

      await userEvent.click(screen.getByRole('button', { name: '← 返回首页' }));
      expect(container.querySelector('.not-found')).toBeNull();
      expect(container.querySelector('.app > .home')).toBeInTheDocument();
    },
  );

  it.each(['/', '/calc/bmi', '/unit-convert', '/abbrev', '/nav', '/settings'])(
    'shows a screen of its own for %s',
    (path) => {
      const { container } = renderAt(path);
      expect(container.querySelector('.not-found')).toBeNull();
      expect(container.querySelector('.app')).not.toBeEmptyDOMElement();
    },
  );
});
