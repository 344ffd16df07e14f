import { useRef, useState } from 'preact/hooks';
import { useScreenFocus } from '../useScreenFocus';
import { filterResources } from './filterResources';
import { resourceCategories } from './resources';
import './nav.css';

/**
 * A searchable directory of medical web sites. Cards open in a new window,
 * which the host hands to the system's default browser.
 */
export function ResourceNavPage() {
  const [searchText, setSearchText] = useState('');
  const heading = useRef<HTMLHeadingElement>(null);
  useScreenFocus(heading);
  const categories = filterResources(resourceCategories, searchText);

  return (
    <main class="nav-page">
      <header class="nav-header">
        <button type="button" class="nav-back-btn" onClick={() => window.history.back()}>
          返回
        </button>
        <h1 class="nav-title" ref={heading} tabIndex={-1}>
          医护常用网站资源
        </h1>
      </header>

      <div class="nav-search">
        <input
          type="text"
          placeholder="搜索名称、拼音缩写、URL..."
          value={searchText}
          onInput={(event) => setSearchText(event.currentTarget.value)}
        />
        {searchText !== '' && (
          <button type="button" class="nav-search-clear" onClick={() => setSearchText('')}>
            ✕
          </button>
        )}
      </div>

      <div class="nav-disclaimer">⚠️ 任何要求"先交钱"或"证件托管"的招聘，99%是陷阱</div>

      {categories.length === 0 ? (
        <div class="nav-empty">未找到相关资源</div>
      ) : (
        <div class="nav-categories">
          {categories.map((category) => (
            <section key={category.id} class="nav-category">
              <h2 class="category-title">
                <span class="category-icon">{category.icon}</span>
                {category.name}
              </h2>
              <div class="nav-grid">
                {category.items.map((item) => (
                  <a
                    key={item.title}
                    class="nav-card"
                    href={item.url}
                    target="_blank"
                    rel="noopener noreferrer"
                  >
                    <div class="nav-card-top">
                      <span class="nav-card-name">{item.name}</span>
                      <span class="nav-card-badge">{item.badge}</span>
                    </div>
                    <div class="nav-card-title">{item.title}</div>
                    <div class="nav-card-desc">{item.description}</div>
                  </a>
                ))}
              </div>
            </section>
          ))}
        </div>
      )}
    </main>
  );
}
