import { fireEvent, render, screen, within } from '@testing-library/preact';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { renderAppAt } from '../app.fixture';
import { ResourceNavPage } from './ResourceNavPage';

const searchField = () => screen.getByPlaceholderText('搜索名称、拼音缩写、URL...');
const headings = () =>
  [...document.querySelectorAll('.category-title')].map((heading) => heading.textContent);
const cardTitles = () =>
  [...document.querySelectorAll('.nav-card-title')].map((title) => title.textContent);

afterEach(() => vi.restoreAllMocks());

describe('ResourceNavPage', () => {
  it('is the screen at /nav', async () => {
    renderAppAt('/nav');
    expect(await screen.findByRole('heading', { level: 1 })).toHaveTextContent('医护常用网站资源');
  });

  it('shows the header, the empty search and the warning line', () => {
    render(<ResourceNavPage />);
    expect(screen.getByRole('button', { name: '返回' })).toHaveClass('nav-back-btn');
    expect(searchField()).toHaveValue('');
    expect(document.querySelector('.nav-search-clear')).toBeNull();
    expect(document.querySelector('.nav-disclaimer')).toHaveTextContent(
      '⚠️ 任何要求"先交钱"或"证件托管"的招聘，99%是陷阱',
    );
  });

  it('lists all six categories and 55 cards at first', () => {
    render(<ResourceNavPage />);
    expect(headings()).toEqual([
      '👨‍⚕️医生工具',
      '👩‍⚕️护理工具',
      '📚科研资源',
      '🏛️官方机构',
      '💼医护招聘',
      '📰医学媒体',
    ]);
    expect(document.querySelectorAll('.nav-card')).toHaveLength(55);
    expect(document.querySelector('.nav-empty')).toBeNull();
  });

  it('makes every card a link that opens apart from the app', () => {
    render(<ResourceNavPage />);
    const card = screen.getByRole('link', { name: /UpToDate/ });
    expect(card).toHaveClass('nav-card');
    expect(card).toHaveAttribute('href', 'https://www.uptodate.com/');
    expect(card).toHaveAttribute('target', '_blank');
    expect(card).toHaveAttribute('rel', 'noopener noreferrer');
    expect(within(card).getByText('Up')).toHaveClass('nav-card-name');
    expect(within(card).getByText('国际')).toHaveClass('nav-card-badge');
    expect(within(card).getByText('临床决策支持')).toHaveClass('nav-card-desc');
    for (const link of screen.getAllByRole('link')) {
      expect(link).toHaveAttribute('target', '_blank');
      expect(link).toHaveAttribute('rel', 'noopener noreferrer');
    }
  });

  it('filters as the text changes, then clears back to everything', async () => {
    const user = userEvent.setup();
    render(<ResourceNavPage />);
    await user.type(searchField(), 'dxy');
    expect(headings()).toEqual(['👨‍⚕️医生工具', '📰医学媒体']);
    expect(cardTitles()).toEqual(['丁香园', '丁香园用药助手', '丁香医生']);

    await user.click(screen.getByRole('button', { name: '✕' }));
    expect(searchField()).toHaveValue('');
    expect(document.querySelectorAll('.nav-card')).toHaveLength(55);
    expect(document.querySelector('.nav-search-clear')).toBeNull();
  });

  it('says so when nothing matches', () => {
    render(<ResourceNavPage />);
    fireEvent.input(searchField(), { target: { value: 'zzzz' } });
    expect(screen.getByText('未找到相关资源')).toHaveClass('nav-empty');
    expect(document.querySelector('.nav-categories')).toBeNull();
  });

  it('keeps the clear button for a text of blanks that shows everything', () => {
    render(<ResourceNavPage />);
    fireEvent.input(searchField(), { target: { value: '  ' } });
    expect(document.querySelectorAll('.nav-card')).toHaveLength(55);
    expect(document.querySelector('.nav-search-clear')).not.toBeNull();
  });

  it('goes one step back in history from the back button', () => {
    const back = vi.spyOn(window.history, 'back').mockImplementation(() => {});
    render(<ResourceNavPage />);
    fireEvent.click(screen.getByRole('button', { name: '返回' }));
    expect(back).toHaveBeenCalledTimes(1);
  });
});
