// Browser glue linked into the game's JavaScript (--pre-js): the saved-progress
// folder on IndexedDB, sound that starts on the first tap, and the transcript
// kept for the page and its tests.

// Saved progress lives in /store, an IDBFS folder: read back from IndexedDB
// before main runs, written back after every store write and when the page hides.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/store');
  FS.mount(IDBFS, {}, '/store');
  addRunDependency('fd-store');
  FS.syncfs(true, function (err) {
    if (err) console.error('first-day: saved progress could not be read from IndexedDB: ' + err);
    removeRunDependency('fd-store');
  });
});

// Frame timings for the benchmark: when the first frame ran, and how long each
// frame's callback took (the last 600).
Module['fdFrames'] = 0;
Module['fdFrameMs'] = [];
Module['preRun'].push(function () {
  var runIter = Browser.mainLoop.runIter;
  Browser.mainLoop.runIter = function (func) {
    var start = performance.now();
    runIter.call(Browser.mainLoop, func);
    var end = performance.now();
    if (Module['fdFrames']++ === 0) Module['fdFirstFrameAt'] = end;
    Module['fdFrameMs'].push(end - start);
    if (Module['fdFrameMs'].length > 600) Module['fdFrameMs'].shift();
  };
});

(function () {
  var running = false, again = false;
  Module['fdStoreFlushes'] = 0;  // completed flushes, for the tests
  Module['fdFlushStore'] = function () {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('first-day: saved progress could not be written to IndexedDB: ' + err);
      else Module['fdStoreFlushes']++;
      if (again) { again = false; Module['fdFlushStore'](); }
    });
  };
  var flushOnHide = function () { if (typeof FS !== 'undefined' && FS.syncfs) Module['fdFlushStore'](); };
  window.addEventListener('pagehide', flushOnHide);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') flushOnHide();
  });
})();

// Browsers keep audio suspended until the player interacts with the page.
(function () {
  var resume = function () {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var ctx = AL.contexts[id];
      if (ctx && ctx.audioCtx && ctx.audioCtx.state !== 'running') ctx.audioCtx.resume();
    }
  };
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (kind) {
    window.addEventListener(kind, resume, { capture: true });
  });
})();
