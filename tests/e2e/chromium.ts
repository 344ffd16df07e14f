// Debian's Chromium as the browser tests and the page benchmarks launch it:
// no sandbox (it runs as root in CI), no GPU, and nothing that reaches out
// to the network on its own.
export const chromiumLaunchOptions = {
  executablePath: '/usr/bin/chromium',
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
};
