// Runs before the game's main(): the data folder on IndexedDB, the command line from the page's
// address, and sound that starts with the player's first gesture.
//
// The game keeps its files (prefs.json, analytics.jsonl, saves) under $XDG_DATA_HOME/crowdpull.
// Here that is /data, mounted on IndexedDB and loaded before main() starts; after each file the
// game completes, it calls Module.persistData(), which copies the folder back (one copy at a
// time: writes made during a copy are taken by one more copy after it).
//
// Module.probe() tells the game's state (scene, screen, level, crowd, meter) to tools that watch
// the page, such as the browser test suite.
//
// Options come from the query: ?seed=3&autoplay becomes `--seed 3 --autoplay`. Only options that
// make sense on a page are taken; others are reported on the console and ignored. Two more are
// the page's own: ?maxpixels=N bounds the drawing buffer (Module.maxDrawingPixels, 0 for no
// bound) and ?adaptive=0 keeps the resolution from following slow frames (see WebWindow).
//
// One tab at a time: the data folder is the game's whole saved state, copied back as a whole, so
// a second tab of the game would write its own older copy over the first one's progress. Each tab
// asks for the lock "crowdpull-data" before it loads the folder and keeps it while it is open;
// a tab that finds it taken says so (Module.onWaitingForOtherTab) and starts once the other tab
// closes (Module.onOtherTabClosed).

var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  var DATA = '/data';
  var PAGE_OPTIONS = { seed: true, autoplay: false, editor: false, scene: true };

  // The drawing buffer's bound in pixels (0: none) and whether its resolution follows slow
  // frames, as WebWindow asks for them.
  Module.drawingPixelBound = function () {
    var n = Module.maxDrawingPixels;
    return typeof n === 'number' && n >= 0 ? n : 2.3e6;
  };
  if (Module.adaptiveResolution === undefined) Module.adaptiveResolution = true;

  // A press on the canvas gives it the keyboard's focus (inside a portal's frame too), unless the
  // text entry has it; the game keeps the browser's own handling of presses from doing so.
  Module.focusCanvas = function () {
    var canvas = Module.canvas;
    if (!canvas || document.activeElement === canvas) return;
    if (Module.textEntry && Module.textEntry.focused()) return;
    window.focus();
    canvas.focus({ preventScroll: true });
  };

  Module.arguments = Module.arguments || [];
  var query = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  var PAGE_SETTINGS = {
    maxpixels: function (value) {
      var n = Number(value);
      if (value === '' || !(n >= 0)) console.warn('crowdpull: maxpixels needs a number of 0 or more');
      else Module.maxDrawingPixels = n;
    },
    adaptive: function (value) { Module.adaptiveResolution = value !== '0' && value !== 'false'; },
  };
  query.forEach(function (value, key) {
    if (key in PAGE_SETTINGS) {
      PAGE_SETTINGS[key](value);
      return;
    }
    if (!(key in PAGE_OPTIONS)) {
      console.warn('crowdpull: ignoring the page option "' + key + '"');
      return;
    }
    Module.arguments.push('--' + key);
    if (PAGE_OPTIONS[key]) Module.arguments.push(value);
  });

  // The game at a glance (see app/game_probe.h), for tools that watch the page.
  Module.probe = function () {
    return JSON.parse(UTF8ToString(Module._crowdpull_probe()));
  };

  // The first frame drawn, and the first of the start menu (the "Main" scene), are marked on the
  // page's performance timeline ("crowdpull-first-frame", "crowdpull-menu"); the page hides its
  // loading indicator at the first.
  var menuShown = false;
  Module.postMainLoop = function () {
    if (!Module.firstFrameDrawn) {
      Module.firstFrameDrawn = true;
      performance.mark('crowdpull-first-frame');
      if (Module.onFirstFrame) Module.onFirstFrame();
    }
    if (!menuShown && Module.probe().scene === 'Main') {
      menuShown = true;
      performance.mark('crowdpull-menu');
    }
  };

  // Copies are numbered: Module.dataRequested counts the requests, Module.dataStored is the
  // number of the last request whose data is on IndexedDB.
  var copying = false;
  var again = false;
  Module.dataRequested = 0;
  Module.dataStored = 0;
  function copy() {
    copying = true;
    var upTo = Module.dataRequested;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error('crowdpull: cannot store the data folder: ' + error);
      else Module.dataStored = upTo;
      if (again) {
        again = false;
        copy();
      }
    });
  }
  Module.persistData = function () {
    Module.dataRequested++;
    if (copying) again = true;
    else copy();
  };

  // Sound. A browser lets a page's audio start only within a player's gesture: a key, a click,
  // the end of a tap. Emscripten's OpenAL asks once, at the first keydown, mousedown or
  // touchstart, and a touchstart is no such gesture, so a phone would stay silent: every gesture
  // asks again while the sound waits. A hidden page holds its sound as it holds the run.
  function soundContexts() {
    if (typeof AL === 'undefined' || !AL.contexts) return [];
    return Object.values(AL.contexts).filter(function (c) { return c && c.audioCtx; })
      .map(function (c) { return c.audioCtx; });
  }
  // 'none' (no sound device yet), 'suspended' (waiting for a gesture or held) or 'running'.
  Module.soundState = function () {
    var contexts = soundContexts();
    if (!contexts.length) return 'none';
    return contexts.every(function (c) { return c.state === 'running'; }) ? 'running' : 'suspended';
  };
  var heldByHiding = false;
  function resumeSound() {
    if (document.hidden) return;
    soundContexts().forEach(function (c) {
      if (c.state === 'suspended') c.resume().catch(function () {});
    });
  }
  ['keydown', 'mousedown', 'touchend', 'click'].forEach(function (type) {
    window.addEventListener(type, resumeSound, true);
  });
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) {
      soundContexts().forEach(function (c) {
        if (c.state === 'running') {
          heldByHiding = true;
          c.suspend();
        }
      });
    } else if (heldByHiding) {
      heldByHiding = false;
      resumeSound();
    }
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.XDG_DATA_HOME = DATA;
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('crowdpull-data');
    withDataLock(function () {
      FS.syncfs(true, function (error) {
        // Without IndexedDB (a private window may refuse it) the game still plays, unsaved.
        if (error) console.warn('crowdpull: the stored data cannot be loaded: ' + error);
        removeRunDependency('crowdpull-data');
      });
    });
  });

  // Runs `start` once this tab holds the data lock, which it then keeps until it closes.
  function withDataLock(start) {
    if (typeof navigator === 'undefined' || !navigator.locks) {
      console.warn('crowdpull: this browser cannot keep a second tab from the saved data');
      start();
      return;
    }
    var forever = new Promise(function () {});
    navigator.locks.request('crowdpull-data', { ifAvailable: true }, function (lock) {
      if (lock) {
        start();
        return forever;
      }
      console.log('crowdpull: the game is open in another tab; this one waits for it to close');
      if (Module.onWaitingForOtherTab) Module.onWaitingForOtherTab();
      navigator.locks.request('crowdpull-data', function () {
        if (Module.onOtherTabClosed) Module.onOtherTabClosed();
        start();
        return forever;
      });
    });
  }
})();
