// A headless Chromium driven over the DevTools protocol through a pipe (file descriptors 3 and
// 4), with node's built-ins only: WebGL2 in software (SwiftShader), one browser per suite, a
// profile folder of its own, and a page object with the few calls the tests need.

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { decodePng } from '../../scripts/png.mjs';

const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

export class Browser {
  static async launch({ profile } = {}) {
    const own = !profile;
    profile = profile || mkdtempSync(path.join(os.tmpdir(), 'crowdpull-chromium-'));
    const args = [
      '--headless=new',
      '--remote-debugging-pipe',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--ignore-gpu-blocklist',
      `--user-data-dir=${profile}`,
      '--no-first-run',
      '--no-default-browser-check',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--mute-audio',
      // As a player's browser does: a page's sound starts only within a gesture.
      '--autoplay-policy=document-user-activation-required',
      // A hidden tab must still draw: the suite runs many pages, none of them in front.
      '--disable-background-timer-throttling',
      '--disable-renderer-backgrounding',
      '--disable-backgrounding-occluded-windows',
      'about:blank',
    ];
    // Chromium's sandbox cannot start as root; elsewhere it stays on.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const child = spawn(CHROMIUM, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, own ? profile : null);
    await browser.send('Target.setDiscoverTargets', { discover: false });
    return browser;
  }

  constructor(child, ownProfile) {
    this.child = child;
    this.ownProfile = ownProfile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.stderr = '';
    child.stderr.on('data', (d) => {
      this.stderr = (this.stderr + d).slice(-4000);
    });
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
    this.exited = new Promise((resolve) => child.once('exit', resolve));
    this.exited.then(() => {
      for (const { reject } of this.pending.values()) {
        reject(new Error('chromium exited: ' + this.stderr));
      }
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id && this.pending.has(message.id)) {
      const { resolve, reject, method } = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  async newPage({ width = 540, height = 960, scale = 1, touch = true } = {}) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId);
    await page.init({ width, height, scale, touch });
    return page;
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), this.exited]);
    } catch {
      this.child.kill();
    }
    await this.exited;
    if (this.ownProfile) rmSync(this.ownProfile, { recursive: true, force: true });
  }
}

export class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.console = [];  // { type, text } of every console message and uncaught error
    this.contexts = [];  // the JavaScript contexts of the page's frames (Runtime's descriptions)
    this.waiters = new Set();
    browser.listeners.add((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled') {
        const text = m.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
        this.console.push({ type: m.params.type, text });
      } else if (m.method === 'Runtime.exceptionThrown') {
        const d = m.params.exceptionDetails;
        this.console.push({ type: 'exception', text: d.exception?.description || d.text });
      } else if (m.method === 'Runtime.executionContextCreated') {
        this.contexts.push(m.params.context);
      } else if (m.method === 'Log.entryAdded') {
        this.console.push({ type: m.params.entry.level, text: m.params.entry.text });
      }
      for (const waiter of this.waiters) waiter(m);
    });
  }

  send(method, params) {
    return this.browser.send(method, params, this.sessionId);
  }

  // A new size (CSS pixels) and pixel ratio, as when a phone turns.
  resize(width, height, scale = 1) {
    return this.send('Emulation.setDeviceMetricsOverride', {
      width, height, deviceScaleFactor: scale, mobile: this.mobile,
    });
  }

  async init({ width, height, scale, touch }) {
    this.mobile = touch;
    await this.send('Page.enable');
    await this.send('Runtime.enable');
    await this.send('Log.enable');
    await this.send('Emulation.setDeviceMetricsOverride', {
      width, height, deviceScaleFactor: scale, mobile: touch,
    });
    if (touch) await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await this.send('Page.bringToFront');
  }

  waitForEvent(method, timeoutMs = 15000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.waiters.delete(waiter);
        reject(new Error(`no ${method} within ${timeoutMs} ms`));
      }, timeoutMs);
      const waiter = (m) => {
        if (m.method !== method) return;
        clearTimeout(timer);
        this.waiters.delete(waiter);
        resolve(m.params);
      };
      this.waiters.add(waiter);
    });
  }

  async goto(url) {
    const loaded = this.waitForEvent('Page.loadEventFired');
    const result = await this.send('Page.navigate', { url });
    if (result.errorText) throw new Error(`cannot open ${url}: ${result.errorText}`);
    await loaded;
  }

  async reload() {
    const loaded = this.waitForEvent('Page.loadEventFired');
    await this.send('Page.reload', { ignoreCache: false });
    await loaded;
  }

  // `contextId` picks a frame's context (see `contexts`); the top document's by default.
  async evaluate(expression, contextId) {
    const r = await this.send('Runtime.evaluate', {
      expression, awaitPromise: true, returnByValue: true, ...(contextId ? { contextId } : {}),
    });
    if (r.exceptionDetails) {
      throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    }
    return r.result.value;
  }

  // Polls `expression` until it is truthy; returns its value.
  async waitFor(expression, { timeoutMs = 20000, what = expression } = {}) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await sleep(50);
    }
  }

  // The page as decoded pixels: { width, height, pixel(x, y) -> [r, g, b, a] } (top-left origin).
  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return decodePng(Buffer.from(data, 'base64'));
  }

  async screenshotPng() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  // Touches in CSS pixels from the page's top-left. `touchEnd` carries no points.
  touch(type, points) {
    return this.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y], id) => ({ x, y, id })),
    });
  }

  async tap(x, y) {
    await this.touch('touchStart', [[x, y]]);
    await this.touch('touchEnd', []);
  }

  mouse(type, x, y) {
    return this.send('Input.dispatchMouseEvent', {
      type, x, y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1,
    });
  }

  // A slow network as DevTools emulates it: `downKbps` and `upKbps` in kilobits a second,
  // `latencyMs` added to each request; `offline` cuts the page off.
  async emulateNetwork({ downKbps = 0, upKbps = 0, latencyMs = 0, offline = false } = {}) {
    await this.send('Network.enable');
    await this.send('Network.emulateNetworkConditions', {
      offline, latency: latencyMs,
      downloadThroughput: downKbps > 0 ? (downKbps * 1000) / 8 : -1,
      uploadThroughput: upKbps > 0 ? (upKbps * 1000) / 8 : -1,
    });
  }

  // Counts what the page's requests carried over the network from now on (headers and bodies
  // as received, compressed): { bytes, requests: [{ url, bytes, status, fromCache }] }.
  async countTransfers() {
    await this.send('Network.enable');
    const byId = new Map();
    const tally = { bytes: 0, requests: [] };
    this.browser.listeners.add((m) => {
      if (m.sessionId !== this.sessionId) return;
      if (m.method === 'Network.responseReceived') {
        const r = m.params.response;
        byId.set(m.params.requestId, {
          url: r.url, status: r.status, bytes: 0,
          fromCache: r.fromDiskCache || r.fromServiceWorker || r.fromPrefetchCache || false,
        });
      } else if (m.method === 'Network.loadingFinished') {
        const entry = byId.get(m.params.requestId);
        if (!entry) return;
        entry.bytes = m.params.encodedDataLength;
        tally.bytes += entry.bytes;
        tally.requests.push(entry);
      }
    });
    return tally;
  }

  // Runs `source` in every document the page opens from now on, before its own scripts.
  addInitScript(source) {
    return this.send('Page.addScriptToEvaluateOnNewDocument', { source });
  }

  // Fails every request whose URL matches `pattern` (a RegExp) until the returned function is
  // called; other requests go on.
  async failRequests(pattern) {
    let on = true;
    const listener = (m) => {
      if (m.sessionId !== this.sessionId || m.method !== 'Fetch.requestPaused') return;
      const { requestId, request } = m.params;
      if (on && pattern.test(request.url)) {
        this.send('Fetch.failRequest', { requestId, errorReason: 'InternetDisconnected' });
      } else {
        this.send('Fetch.continueRequest', { requestId });
      }
    };
    this.browser.listeners.add(listener);
    // A file in the browser's cache, or a service worker's, would never reach the network.
    await this.send('Network.enable');
    await this.send('Network.setCacheDisabled', { cacheDisabled: true });
    await this.send('Network.setBypassServiceWorker', { bypass: true });
    await this.send('Fetch.enable', { patterns: [{ urlPattern: '*' }] });
    return async () => {
      on = false;
      await this.send('Network.setCacheDisabled', { cacheDisabled: false });
      await this.send('Network.setBypassServiceWorker', { bypass: false });
      await this.send('Fetch.disable');
      this.browser.listeners.delete(listener);
    };
  }

  click(x, y) {
    return this.mouse('mousePressed', x, y).then(() => this.mouse('mouseReleased', x, y));
  }

  async key(key, code = key, keyCode = 0) {
    await this.send('Input.dispatchKeyEvent',
      { type: 'rawKeyDown', key, code, windowsVirtualKeyCode: keyCode });
    await this.send('Input.dispatchKeyEvent',
      { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode });
  }

  async close() {
    await this.browser.send('Target.closeTarget', { targetId: this.targetId });
  }
}

// Where tests save the screenshots a person should look at (CROWDPULL_SHOTS_DIR), or null.
export const shotsDir = process.env.CROWDPULL_SHOTS_DIR || null;

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
