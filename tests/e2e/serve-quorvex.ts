import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import readline from 'node:readline';

const executable = path.resolve(import.meta.dirname, '../../build/quorvex');

// Starts the host on a free loopback port and hands its address to the test
// workers (they read QUORVEX_URL as baseURL); the returned function stops it.
// A QUORVEX_URL set beforehand names a server that is already running (another
// build of the program, or the page's own preview), which is then used as it is.
export default async function serveQuorvex() {
  if (process.env.QUORVEX_URL) return async () => {};
  const server = spawn(executable, ['--serve', '127.0.0.1:0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const lines = readline.createInterface({ input: server.stdout! });
  const exited = once(server, 'exit').then(([code]) => {
    throw new Error(`quorvex --serve exited with status ${code}`);
  });
  const address = (async () => {
    for await (const line of lines) {
      const match = /^Serving Quorvex on (http:\/\/\S+)$/.exec(line);
      if (match) return match[1];
    }
    throw new Error('quorvex --serve printed no address');
  })();
  const baseURL = await Promise.race([address, exited]);
  process.env.QUORVEX_URL = baseURL;

  return async () => {
    server.kill('SIGTERM');
    await once(server, 'exit');
  };
}
