// The browser build as a player meets it: headless Chromium with WebGL2 in software, the page
// served from build/web on 127.0.0.1, touch input, reloads in one browser profile.
//
// The steps of "a player's session" run in order on one page and share its state; the pages of
// the other tests come and go. The game runs at the browser's frame rate, so waits are long
// enough for a slow, busy machine.

import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';
import { sleep } from './browser.mjs';
import { HUD, MENU, assertColours, nextFrame, onMenu, probe, waitForGame, webRoot, servePage } from './game_page.mjs';

const root = webRoot;

const served = servePage(root);
const pages = [];

async function open(query, metrics) {
  const page = await served.browser.newPage(metrics);
  pages.push(page);
  await page.goto(served.server.url + query);
  return page;
}

describe("a player's session", () => {
  let page;
  let started;
  // Closed before other pages load the stored data: two live pages of the game would each copy
  // their own files back.
  after(() => page?.close());

  test('the page loads and draws the start menu', { timeout: 90000 }, async () => {
    page = await open('?seed=1');
    assert.equal(await page.evaluate('document.title'), 'crowdpull');
    const viewport = await page.evaluate(
      `document.querySelector('meta[name=viewport]').content`);
    assert.match(viewport, /width=device-width/);
    assert.equal(await page.evaluate('getComputedStyle(document.body).touchAction'), 'none');
    const state = await waitForGame(page, 'the start menu', onMenu);
    assert.deepEqual(state.screen, [540, 960]);
    assert.equal(state.level, 1);
    assert.equal(await page.evaluate(`getComputedStyle(loading).display`), 'none');
    assertColours(await page.screenshot(), MENU);
    // The sound device is open, silent until the player's first gesture.
    assert.equal(await page.evaluate('Module.soundState()'), 'suspended');
  });

  test('a tap starts the sound and opens the name field to a phone\'s keyboard; its edits and ' +
    'a physical key set the name; a tap on PLAY closes it and starts the run; the HUD appears',
    { timeout: 60000 }, async () => {
      const entry = () => page.evaluate('document.activeElement && document.activeElement.id');
      const fieldIs = (text) => waitForGame(page, `the name field to read "${text}"`,
        (s) => s.field === text, 10000);
      // A phone opens its keyboard only for a focus given inside the tap's own handler.
      await page.evaluate(`(() => {
        window.inTouchEnd = false;
        window.touchEnds = 0;
        window.focusedInTouchEnd = null;
        addEventListener('touchend', () => { inTouchEnd = true; }, true);
        addEventListener('touchend', () => { inTouchEnd = false; ++touchEnds; });
        Module.textEntry.element.addEventListener(
          'focus', () => { focusedInTouchEnd = inTouchEnd; });
      })()`);
      // A player's finger rests for some frames before it lifts.
      await page.touch('touchStart', [[270, 617]]);  // the name field
      await nextFrame(page);
      await nextFrame(page);
      await page.touch('touchEnd', []);
      assert.equal(await page.evaluate('window.touchEnds'), 1);
      assert.equal(await page.evaluate('window.focusedInTouchEnd'), true,
        'the hidden input was not focused inside the touchend');
      assert.equal(await entry(), 'text-entry');
      assert.equal(await page.evaluate('Module.textEntry.element.value'), 'Player');
      // A tap is a gesture: the sound starts (a touchstart alone would not let it).
      await page.waitFor(`Module.soundState() === 'running'`, { what: 'the sound to start' });
      await fieldIs('Player');

      // Deletions made in the input, one a frame and several in one frame.
      const backspace = async () => {
        for (const type of ['rawKeyDown', 'keyUp']) {
          await page.send('Input.dispatchKeyEvent',
            { type, key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8 });
        }
      };
      await backspace();
      await fieldIs('Playe');
      for (let i = 0; i < 5; ++i) await backspace();
      await fieldIs('');
      // Android's keyboards compose words: key events say only keyCode 229, the text comes as
      // a composition, then the committed word.
      await page.send('Input.dispatchKeyEvent',
        { type: 'rawKeyDown', key: 'Unidentified', windowsVirtualKeyCode: 229 });
      await page.send('Input.imeSetComposition', { text: 'An', selectionStart: 2, selectionEnd: 2 });
      await fieldIs('An');
      await page.send('Input.insertText', { text: 'Ann' });
      await fieldIs('Ann');
      // A physical keyboard's letter arrives once, not as a key and an edit both.
      await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'x', text: 'x' });
      await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'x' });
      await fieldIs('Annx');
      await nextFrame(page);
      await nextFrame(page);
      assert.equal((await probe(page)).field, 'Annx');
      await backspace();
      await fieldIs('Ann');
      await sleep(300);
      // A tap without a move: it must press once, not once more through the mouse events a
      // browser makes up from touches nobody consumed.
      await page.evaluate(`window.madeUpPresses = 0;
        Module.canvas.addEventListener('mousedown', () => ++window.madeUpPresses)`);
      await page.tap(270, 760);
      started = await waitForGame(page, 'the run to start', (s) => s.state === 'Playing');
      await page.waitFor(`document.activeElement !== Module.textEntry.element`,
        { what: 'the hidden input to lose the focus' });
      await sleep(300);
      assert.equal(await page.evaluate('window.madeUpPresses'), 0);
      assert.equal(started.name, 'Ann');
      await sleep(500);
      assertColours(await page.screenshot(), HUD);
    });

  test('a horizontal touch drag moves the head of the crowd', { timeout: 60000 }, async () => {
    const before = (await probe(page)).head;
    await page.touch('touchStart', [[200, 700]]);
    for (let x = 200; x <= 380; x += 20) {
      await page.touch('touchMove', [[x, 700]]);
      await sleep(40);
    }
    await sleep(300);
    await page.touch('touchEnd', []);
    const moved = (await probe(page)).head;
    // A drag to the right steers the head to the right (+x), whatever it ran forward meanwhile.
    assert.ok(moved[0] - before[0] > 1, `head x went from ${before[0]} to ${moved[0]}`);
    await page.touch('touchStart', [[380, 700]]);
    for (let x = 380; x >= 200; x -= 20) {
      await page.touch('touchMove', [[x, 700]]);
      await sleep(40);
    }
    await sleep(300);
    await page.touch('touchEnd', []);
    const back = (await probe(page)).head;
    assert.ok(moved[0] - back[0] > 1, `head x went from ${moved[0]} back to ${back[0]}`);
  });

  test('a hidden page holds the run and its sound still; back, the run waits on the pause panel',
    { timeout: 60000 }, async () => {
    // As the browser does when the player switches away: the page reports itself hidden.
    const setHidden = (hidden) => page.evaluate(`(() => {
      Object.defineProperty(document, 'hidden', { value: ${hidden}, configurable: true });
      Object.defineProperty(document, 'visibilityState',
                            { value: '${hidden ? 'hidden' : 'visible'}', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    })()`);
    await setHidden(true);
    await sleep(300);
    const hidden = await probe(page);
    assert.equal(await page.evaluate('Module.soundState()'), 'suspended', 'the sound plays on');
    await sleep(1500);
    const later = await probe(page);
    assert.equal(later.frame, hidden.frame, 'frames ran while the page was hidden');
    assert.deepEqual(later.head, hidden.head);
    await setHidden(false);
    const back = await waitForGame(page, 'the pause panel', (s) => s.frame > hidden.frame + 2);
    assert.equal(back.state, 'Pause');
    await page.waitFor(`Module.soundState() === 'running'`, { what: 'the sound to go on' });
    // Frames go on behind the pause panel; the crowd stands where the page was hidden. (Read on
    // the panel: once play goes on, the crowd runs between two probes.)
    const paused = await waitForGame(page, 'frames behind the pause panel',
      (s) => s.frame > back.frame + 10, 10000);
    assert.equal(paused.state, 'Pause');
    assert.ok(Math.abs(paused.head[2] - hidden.head[2]) < 0.5,
      `the crowd ran while paused: z ${hidden.head[2]} hidden, ${paused.head[2]} paused`);
    await page.key('Escape', 'Escape', 27);
    const going = await waitForGame(page, 'the run to go on', (s) => s.state === 'Playing', 10000);
    await waitForGame(page, 'the crowd to run on', (s) => s.head[2] > going.head[2], 10000);
  });

  test('the crowd reaches a rope fight and a tap on the meter is counted', { timeout: 300000 },
    async () => {
      const fight = await waitForGame(page, 'a rope fight',
        (s) => (s.meter && s.meter.ready) || s.state !== 'Playing', 280000);
      assert.equal(fight.state, 'Playing', 'the run ended before its first fight');
      await page.tap(270, 480);
      const tapped = await waitForGame(page, 'the tap to be rated',
        (s) => s.meter.taps > fight.meter.taps, 10000);
      assert.equal(tapped.meter.taps, fight.meter.taps + 1);
    });
});

test('a page at device pixel ratio 2 renders at full resolution', { timeout: 90000 }, async () => {
  // Under the bound on the drawing buffer; the resolution kept from following slow frames.
  const page = await open('?seed=2&adaptive=0', { width: 540, height: 960, scale: 2 });
  try {
    const state = await waitForGame(page, 'the start menu', onMenu);
    assert.deepEqual(state.screen, [1080, 1920]);
    assert.deepEqual(await page.evaluate('[Module.canvas.width, Module.canvas.height]'), [1080, 1920]);
    const image = await page.screenshot();
    assert.deepEqual([image.width, image.height], [1080, 1920]);
    assertColours(image, MENU, 2);
  } finally {
    // Another open page of the game would keep the next one waiting.
    await page.close();
  }
});

test('a reload keeps the stored level, player name and analytics events', { timeout: 400000 }, async () => {
  // The built-in player finishes level 1 on a small page (quicker to draw in software).
  const page = await open('?seed=4&autoplay', { width: 270, height: 480 });
  await waitForGame(page, 'level 1 to be completed', (s) => s.state === 'LevelCompleted', 380000);
  // The game saves the new level soon after; its copy to IndexedDB follows on its own.
  const requested = await page.waitFor(`(() => {
    try {
      const prefs = JSON.parse(new TextDecoder().decode(FS.readFile('/data/crowdpull/prefs.json')));
      return prefs.Level === 2 && Module.dataRequested;
    } catch { return false; }
  })()`, { what: 'the saved level 2' });
  await page.waitFor(`Module.dataStored >= ${requested}`, { what: 'the copy to IndexedDB' });
  await page.goto(served.server.url + '?seed=4');
  const state = await waitForGame(page, 'the start menu', onMenu);
  assert.equal(state.level, 2);
  assert.equal(state.name, 'Ann');
  const prefs = JSON.parse(await page.evaluate(
    `new TextDecoder().decode(FS.readFile('/data/crowdpull/prefs.json'))`));
  assert.equal(prefs.Level, 2);
  assert.equal(prefs.PlayerName, 'Ann');
  // One JSON object per line, as on the desktop: level 1 started and completed.
  const events = (await page.evaluate(
    `new TextDecoder().decode(FS.readFile('/data/crowdpull/analytics.jsonl'))`))
    .trim().split('\n').map((line) => JSON.parse(line));
  assert.ok(events.some((e) => e.status === 'Start' && e.name === 'level_001'));
  assert.ok(events.some((e) => e.status === 'Complete' && e.name === 'level_001'));
  await page.close();
});

test('no page logged an error', () => {
  const errors = pages.flatMap((p) => p.console.filter(
    (m) => m.type === 'error' || m.type === 'exception' || /\[(Error|Exception)\]/.test(m.text)));
  assert.deepEqual(errors, []);
});
