import { expect, test, type Page } from '@playwright/test';
import { readFile } from 'node:fs/promises';
import path from 'node:path';

// The host injects this script into every page; here it runs in Chromium
// with a stand-in for the host bridge that records each call.
const interceptor = readFile(
  path.resolve(import.meta.dirname, '../../src/shell/click_interceptor.js'),
  'utf8',
);

type Recorded = { calls: unknown[]; prevented: boolean[]; auxPrevented: boolean[] };

async function openLinkFixture(page: Page) {
  await page.addInitScript(() => {
    const recorded = {
      calls: [] as unknown[],
      prevented: [] as boolean[],
      auxPrevented: [] as boolean[],
    };
    Object.assign(window, {
      recorded,
      webkit: {
        messageHandlers: {
          quorvex: {
            postMessage: (message: unknown) => {
              recorded.calls.push(message);
              return Promise.resolve(null);
            },
          },
        },
      },
    });
  });
  await page.addInitScript({ content: await interceptor });
  await page.goto('/calc/none');
  await page.evaluate(() => {
    const links: [string, string, string | null][] = [
      ['blank-https', 'https://example.org/a?b=1', '_blank'],
      ['blank-upper', 'HTTPS://EXAMPLE.ORG/Path', '_BLANK'],
      ['blank-mailto', 'mailto:nurse@example.org', '_blank'],
      ['blank-tel', 'tel:+8610120', '_blank'],
      ['blank-ftp', 'ftp://example.org/file', '_blank'],
      ['same-window-https', 'https://example.org/same', null],
    ];
    const area = document.createElement('div');
    for (const [id, href, target] of links) {
      const anchor = document.createElement('a');
      anchor.id = id;
      anchor.href = href;
      if (target) anchor.target = target;
      anchor.innerHTML = `<span class="inner">${id}</span>`;
      area.append(anchor, document.createElement('br'));
    }
    const noHref = document.createElement('a');
    noHref.id = 'blank-no-href';
    noHref.target = '_blank';
    noHref.textContent = 'no address';
    const cancelled = document.createElement('a');
    cancelled.id = 'blank-cancelled';
    cancelled.href = 'https://example.org/cancelled';
    cancelled.target = '_blank';
    cancelled.textContent = 'cancelled';
    cancelled.addEventListener('click', (event) => event.preventDefault());
    const host = document.createElement('div');
    host.id = 'shadow-host';
    const shadowLink = document.createElement('a');
    shadowLink.href = 'https://example.org/shadow';
    shadowLink.target = '_blank';
    shadowLink.innerHTML = '<b>in a shadow root</b>';
    host.attachShadow({ mode: 'open' }).append(shadowLink);
    area.append(noHref, cancelled, host);
    document.body.prepend(area);

    // Runs after the interceptor; records its decision and keeps the test
    // page from really navigating.
    window.addEventListener('click', (event) => {
      (window as unknown as { recorded: Recorded }).recorded.prevented.push(event.defaultPrevented);
      event.preventDefault();
    });
    window.addEventListener('auxclick', (event) => {
      const { recorded } = window as unknown as { recorded: Recorded };
      recorded.auxPrevented.push(event.defaultPrevented);
    });
  });
}

const recorded = (page: Page) =>
  page.evaluate(() => (window as unknown as { recorded: Recorded }).recorded);

const handedOver = (url: string) => [{ cmd: 'open_external_url', args: { url } }];

test.beforeEach(async ({ page }) => openLinkFixture(page));

const handedOverCases: [string, string, Parameters<Page['click']>[1], string][] = [
  ['a target="_blank" https link', '#blank-https', {}, 'https://example.org/a?b=1'],
  ['the scheme and host in capitals', '#blank-upper', {}, 'https://example.org/Path'],
  ['a target="_blank" mailto link', '#blank-mailto', {}, 'mailto:nurse@example.org'],
  ['a target="_blank" tel link', '#blank-tel', {}, 'tel:+8610120'],
  [
    'a click on an element inside the anchor',
    '#blank-https .inner',
    {},
    'https://example.org/a?b=1',
  ],
  [
    'a Ctrl-click on a same-window link',
    '#same-window-https',
    { modifiers: ['Control'] },
    'https://example.org/same',
  ],
  [
    'a Shift-click on a same-window link',
    '#same-window-https',
    { modifiers: ['Shift'] },
    'https://example.org/same',
  ],
  ['an anchor inside a shadow root', '#shadow-host b', {}, 'https://example.org/shadow'],
];

for (const [name, selector, options, url] of handedOverCases) {
  test(`hands over ${name}`, async ({ page }) => {
    await page.click(selector, options);
    await expect
      .poll(() => recorded(page))
      .toEqual({ calls: handedOver(url), prevented: [true], auxPrevented: [] });
  });
}

const leftAloneCases: [string, string, Parameters<Page['click']>[1]][] = [
  ['a plain click on a same-window link', '#same-window-https', {}],
  ['an Alt-click', '#blank-https', { modifiers: ['Alt'] }],
  ['a Meta-click', '#blank-https', { modifiers: ['Meta'] }],
  ['a target="_blank" ftp link', '#blank-ftp', {}],
  ['an anchor without an address', '#blank-no-href', {}],
  ['a click another handler cancelled', '#blank-cancelled', {}],
];

for (const [name, selector, options] of leftAloneCases) {
  test(`leaves alone ${name}`, async ({ page }) => {
    await page.click(selector, options);
    await expect.poll(async () => (await recorded(page)).prevented.length).toBe(1);
    const { calls, prevented } = await recorded(page);
    expect(calls).toEqual([]);
    // Only the cancelled click arrives already cancelled.
    expect(prevented).toEqual([selector === '#blank-cancelled']);
  });
}

test('leaves alone a middle-button click', async ({ page }) => {
  await page.evaluate(() =>
    document
      .querySelector('#blank-https')!
      .dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, button: 1 })),
  );
  expect(await recorded(page)).toEqual({ calls: [], prevented: [false], auxPrevented: [] });
});

// Only a person's click is handed over: a script's click is no user gesture.
const scriptedClicks: [string, string][] = [
  [
    'a script\'s click() on a target="_blank" link',
    "document.querySelector('#blank-https').click()",
  ],
  [
    'a dispatched Ctrl-click on a same-window link',
    "document.querySelector('#same-window-https').dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, ctrlKey: true }))",
  ],
];

for (const [name, script] of scriptedClicks) {
  test(`leaves alone ${name}`, async ({ page }) => {
    await page.evaluate(script);
    await expect.poll(async () => (await recorded(page)).prevented.length).toBe(1);
    expect(await recorded(page)).toEqual({ calls: [], prevented: [false], auxPrevented: [] });
  });
}

// A real middle click never reaches the click listener; its default action,
// a new window, is what has to be cancelled.
const auxiliaryCases: [string, string, 'middle' | 'right', boolean][] = [
  ['cancels a middle click on a link', '#blank-https', 'middle', true],
  ['cancels a middle click inside a link', '#blank-https .inner', 'middle', true],
  ['leaves a middle click on an anchor without an address', '#blank-no-href', 'middle', false],
  ['leaves a right click on a link to its menu', '#blank-https', 'right', false],
];

for (const [name, selector, button, cancelled] of auxiliaryCases) {
  test(name, async ({ page }) => {
    await page.click(selector, { button });
    await expect.poll(async () => (await recorded(page)).auxPrevented.length).toBe(1);
    expect(await recorded(page)).toEqual({ calls: [], prevented: [], auxPrevented: [cancelled] });
  });
}
