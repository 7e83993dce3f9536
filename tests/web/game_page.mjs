// What the browser suite's tests ask of the game's page: its probe, waits for its state and
// frames, and the colours of its screens.

import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { startServer } from '../../web/serve.mjs';
import { Browser, sleep } from './browser.mjs';

export const probe = (page) => page.evaluate('Module.probe()');

// Waits until the game's probe satisfies `ready` (a function of the probe); returns the probe.
export async function waitForGame(page, what, ready, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const started = await page.evaluate('!!(window.Module && Module.calledRun)');
    const state = started ? await probe(page) : null;
    if (state && ready(state)) return state;
    if (Date.now() > end) {
      assert.fail(`timed out waiting for ${what}; the game is at ${JSON.stringify(state)}`);
    }
    await sleep(100);
  }
}

// Waits for the game's next frame: a key pressed twice within one frame counts once.
export async function nextFrame(page) {
  const frame = (await probe(page)).frame;
  await page.waitFor(`Module.probe().frame > ${frame}`, { what: 'the next frame' });
}

export const onMenu = (s) => s.scene === 'Main' && s.state === 'Starting' && s.frame > 10;

// Each place is [x, y, expected rgb, tolerance per channel]: CSS pixels from the top-left of a
// 540x960 page; a `scale` multiplies the places for pages at a higher pixel ratio.
export function assertColours(image, places, scale = 1) {
  for (const [x, y, want, tolerance, label] of places) {
    const got = image.pixel(x * scale, y * scale).slice(0, 3);
    const near = got.every((c, i) => Math.abs(c - want[i]) <= tolerance);
    assert.ok(near, `${label} at (${x}, ${y}): expected about ${want}, got ${got}`);
  }
}

export const MENU = [
  [130, 740, [56, 191, 92], 24, 'the green PLAY button'],
  [400, 760, [56, 191, 92], 24, 'the green PLAY button'],
  [100, 617, [40, 48, 72], 24, 'the dark name field'],
  [180, 330, [235, 250, 255], 30, 'the light track ahead'],
  [400, 20, [162, 205, 246], 40, 'the sky'],
  [30, 900, [26, 120, 180], 60, 'the blue water'],
];
export const HUD = [
  [145, 50, [76, 217, 102], 30, "the level bar's green current level"],
  [224, 64, [255, 214, 51], 30, "the level bar's yellow next stage"],
  [55, 64, [255, 255, 255], 30, "the pause button's white bar"],
  [64, 172, [255, 255, 255], 40, "the sound switch's white speaker"],
];

// The packed page the suite serves: build/web, or CROWDPULL_WEB_DIR.
export const webRoot = process.env.CROWDPULL_WEB_DIR ||
  new URL('../../build/web', import.meta.url).pathname;

// Waits until the page shows the start menu's colours (the green PLAY button and the track),
// polling its screenshots; returns the time the first such screenshot came back (Date.now()).
export async function waitForMenuPixels(page, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    // A page between two documents has nothing to capture yet.
    const image = await page.screenshot().catch(() => null);
    const at = Date.now();
    if (!image) {
      if (at > end) assert.fail('the start menu was not drawn in time');
      await sleep(50);
      continue;
    }
    const shown = MENU.every(([x, y, want, tolerance]) =>
      image.pixel(x, y).slice(0, 3).every((c, i) => Math.abs(c - want[i]) <= tolerance));
    if (shown) return at;
    if (at > end) assert.fail('the start menu was not drawn in time');
    await sleep(50);
  }
}

// A script for page.addInitScript: from the game's first frame on, reads drawn pixels straight
// after each frame (before the browser shows it), and marks when that frame is handed to the
// screen (the end of the task that drew it), in ms from the navigation's start:
//   window.menuFirstPixelsAt  the first frame of the start menu's scene with anything drawn where
//                             the track lies (the page's background colour no longer),
//   window.menuDrawnAt        the first with the PLAY button at its colour (the menu faded in).
// Screenshots would measure their own cost instead.
export const WATCH_MENU_PIXELS = `(() => {
  const play = ${JSON.stringify(MENU.filter((m) => /PLAY/.test(m[4])).map(([x, y, c, t]) => [x, y, c, t]))};
  const track = [180, 330];
  const background = [27, 31, 42];
  const timer = setInterval(() => {
    const M = window.Module;
    if (!M || !M.postMainLoop || M.menuWatched) return;
    M.menuWatched = true;
    clearInterval(timer);
    const frameDone = M.postMainLoop;
    const px = new Uint8Array(4);
    const read = (x, y) => {
      const canvas = M.canvas, gl = canvas.getContext('webgl2');
      const sx = canvas.width / canvas.clientWidth, sy = canvas.height / canvas.clientHeight;
      gl.readPixels(Math.round(x * sx), Math.round(canvas.height - 1 - y * sy), 1, 1,
                    gl.RGBA, gl.UNSIGNED_BYTE, px);
      return px;
    };
    const mark = (name) => setTimeout(() => { window[name] = performance.now(); }, 0);
    let first = false;
    M.postMainLoop = function () {
      frameDone.apply(this, arguments);
      if (window.menuPixelsSeen) return;
      if (!first && M.probe().scene === 'Main') {
        const p = read(track[0], track[1]);
        if (background.some((c, i) => Math.abs(p[i] - c) > 40)) {
          first = true;
          mark('menuFirstPixelsAt');
        }
      }
      const drawn = play.every(([x, y, want, tolerance]) => {
        const p = read(x, y);
        return want.every((c, i) => Math.abs(p[i] - c) <= tolerance);
      });
      if (!drawn) return;
      window.menuPixelsSeen = true;
      mark('menuDrawnAt');
    };
  }, 5);
})()`;

// One server of `root` and one browser for a test file: started before its tests, closed after
// them. Read `served.server.url` and `served.browser` inside the tests.
export function servePage(root = webRoot) {
  const served = {};
  before(async () => {
    served.server = await startServer(root);
    served.browser = await Browser.launch();
  });
  after(async () => {
    await served.browser?.close();
    await served.server?.close();
  });
  return served;
}
