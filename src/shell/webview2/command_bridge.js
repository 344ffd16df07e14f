// Injected before the page's own scripts in the Windows window. The page and
// the click interceptor call the host as in WebKit, through
// window.webkit.messageHandlers.quorvex.postMessage(...), which gives a
// promise; here that call travels as a WebView2 web message with an id, and
// the host's answer under the same id settles the promise.
(() => {
  const webview = window.chrome && window.chrome.webview;
  if (!webview) return;
  const pending = new Map();
  let lastId = 0;

  webview.addEventListener('message', (event) => {
    const answer = event.data;
    const call = answer && pending.get(answer.id);
    if (!call) return;
    pending.delete(answer.id);
    if (answer.ok) call.resolve(answer.value);
    else call.reject(new Error(answer.error));
  });

  const postMessage = (message) =>
    new Promise((resolve, reject) => {
      lastId += 1;
      pending.set(lastId, { resolve, reject });
      webview.postMessage({ id: lastId, message });
    });

  Object.defineProperty(window, 'webkit', {
    value: Object.freeze({
      messageHandlers: Object.freeze({ quorvex: Object.freeze({ postMessage }) }),
    }),
  });
})();
