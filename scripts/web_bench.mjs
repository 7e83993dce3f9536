// The browser build's size, start on a slow network and frame rate.
//
//   node scripts/web_bench.mjs [folder] [--runs N] [--fps-seconds S]
//
// Sizes: the page's files in build/web, raw and as web/serve.mjs sends them (brotli).
// Start: headless Chromium (WebGL2 in software) on web/serve.mjs, its network emulated by
// DevTools at 1.6 Mbps down, 750 kbps up and 150 ms of latency, as a phone on a slow mobile
// network: per run a fresh browser (cold: empty caches, no service worker), then a repeat visit
// of the same page. Measured: the bytes over the network, and the time from the navigation to
// the first frame of the start menu with pixels drawn, and to the one where it has faded in
// (read back from the drawing buffer right after the frame, marked when the frame's task ends).
// The median of the runs is given.
// Frame rate: the start menu at 540x960 CSS pixels at pixel ratios 1, 2 and 3, the drawing
// buffer as the page bounds and adapts it, frames counted over S seconds (10 by default) after
// the resolution had 5 s to settle.
// Goals: the menu within 5 s cold, under 900 KB cold and 100 KB on a repeat visit; ratios 2 and
// 3 at least as fast as ratio 1.

import { promises as fs } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../web/serve.mjs';
import { Browser, sleep } from '../tests/web/browser.mjs';
import { WATCH_MENU_PIXELS, onMenu, waitForGame } from '../tests/web/game_page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
let folder = path.join(here, '..', 'build', 'web');
let runs = 3;
let fpsSeconds = 10;
const args = process.argv.slice(2);
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--runs') runs = Number(args[++i]);
  else if (args[i] === '--fps-seconds') fpsSeconds = Number(args[++i]);
  else folder = args[i];
}
if (!Number.isInteger(runs) || runs < 1 || !(fpsSeconds > 0)) {
  console.error('web_bench: --runs needs a whole number of at least 1, --fps-seconds a time');
  process.exit(2);
}

const kb = (n) => `${(n / 1024).toFixed(0).padStart(6)} KB`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const met = (ok) => (ok ? 'met' : 'MISSED');

console.log('file                              raw       brotli');
let raw = 0, sent = 0;
for (const name of (await fs.readdir(folder)).sort()) {
  if (/\.(br|gz)$/.test(name)) continue;
  const bytes = (await fs.stat(path.join(folder, name))).size;
  let packed = bytes;
  try {
    packed = (await fs.stat(path.join(folder, name + '.br'))).size;
  } catch {}
  raw += bytes;
  sent += packed;
  console.log(`${name.padEnd(30)} ${kb(bytes)}  ${kb(packed)}`);
}
console.log(`${'all'.padEnd(30)} ${kb(raw)}  ${kb(sent)}`);

const SLOW = { downKbps: 1600, upKbps: 750, latencyMs: 150 };

// One visit of `url` on `page`: the bytes over the network and the time to the menu's pixels.
async function visit(page, url) {
  const transfers = await page.countTransfers();
  await page.send('Page.navigate', { url });
  const full = await page.waitFor('window.menuDrawnAt', { timeoutMs: 60000, what: 'the menu' });
  const first = await page.evaluate('window.menuFirstPixelsAt');
  await sleep(300);  // what the page fetches just after (the manifest)
  return { ms: first, fullMs: full, bytes: transfers.bytes };
}

const cold = [], repeat = [];
for (let i = 0; i < runs; ++i) {
  const server = await startServer(folder);
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage();
    await page.emulateNetwork(SLOW);
    await page.addInitScript(WATCH_MENU_PIXELS);
    cold.push(await visit(page, server.url + '?seed=1'));
    await page.waitFor('navigator.serviceWorker.ready.then((r) => !!r.active)', { timeoutMs: 60000 });
    repeat.push(await visit(page, server.url + '?seed=1'));
  } finally {
    await browser.close();
    await server.close();
  }
}
console.log(`\nat 1.6 Mbps / 150 ms, median of ${runs}    menu's first pixels   faded in   transferred`);
const coldMs = median(cold.map((v) => v.ms)), coldBytes = median(cold.map((v) => v.bytes));
const repeatMs = median(repeat.map((v) => v.ms)), repeatBytes = median(repeat.map((v) => v.bytes));
const s = (ms) => `${(ms / 1000).toFixed(2).padStart(6)} s`;
console.log(`cold                               ${s(coldMs)}          ${s(median(cold.map((v) => v.fullMs)))}  ${kb(coldBytes)}`);
console.log(`repeat visit                       ${s(repeatMs)}          ${s(median(repeat.map((v) => v.fullMs)))}  ${kb(repeatBytes)}`);
console.log(`(goals: menu within 5 s cold ${met(coldMs < 5000)}; under 900 KB cold ` +
            `${met(coldBytes < 900 * 1024)}; under 100 KB again ${met(repeatBytes < 100 * 1024)})`);

console.log(`\nframes a second on the start menu, 540x960 CSS pixels, over ${fpsSeconds} s`);
const server = await startServer(folder);
const browser = await Browser.launch();
const fps = {};
try {
  for (const scale of [1, 2, 3]) {
    const page = await browser.newPage({ width: 540, height: 960, scale });
    await page.goto(server.url + '?seed=1');
    await waitForGame(page, 'the start menu', onMenu);
    await sleep(5000);
    const f0 = (await page.evaluate('Module.probe()')).frame;
    const t0 = Date.now();
    await sleep(fpsSeconds * 1000);
    const f1 = (await page.evaluate('Module.probe()')).frame;
    fps[scale] = (f1 - f0) / ((Date.now() - t0) / 1000);
    const size = await page.evaluate('[Module.canvas.width, Module.canvas.height]');
    console.log(`pixel ratio ${scale}: ${fps[scale].toFixed(1).padStart(5)} fps, drawing buffer ` +
                `${size[0]}x${size[1]} (${(size[0] * size[1] / 1e6).toFixed(2)} Mpx)`);
    await page.close();
  }
} finally {
  await browser.close();
  await server.close();
}
console.log(`(goal: ratios 2 and 3 at least as fast as ratio 1: ` +
            `${met(fps[2] >= fps[1] * 0.95 && fps[3] >= fps[1] * 0.95)})`);
