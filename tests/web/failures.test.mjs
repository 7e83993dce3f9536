// No dead ends: every failure the page can meet shows the player a short message on the page,
// and a lost WebGL context comes back with the game as it was.
//
// Each page closes before the next opens: a second open page of the game waits for the first
// (one tab at a time on the saved data). With CROWDPULL_SHOTS_DIR set, each message (and the menu after a context loss) is saved there
// as a screenshot to look at.

import assert from 'node:assert/strict';
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { shotsDir, sleep } from './browser.mjs';
import { MENU, assertColours, onMenu, probe, waitForGame, servePage } from './game_page.mjs';

const served = servePage();

// Runs `body` on a new page (with `initScript` run in each of its documents first), which then
// closes whatever happened.
async function withPage(initScript, body) {
  const page = await served.browser.newPage();
  try {
    if (initScript) await page.addInitScript(initScript);
    await body(page);
  } finally {
    await page.close();
  }
}

// The message over the page: { visible, state, label, detail, retry (the button shows) }.
const message = (page) => page.evaluate(`(() => {
  const l = document.getElementById('loading');
  const text = (c) => l.querySelector('.' + c).textContent;
  const button = l.querySelector('.retry');
  return { visible: getComputedStyle(l).display !== 'none', state: l.className,
           label: text('label'), detail: text('detail'),
           retry: !button.hidden && getComputedStyle(button).display !== 'none' };
})()`);

async function waitForMessage(page, state, what) {
  await page.waitFor(`document.getElementById('loading')?.className === '${state}'`, { what });
  return message(page);
}

async function save(page, name) {
  if (shotsDir) await fs.writeFile(path.join(shotsDir, name), await page.screenshotPng());
}

// The main thread answers at once: the page is not spinning on a game that cannot draw.
async function assertResponsive(page) {
  const started = Date.now();
  await page.evaluate('new Promise((done) => setTimeout(done, 20))');
  assert.ok(Date.now() - started < 1000, 'the page does not answer');
}

test('a browser without WebGL2 is told so, and the game is not even downloaded',
  { timeout: 60000 }, () => withPage('delete window.WebGL2RenderingContext;', async (page) => {
    const transfers = await page.countTransfers();
    await page.goto(served.server.url);
    const shown = await waitForMessage(page, 'failed', 'the message');
    assert.ok(shown.visible);
    assert.match(shown.label, /needs WebGL2/);
    assert.equal(shown.retry, false);
    await sleep(500);
    assert.equal(await page.evaluate('typeof Module.calledRun'), 'undefined');
    assert.ok(!transfers.requests.some((r) => /crowdpull\.[0-9a-f]+\.js$/.test(r.url)),
              'the game was loaded anyway');
    await save(page, 'no-webgl2.png');
  }));

test('a browser that gives no WebGL2 context says so on the page and does not hang',
  { timeout: 60000 }, () => withPage(
    // As when the GPU is blocked: the API is there, but no context can be made.
    `(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
      };
    })()`, async (page) => {
    await page.goto(served.server.url);
    const shown = await waitForMessage(page, 'failed', 'the message');
    assert.ok(shown.visible);
    assert.match(shown.label, /cannot draw here/);
    assert.match(shown.detail, /no WebGL2 context/);
    await assertResponsive(page);
    // No game runs behind the message, headless or otherwise.
    const state = await page.evaluate('Module.calledRun ? Module.probe() : null');
    await sleep(1000);
    assert.deepEqual(await page.evaluate('Module.calledRun ? Module.probe() : null'), state);
    await save(page, 'no-webgl2-context.png');
  }));

for (const [file, pattern] of [['wasm', /crowdpull\.[0-9a-f]+\.wasm$/],
                               ['script', /crowdpull\.[0-9a-f]+\.js$/]]) {
  test(`a failed download of the game's ${file} offers a retry, which starts the game`,
    { timeout: 90000 }, () => withPage(null, async (page) => {
      const restore = await page.failRequests(pattern);
      await page.goto(served.server.url + '?seed=1');
      const shown = await waitForMessage(page, 'failed', 'the message');
      assert.match(shown.label, /could not be downloaded/);
      assert.ok(shown.retry, 'no retry button');
      await assertResponsive(page);
      if (file === 'wasm') await save(page, 'download-failed.png');
      await restore();
      const button = await page.evaluate(`(() => {
        const r = document.querySelector('#loading .retry').getBoundingClientRect();
        return [r.x + r.width / 2, r.y + r.height / 2];
      })()`);
      const loaded = page.waitForEvent('Page.loadEventFired');
      await page.click(...button);
      await loaded;
      await waitForGame(page, 'the start menu', onMenu);
      assert.equal((await message(page)).visible, false);
    }));
}

test('a runtime that aborts says so, with a way to start again', { timeout: 60000 },
  () => withPage(null, async (page) => {
  await page.goto(served.server.url + '?seed=1');
  await waitForGame(page, 'the start menu', onMenu);
  await page.evaluate(`try { Module.abort('out of memory'); } catch (e) {}`);
  const shown = await waitForMessage(page, 'failed', 'the message');
  assert.ok(shown.visible);
  assert.match(shown.label, /stopped because of an error/);
  assert.match(shown.detail, /out of memory/);
  assert.ok(shown.retry);
  await save(page, 'runtime-aborted.png');
}));

test('a lost WebGL context pauses the game with a message; restored, every GPU resource is ' +
  'made again and the menu drawn as before', { timeout: 90000 }, () => withPage(null, async (page) => {
    await page.goto(served.server.url + '?seed=1');
    await waitForGame(page, 'the start menu', onMenu);
    await sleep(500);
    const before = await page.screenshot();
    assertColours(before, MENU);
    await page.evaluate(`(() => {
      window.lossPrevented = null;
      // Heard after the game's own handler (added later on the same element).
      Module.canvas.addEventListener('webglcontextlost', (e) => { lossPrevented = e.defaultPrevented; });
      window.loseContext = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
      loseContext.loseContext();
    })()`);
    const shown = await waitForMessage(page, 'waiting', 'the message of the lost context');
    assert.ok(shown.visible);
    assert.match(shown.label, /waiting for the graphics/);
    assert.equal(await page.evaluate('lossPrevented'), true, 'the loss was not prevented');
    await sleep(300);
    const held = (await probe(page)).frame;
    await sleep(1000);
    assert.equal((await probe(page)).frame, held, 'frames ran without graphics');
    await save(page, 'context-lost.png');

    await page.evaluate('loseContext.restoreContext()');
    await page.waitFor(`getComputedStyle(document.getElementById('loading')).display === 'none'`,
                       { what: 'the message to go' });
    await waitForGame(page, 'frames again', (s) => s.frame > held + 30);
    const after = await page.screenshot();
    assertColours(after, MENU);
    // The same picture: the menu's still parts match pixel for pixel, near enough.
    let differing = 0, total = 0;
    for (let y = 0; y < after.height; y += 8) {
      for (let x = 0; x < after.width; x += 8) {
        const a = before.pixel(x, y), b = after.pixel(x, y);
        ++total;
        if (a.some((c, i) => Math.abs(c - b[i]) > 40)) ++differing;
      }
    }
    assert.ok(differing / total < 0.1, `${differing} of ${total} sampled pixels changed`);
    await save(page, 'menu-after-context-restore.png');
    const errors = page.console.filter((m) => m.type === 'error');
    assert.deepEqual(errors, []);
  }));
