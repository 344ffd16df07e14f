// Injected into every page at document start. Hands links that the user
// opens in a new window (target "_blank", or Ctrl/Shift held) to the host,
// which opens them with the system's default handler.
(() => {
  const handedOverSchemes = new Set(['http:', 'https:', 'mailto:', 'tel:']);

  // The nearest anchor on the click's path, across shadow roots.
  const nearestAnchor = (event) => {
    for (const node of event.composedPath()) {
      if (node instanceof HTMLAnchorElement) return node;
    }
    return null;
  };

  window.addEventListener('click', (event) => {
    // Only a person's click: a script's a.click() or dispatched event is no
    // reason to open the system's browser.
    if (!event.isTrusted) return;
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;

    const anchor = nearestAnchor(event);
    if (anchor === null || !anchor.hasAttribute('href')) return;

    const opensNewWindow = anchor.target.toLowerCase() === '_blank';
    if (!opensNewWindow && !event.ctrlKey && !event.shiftKey) return;

    let url;
    try {
      url = new URL(anchor.href);
    } catch {
      return;
    }
    if (!handedOverSchemes.has(url.protocol)) return;

    event.preventDefault();
    window.webkit.messageHandlers.quorvex
      .postMessage({ cmd: 'open_external_url', args: { url: url.href } })
      .catch(() => {});
  });

  // A middle click opens a link in a new window of the engine's own, which
  // the host would hand to the system: WebView2 does not say which button
  // asked for the window, and by then the button is up. Such a click does
  // nothing, as the rules above say.
  window.addEventListener('auxclick', (event) => {
    if (event.button !== 1) return;
    const anchor = nearestAnchor(event);
    if (anchor !== null && anchor.hasAttribute('href')) event.preventDefault();
  });
})();
