// Pictures of the browser build at 540x960 (headless Chromium, WebGL2 in software) into
// out/web-shots/: the start menu, a gate just ahead, a rope fight with its meter, the
// level-completed card. The built-in player plays the run.
//
//   node scripts/web_shots.mjs [--seed S]      (after make web-build)

import { promises as fs } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../web/serve.mjs';
import { Browser, sleep } from '../tests/web/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const folder = path.join(here, '..', 'build', 'web');
const out = path.join(here, '..', 'out', 'web-shots');
const seedAt = process.argv.indexOf('--seed');
const seed = seedAt > 0 ? process.argv[seedAt + 1] : '4';

async function until(page, what, ready, timeoutMs = 300000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const s = await page.evaluate('window.Module && Module.calledRun ? Module.probe() : null');
    if (s && ready(s)) return s;
    if (Date.now() > end) throw new Error(`no ${what} (the game is at ${JSON.stringify(s)})`);
    await sleep(50);
  }
}

await fs.mkdir(out, { recursive: true });
const server = await startServer(folder);
const browser = await Browser.launch();
const shoot = async (page, name) => {
  await fs.writeFile(path.join(out, name), await page.screenshotPng());
  console.log(`  ${path.join('out', 'web-shots', name)}`);
};
try {
  const menu = await browser.newPage();
  await menu.goto(`${server.url}?seed=${seed}`);
  await until(menu, 'start menu', (s) => s.scene === 'Main' && s.state === 'Starting' && s.frame > 20);
  await shoot(menu, '1_menu.png');
  await menu.close();

  const run = await browser.newPage();
  await run.goto(`${server.url}?seed=${seed}&autoplay`);
  await until(run, 'gate ahead', (s) => s.state === 'Playing' && s.gate_ahead !== null &&
                                        s.gate_ahead !== undefined && s.gate_ahead < 9);
  await shoot(run, '2_gate.png');
  await until(run, 'rope fight', (s) => s.meter && s.meter.active && s.meter.taps > 0);
  await sleep(300);
  await shoot(run, '3_fight_meter.png');
  await until(run, 'completed level', (s) => s.state === 'LevelCompleted');
  await sleep(1500);  // the card slides in
  await shoot(run, '4_level_completed.png');
} finally {
  await browser.close();
  await server.close();
}
