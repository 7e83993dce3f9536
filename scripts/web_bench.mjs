// The browser build's size and start-up time.
//
//   node scripts/web_bench.mjs [folder] [--runs N]
//
// Sizes: the .wasm, .js and .data (packed fonts) of build/web, raw and gzipped (level 9, as a
// static host would serve them). Start-up: in headless Chromium (WebGL2 in software), the time
// from navigation to the first drawn frame and to the first frame of the start menu, as the
// page marks them on its performance timeline; the first page of a fresh browser (cold: empty
// cache, the GL context made for the first time) and the median of the pages after it.
// Goals: under 2 MB gzipped in all; the first frame under 1.5 s.

import { promises as fs } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { startServer } from '../web/serve.mjs';
import { Browser } from '../tests/web/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
let folder = path.join(here, '..', 'build', 'web');
let runs = 5;
const args = process.argv.slice(2);
for (let i = 0; i < args.length; ++i) {
  if (args[i] === '--runs') runs = Number(args[++i]);
  else folder = args[i];
}
if (!Number.isInteger(runs) || runs < 1) {
  console.error('web_bench: --runs needs a whole number of at least 1');
  process.exit(2);
}

const kb = (n) => `${(n / 1024).toFixed(0).padStart(6)} KB`;
let raw = 0, packed = 0;
console.log('file                raw        gzipped');
for (const name of ['crowdpull.wasm', 'crowdpull.js', 'crowdpull.data', 'index.html']) {
  const bytes = await fs.readFile(path.join(folder, name));
  const gz = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  console.log(`${name.padEnd(16)} ${kb(bytes.length)}  ${kb(gz)}`);
}
console.log(`${'all'.padEnd(16)} ${kb(raw)}  ${kb(packed)}   (goal: under 2048 KB gzipped: ` +
            `${packed < 2 * 1024 * 1024 ? 'met' : 'MISSED'})`);

const server = await startServer(folder);
const browser = await Browser.launch();
const times = [];
try {
  for (let i = 0; i < runs + 1; ++i) {
    const page = await browser.newPage();
    await page.goto(server.url + '?seed=1');
    const marks = await page.waitFor(`(() => {
      const f = performance.getEntriesByName('crowdpull-first-frame')[0];
      const m = performance.getEntriesByName('crowdpull-menu')[0];
      return f && m ? [f.startTime, m.startTime] : null;
    })()`, { timeoutMs: 60000, what: 'the first frame of the menu' });
    times.push(marks);
    await page.close();
  }
} finally {
  await browser.close();
  await server.close();
}
const ms = (t) => `${t.toFixed(0).padStart(5)} ms`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const [cold, ...warm] = times;
console.log('\nfrom navigation to      first frame   menu');
console.log(`cold (fresh browser)   ${ms(cold[0])}    ${ms(cold[1])}`);
const warmFirst = median(warm.map((t) => t[0]));
console.log(`warm, median of ${warm.length}     ${ms(warmFirst)}    ${ms(median(warm.map((t) => t[1])))}`);
console.log(`(goal: first frame under 1500 ms: cold ${cold[0] < 1500 ? 'met' : 'MISSED'}, ` +
            `warm ${warmFirst < 1500 ? 'met' : 'MISSED'})`);
