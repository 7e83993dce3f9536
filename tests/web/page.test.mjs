// What a phone player and a game portal expect of the page beyond its start: a bounded drawing
// buffer, screen-space parts that follow a turned phone, the usual keys and buttons (Enter or
// Space to start, Escape to pause, fullscreen, the sound switch during the run), the pause panel
// on coming back to the page, the keyboard inside a portal's frame, and a console that tells
// plain lines from warnings.
//
// One page of the game is open at a time (a second would wait for the first).

import assert from 'node:assert/strict';
import http from 'node:http';
import { test } from 'node:test';
import { sleep } from './browser.mjs';
import { onMenu, probe, waitForGame, servePage } from './game_page.mjs';

const served = servePage();

async function withGame(query, metrics, body) {
  const page = await served.browser.newPage(metrics);
  try {
    await page.goto(served.server.url + query);
    await body(page);
  } finally {
    await page.close();
  }
}

const canvasSize = (page) => page.evaluate(
  '({ w: Module.canvas.width, h: Module.canvas.height, cssW: Module.canvas.clientWidth, ' +
  'cssH: Module.canvas.clientHeight })');

// As the browser does when the player switches away and back.
const setHidden = (page, hidden) => page.evaluate(`(() => {
  Object.defineProperty(document, 'hidden', { value: ${hidden}, configurable: true });
  Object.defineProperty(document, 'visibilityState',
                        { value: '${hidden ? 'hidden' : 'visible'}', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
})()`);

test('the drawing buffer stays within its bound at any pixel ratio, the CSS size full',
  { timeout: 120000 }, async () => {
    const cases = [
      // [pixel ratio, query, the most pixels, the least]
      [3, '', 2.3e6, 2.2e6],
      [2, '', 540 * 960 * 4, 540 * 960 * 4],  // under the bound: the full ratio
      [3, '&maxpixels=1000000', 1e6, 0.97e6],
      [1, '&maxpixels=100000', 1e5, 0.97e5],  // kept to, even under one pixel per CSS pixel
    ];
    for (const [scale, query, most, least] of cases) {
      await withGame('?seed=1&adaptive=0' + query, { width: 540, height: 960, scale }, async (page) => {
        const state = await waitForGame(page, 'the start menu', onMenu);
        const c = await canvasSize(page);
        const label = `ratio ${scale}${query}: ${c.w}x${c.h}`;
        assert.deepEqual([c.cssW, c.cssH], [540, 960], label);
        assert.ok(c.w * c.h <= most * 1.005 && c.w * c.h >= least * 0.995, label);
        assert.ok(Math.abs(c.w / c.h - 540 / 960) < 0.01, label);
        assert.deepEqual(state.screen, [c.w, c.h], label);
      });
    }
  });

test('slow frames lower the resolution, down to one pixel per CSS pixel', { timeout: 120000 },
  () => withGame('?seed=1', { width: 540, height: 960, scale: 3 }, async (page) => {
    await waitForGame(page, 'the start menu', onMenu);
    const first = await canvasSize(page);
    // Drawn first at the bound (2.3 million pixels), then smaller while frames are slow.
    const full = { w: Math.round(540 * Math.sqrt(2.3e6 / (540 * 960))) };
    const start = await probe(page);
    const t0 = Date.now();
    await sleep(8000);
    const later = await probe(page);
    const fps = (later.frame - start.frame) / ((Date.now() - t0) / 1000);
    const now = await canvasSize(page);
    console.log(`at ratio 3: ${first.w}x${first.h} at the menu, ${now.w}x${now.h} 8 s later (${fps.toFixed(0)} fps)`);
    assert.ok(first.w <= full.w + 1, `${first.w} wide at first`);
    assert.ok(now.w >= 540 && now.h >= 960, `${now.w}x${now.h} is under the CSS size`);
    // Either the frames came fast enough at full size, or the buffer shrank.
    assert.ok(now.w < full.w - 1 || fps >= 50, `${fps.toFixed(0)} fps at ${now.w}x${now.h}`);
    assert.deepEqual(later.screen, [now.w, now.h]);
  }));

test("the meter's pointer keeps to its bar when the phone turns during a fight, and back",
  { timeout: 400000 }, () => withGame('?seed=1&autoplay', { width: 270, height: 480 }, async (page) => {
    await waitForGame(page, 'a rope fight', (s) => s.meter?.active || s.state !== 'Playing' && s.frame > 600,
                      380000);
    assert.ok((await probe(page)).meter.active, 'the run ended before its first fight');
    for (const [w, h] of [[480, 270], [270, 480]]) {
      await page.resize(w, h);
      await waitForGame(page, `the screen at ${w}x${h}`, (s) => s.screen[0] === w && s.screen[1] === h);
      let min = Infinity, max = -Infinity;
      for (let i = 0; i < 30; ++i) {
        const s = await probe(page);
        if (!s.meter.active) break;  // the fight is over
        const [left, right] = s.meter.bar;
        assert.ok(s.meter.pointer_x >= left - 1 && s.meter.pointer_x <= right + 1,
                  `at ${w}x${h} the pointer is at ${s.meter.pointer_x}, the bar from ${left} to ${right}`);
        min = Math.min(min, (s.meter.pointer_x - left) / (right - left));
        max = Math.max(max, (s.meter.pointer_x - left) / (right - left));
        await sleep(100);
      }
      if (min <= max) console.log(`at ${w}x${h} the pointer swung over ${min.toFixed(2)}..${max.toFixed(2)} of its bar`);
    }
  }));

for (const [key, code, keyCode] of [['Enter', 'Enter', 13], [' ', 'Space', 32]]) {
  test(`${code} starts the run from the menu; Escape pauses it and resumes it`, { timeout: 90000 },
    () => withGame('?seed=1', {}, async (page) => {
      await waitForGame(page, 'the start menu', onMenu);
      await page.key(key, code, keyCode);
      await waitForGame(page, 'the run', (s) => s.state === 'Playing', 10000);
      await page.key('Escape', 'Escape', 27);
      await waitForGame(page, 'the pause', (s) => s.state === 'Pause', 10000);
      await page.key('Escape', 'Escape', 27);
      await waitForGame(page, 'the run again', (s) => s.state === 'Playing', 10000);
    }));
}

test('a space typed into the name field is the name\'s, not a start', { timeout: 90000 },
  () => withGame('?seed=1', {}, async (page) => {
    await waitForGame(page, 'the start menu', onMenu);
    await page.tap(270, 617);  // the name field
    await waitForGame(page, 'the name field', (s) => s.field !== null, 10000);
    await page.send('Input.insertText', { text: ' ' });
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ' ', code: 'Space', text: ' ', windowsVirtualKeyCode: 32 });
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ' ', code: 'Space', windowsVirtualKeyCode: 32 });
    await sleep(500);
    assert.equal((await probe(page)).state, 'Starting');
  }));

test('the fullscreen switch on the menu and on the pause panel; the sound switch on the HUD',
  { timeout: 90000 }, () => withGame('?seed=1', { touch: false }, async (page) => {
    await waitForGame(page, 'the start menu', onMenu);
    const fullscreen = () => page.evaluate('!!document.fullscreenElement');
    await page.click(476, 64);  // the menu's top right corner
    await page.waitFor('!!document.fullscreenElement', { what: 'fullscreen' });
    await page.evaluate('document.exitFullscreen()');
    await page.waitFor('!document.fullscreenElement', { what: 'the window again' });
    await page.key('Enter', 'Enter', 13);
    await waitForGame(page, 'the run', (s) => s.state === 'Playing', 10000);
    // The HUD's sound switch, under the pause button.
    assert.equal((await probe(page)).sound, true);
    await page.click(64, 172);
    await waitForGame(page, 'the sound off', (s) => s.sound === false, 5000);
    assert.equal((await probe(page)).state, 'Playing', 'the switch paused or ended the run');
    await page.click(64, 172);
    await waitForGame(page, 'the sound on', (s) => s.sound === true, 5000);
    await page.click(64, 64);  // pause
    await waitForGame(page, 'the pause', (s) => s.state === 'Pause', 5000);
    await sleep(300);
    await page.click(110, 533);  // the pause panel's fullscreen switch, left of RESUME
    await page.waitFor('!!document.fullscreenElement', { what: 'fullscreen from the pause panel' });
    await sleep(300);
    await page.click(110, 533);
    await page.waitFor('!document.fullscreenElement', { what: 'the window from the pause panel' });
    assert.equal(await fullscreen(), false);
  }));

test('a run comes back from a hidden page paused, with the pause panel', { timeout: 90000 },
  () => withGame('?seed=1', {}, async (page) => {
    await waitForGame(page, 'the start menu', onMenu);
    await page.key('Enter', 'Enter', 13);
    await waitForGame(page, 'the run', (s) => s.state === 'Playing', 10000);
    await setHidden(page, true);
    await sleep(500);
    await setHidden(page, false);
    const back = await waitForGame(page, 'the pause panel', (s) => s.state === 'Pause', 10000);
    // Frames go on (the panel is drawn), the run does not.
    const still = await waitForGame(page, 'frames behind the pause panel',
                                    (s) => s.frame > back.frame + 10, 30000);
    assert.equal(still.state, 'Pause');
    assert.deepEqual(still.head, back.head, 'the crowd ran on behind the pause panel');
  }));

test("inside a portal's frame of another origin, the first click gives the game the keyboard",
  { timeout: 240000 }, async () => {
    const portal = http.createServer((req, res) => {
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      res.end(`<!doctype html><body style="margin:0"><p>A portal</p>
        <iframe id="game" src="${served.server.url}?seed=1" width="540" height="900"
                style="border:0" allow="fullscreen"></iframe></body>`);
    });
    await new Promise((done) => portal.listen(0, '127.0.0.1', done));
    const page = await served.browser.newPage({ width: 600, height: 1000, touch: false });
    try {
      await page.goto(`http://127.0.0.1:${portal.address().port}/`);
      const frameContext = () => page.contexts.find(
        (c) => c.origin === served.server.url.replace(/\/$/, '') && c.auxData?.isDefault);
      await page.waitFor('true');
      const end = Date.now() + 180000;
      let context;
      for (;;) {
        context = frameContext();
        const ready = context && await page.evaluate(
          `!!(window.Module && Module.calledRun && Module.probe().scene === 'Main')`, context.id)
          .catch(() => false);
        if (ready) break;
        assert.ok(Date.now() < end, 'the game in the frame did not start');
        await sleep(200);
      }
      const frameTop = await page.evaluate(`document.getElementById('game').getBoundingClientRect().top`);
      // A click on the game's track, clear of its buttons and fields.
      await page.click(270, frameTop + 420);
      await sleep(300);
      await page.key('Enter', 'Enter', 13);
      const end2 = Date.now() + 10000;
      for (;;) {
        const state = await page.evaluate('Module.probe().state', context.id);
        if (state === 'Playing') break;
        assert.ok(Date.now() < end2, `the key did not reach the game (it is ${state})`);
        await sleep(100);
      }
    } finally {
      await page.close();
      await new Promise((done) => portal.close(done));
    }
  });

test('the log reaches the console at its level', { timeout: 60000 },
  () => withGame('?seed=1', {}, async (page) => {
    await waitForGame(page, 'the start menu', onMenu);
    const lines = page.console.filter((m) => /^\[(Log|Warning|Error)\]/.test(m.text));
    assert.ok(lines.some((m) => m.text.startsWith('[Log]')), JSON.stringify(page.console));
    for (const m of lines) {
      const want = { Log: 'log', Warning: 'warning', Error: 'error' }[/^\[(\w+)\]/.exec(m.text)[1]];
      assert.equal(m.type, want, m.text);
    }
  }));
