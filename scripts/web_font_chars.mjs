// The characters the browser build's fonts keep: printable ASCII and Latin-1 (what a player may
// type as a name), and every other character that a string literal of the given source folders
// holds (what the game writes on its screens).
//
//   node scripts/web_font_chars.mjs OUT_FILE SOURCE_DIR...
//
// OUT_FILE gets one code point a line (U+XXXX), the form pyftsubset's --unicodes-file reads.
// The file is rewritten only when its content changes, so the fonts are cut again only then.

import { promises as fs } from 'node:fs';
import path from 'node:path';

const [out, ...roots] = process.argv.slice(2);
if (!out || roots.length === 0) {
  console.error('web_font_chars: usage: OUT_FILE SOURCE_DIR...');
  process.exit(2);
}

const points = new Set();
for (let c = 0x20; c <= 0x7e; ++c) points.add(c);
for (let c = 0xa0; c <= 0xff; ++c) points.add(c);
points.add(0xfffd);  // what a character outside the set is drawn as

// A C++ string literal on one line ("..." with backslash escapes); raw strings are not used.
const LITERAL = /"((?:[^"\\\n]|\\.)*)"/g;

async function scan(dir) {
  for (const entry of await fs.readdir(dir, { withFileTypes: true })) {
    const file = path.join(dir, entry.name);
    if (entry.isDirectory()) await scan(file);
    else if (/\.(cpp|h)$/.test(entry.name)) {
      const text = await fs.readFile(file, 'utf8');
      for (const [, body] of text.matchAll(LITERAL)) {
        for (const ch of body) {
          const c = ch.codePointAt(0);
          if (c >= 0x80) points.add(c);
        }
      }
    }
  }
}
for (const root of roots) await scan(root);

const lines = [...points].sort((a, b) => a - b)
  .map((c) => 'U+' + c.toString(16).toUpperCase().padStart(4, '0')).join('\n') + '\n';
let old = null;
try {
  old = await fs.readFile(out, 'utf8');
} catch {}
if (old !== lines) await fs.writeFile(out, lines);
