// Packs the browser build's page into one folder, as a static host serves it:
//
//   node scripts/web_pack.mjs --out DIR --js FILE --wasm FILE --page HTML --worker JS --art PNG
//
// - the game's .js and .wasm under names that carry a hash of their content
//   (crowdpull.<hash>.js), so a host may keep them cached for good; index.html names them;
// - index.html from the page template, with the files' names and sizes (for the loading bar);
// - sw.js, the service worker, from its template: the build's version and the files it keeps
//   for offline play;
// - the web app manifest and the icons, cut from a picture of the game itself (--art: a
//   screenshot the desktop build renders offscreen);
// - beside each text or wasm file, its gzip (.gz) and brotli (.br) form for web/serve.mjs.
// Files of earlier builds (other hashes) are removed.

import { createHash } from 'node:crypto';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { decodePng, encodePng } from './png.mjs';

const options = {};
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i += 2) {
  if (!argv[i].startsWith('--') || argv[i + 1] === undefined) {
    console.error(`web_pack: expected --name value pairs, got "${argv[i]}"`);
    process.exit(2);
  }
  options[argv[i].slice(2)] = argv[i + 1];
}
for (const need of ['out', 'js', 'wasm', 'page', 'worker', 'art']) {
  if (!options[need]) {
    console.error(`web_pack: --${need} is missing`);
    process.exit(2);
  }
}

const out = options.out;
await fs.mkdir(out, { recursive: true });

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);
const written = new Set();
async function write(name, bytes) {
  await fs.writeFile(path.join(out, name), bytes);
  written.add(name);
}

// The game.
const js = await fs.readFile(options.js);
const wasm = await fs.readFile(options.wasm);
const jsName = `crowdpull.${hashOf(js)}.js`;
const wasmName = `crowdpull.${hashOf(wasm)}.wasm`;
await write(jsName, js);
await write(wasmName, wasm);

// Icons: the lowest square of the picture (the crowd on the track, below the HUD), scaled down
// by averaging the pixels each icon pixel covers.
let art;
try {
  art = decodePng(await fs.readFile(options.art));
} catch (error) {
  console.error(`web_pack: cannot read the icon picture ${options.art}: ${error.message}`);
  process.exit(1);
}
function icon(size) {
  const side = Math.min(art.width, art.height);
  const x0 = (art.width - side) / 2, y0 = art.height - side;
  const rgba = new Uint8Array(size * size * 4);
  const step = side / size;
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const sum = [0, 0, 0];
      let n = 0;
      const ys = Math.floor(y0 + y * step), ye = Math.max(ys + 1, Math.floor(y0 + (y + 1) * step));
      const xs = Math.floor(x0 + x * step), xe = Math.max(xs + 1, Math.floor(x0 + (x + 1) * step));
      for (let sy = ys; sy < ye; ++sy) {
        for (let sx = xs; sx < xe; ++sx) {
          const p = art.pixel(sx, sy);
          sum[0] += p[0];
          sum[1] += p[1];
          sum[2] += p[2];
          ++n;
        }
      }
      const i = (y * size + x) * 4;
      rgba[i] = Math.round(sum[0] / n);
      rgba[i + 1] = Math.round(sum[1] / n);
      rgba[i + 2] = Math.round(sum[2] / n);
      rgba[i + 3] = 255;
    }
  }
  return encodePng(size, size, rgba);
}
const icons = { 'icon-512.png': 512, 'icon-192.png': 192, 'apple-touch-icon.png': 180, 'favicon.png': 32 };
for (const [name, size] of Object.entries(icons)) await write(name, icon(size));

const manifest = {
  name: 'crowdpull',
  short_name: 'crowdpull',
  description: 'Steer a crowd of little men down the track, grow it through the gates and win ' +
    'the rope fights with well-timed taps.',
  start_url: './',
  scope: './',
  display: 'fullscreen',
  orientation: 'portrait',
  background_color: '#1b1f2a',
  theme_color: '#1b1f2a',
  icons: [
    { src: 'icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: 'icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
  ],
};
await write('manifest.webmanifest', JSON.stringify(manifest, null, 2) + '\n');

// The build's version: every file the page needs, so any change makes a new one.
const version = hashOf(Buffer.concat([js, wasm, await fs.readFile(options.page),
                                      await fs.readFile(options.worker)]));
const fill = (template, values) => template.replace(/\{\{(\w+)\}\}/g, (all, key) => {
  if (!(key in values)) throw new Error(`no value for ${all}`);
  return values[key];
});
const page = fill(await fs.readFile(options.page, 'utf8'), {
  JS: jsName, JS_SIZE: js.length, WASM: wasmName, WASM_SIZE: wasm.length, VERSION: version,
});
await write('index.html', page);
const offline = ['./', jsName, wasmName, 'manifest.webmanifest', 'icon-192.png', 'icon-512.png',
                 'favicon.png'];
await write('sw.js', fill(await fs.readFile(options.worker, 'utf8'), {
  VERSION: version, FILES: JSON.stringify(offline),
}));

// Compressed forms, at the highest levels (made once per build, served many times).
for (const name of [...written]) {
  if (name.endsWith('.png')) continue;  // already compressed
  const bytes = await fs.readFile(path.join(out, name));
  await write(name + '.gz', zlib.gzipSync(bytes, { level: 9 }));
  await write(name + '.br', zlib.brotliCompressSync(bytes, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
    },
  }));
}

// What an earlier build left (other hashes, the fonts file of older builds).
for (const name of await fs.readdir(out)) {
  if (!written.has(name) && /^crowdpull\./.test(name)) await fs.rm(path.join(out, name));
}
