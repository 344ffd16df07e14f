/** The top of a standalone screen: its back button and its title. */
export function StandaloneHeader({ title }: { title: string }) {
  return (
    <header class="standalone-page__header">
      <button type="button" class="standalone-page__back" onClick={() => history.back()}>
        ← 返回
      </button>
      <h1 class="standalone-page__title">{title}</h1>
    </header>
  );
}
