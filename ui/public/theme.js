// Marks the document root with the colour theme before the first paint, so a
// dark window never flashes light. The rule is effectiveTheme of
// ui/lib/theme.ts; the frame takes over once it runs. Anything unreadable in
// storage counts as "system".
(function () {
  var theme;
  try {
    var stored = JSON.parse(localStorage.getItem('quorvex-settings'));
    if (typeof stored.version !== 'number' || stored.version === 0) theme = stored.state.theme;
  } catch (unreadable) {
    theme = undefined;
  }
  if (theme !== 'light' && theme !== 'dark' && theme !== 'contrast') {
    var dark = window.matchMedia && window.matchMedia('(prefers-color-scheme: dark)').matches;
    theme = dark ? 'dark' : 'light';
  }
  document.documentElement.setAttribute('data-theme', theme);
})();
