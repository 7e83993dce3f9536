// Two tabs of the game in one browser: the saved data folder is one tab's at a time. A second
// tab says the game is open elsewhere and waits; once the first closes it starts with what the
// first saved, and nothing either tab wrote is lost.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { shotsDir, sleep } from './browser.mjs';
import { onMenu, waitForGame, servePage } from './game_page.mjs';
import { promises as fs } from 'node:fs';
import path from 'node:path';

const served = servePage();

const ANALYTICS = '/data/crowdpull/analytics.jsonl';
const events = async (page) => (await page.evaluate(`(() => {
  try { return new TextDecoder().decode(FS.readFile('${ANALYTICS}')); } catch { return ''; }
})()`)).trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));

// Starts a run (its Start event is written) and waits until the data is on IndexedDB.
async function startRun(page) {
  await page.key('Enter', 'Enter', 13);
  await waitForGame(page, 'the run', (s) => s.state === 'Playing', 10000);
  const requested = await page.waitFor(`(() => {
    try { return FS.readFile('${ANALYTICS}').length > 0 && Module.dataRequested; } catch { return 0; }
  })()`, { what: 'the Start event' });
  await page.waitFor(`Module.dataStored >= ${requested}`, { what: 'the copy to IndexedDB' });
}

test('a second tab waits for the first, then starts with all it saved, and keeps both tabs\' ' +
  'events', { timeout: 180000 }, async () => {
    const first = await served.browser.newPage();
    await first.goto(served.server.url + '?seed=1');
    await waitForGame(first, 'the first tab\'s menu', onMenu);
    await startRun(first);
    const firstEvents = await events(first);
    assert.ok(firstEvents.some((e) => e.status === 'Start' && e.name === 'level_001'));

    const second = await served.browser.newPage();
    await second.goto(served.server.url + '?seed=2');
    await second.waitFor(`document.getElementById('loading').className === 'waiting'`,
                         { what: 'the second tab\'s message' });
    const label = await second.evaluate(`document.querySelector('#loading .label').textContent`);
    assert.match(label, /already open in another tab/);
    if (shotsDir) await fs.writeFile(path.join(shotsDir, 'second-tab-waits.png'), await second.screenshotPng());
    // It stays waiting, with no game running that could write over the first tab's data.
    await sleep(1500);
    assert.equal(await second.evaluate('!!Module.calledRun'), false);
    // The first tab plays on and saves more.
    await first.key('Escape', 'Escape', 27);
    await first.close();

    await waitForGame(second, 'the second tab\'s menu', onMenu, 60000);
    assert.equal(await second.evaluate(`getComputedStyle(document.getElementById('loading')).display`), 'none');
    // Everything the first tab wrote, and what this start added after it.
    const atStart = await events(second);
    assert.deepEqual(atStart.slice(0, firstEvents.length), firstEvents);
    await startRun(second);
    await second.reload();
    await waitForGame(second, 'the menu after a reload', onMenu);
    const kept = await events(second);
    assert.deepEqual(kept.slice(0, atStart.length), atStart);
    assert.equal(kept.filter((e) => e.status === 'Start' && e.name === 'level_001').length, 2,
                 JSON.stringify(kept));
    await second.close();
  });
