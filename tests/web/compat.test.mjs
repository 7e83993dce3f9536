// The browser build's standard-library fallbacks, run as wasm under node (no browser needed).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const program = path.join(here, '..', '..', 'build', 'emscripten', 'tests', 'web', 'native',
                          'web_compat_test.js');

test('float text, bit_cast, vector <=> and coroutines work in the wasm build', () => {
  // This emscripten's loader misreads the .wasm path through node's fetch.
  const run = spawnSync(process.execPath, ['--no-experimental-fetch', program], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stdout + run.stderr);
  assert.match(run.stdout, /all cases passed/);
});
