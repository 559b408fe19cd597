// The page around the game: reads the address (?edition=touch|desktop,
// ?lang=en|id, ?autoplay=ROUTE, ?seed=N, ?scene=NAME), checks for WebGL2, shows the
// download's progress, and keeps the transcript for the console and the tests.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const bar = document.querySelector('#bar > div');
  const loading = document.getElementById('loading');

  function showMessage(text) {
    const box = document.getElementById('message');
    box.textContent = text;
    box.style.display = 'block';
    loading.style.display = 'none';
  }

  if (!document.createElement('canvas').getContext('webgl2')) {
    showMessage('First Day needs WebGL 2, which this browser does not offer (or has turned off). ' +
                'Try a current Firefox, Chrome, Edge or Safari, with hardware acceleration on.');
    window.fdNoWebGL2 = true;
    return;
  }

  // A touch screen gets the touch edition unless the address asks otherwise.
  const touchDevice = window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
  const edition = params.get('edition') === 'touch' || params.get('edition') === 'desktop'
    ? params.get('edition') : (touchDevice ? 'touch' : 'desktop');
  const args = ['--edition', edition, '--transcript'];
  const lang = params.get('lang');
  if (lang === 'en' || lang === 'id') args.push('--lang', lang);
  const autoplay = params.get('autoplay');
  if (autoplay) args.push('--autoplay', autoplay);  // the bot plays on a fresh store of its own
  else args.push('--store', '/store/progress.sqlite');
  const scene = params.get('scene');  // start elsewhere than the splash (benchmarks)
  if (scene && /^[A-Za-z0-9_]+$/.test(scene)) args.push('--scene', scene);
  const seed = params.get('seed');
  if (seed && /^[0-9]+$/.test(seed)) args.push('--seed', seed);

  // Every transcript line, with the page time it arrived at (ms since navigation).
  window.fdTranscript = [];
  window.fdEdition = edition;

  window.Module = {
    arguments: args,
    canvas: canvas,
    print: function (line) {
      window.fdTranscript.push({ t: performance.now(), line: line });
      console.log(line);
    },
    printErr: function (line) { console.error(line); },
    setStatus: function (text) {
      // emscripten reports "Downloading data... (done/total)" while the data arrives.
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) bar.style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))).toFixed(1) + '%';
      if (text) status.textContent = text.replace(/\s*\(.*\)\s*$/, '…');
    },
    onRuntimeInitialized: function () {
      loading.style.display = 'none';
      window.fdStarted = performance.now();
    },
    fdExit: function (code) {
      window.fdExitCode = code;
      console.log('first-day: exit ' + code);
      if (code !== 0) showMessage('The game stopped (status ' + code + '); the console says why.');
    },
  };

  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    showMessage('The browser took the graphics away (WebGL context lost): reload the page to go on.');
  });

  document.getElementById('fullscreen').addEventListener('click', function () {
    const el = document.documentElement;
    if (document.fullscreenElement) document.exitFullscreen();
    else if (el.requestFullscreen) el.requestFullscreen().catch(function () {});
    canvas.focus();
  });

  const script = document.createElement('script');
  script.src = 'first-day.js';
  script.onerror = function () { showMessage('first-day.js could not be loaded.'); };
  document.body.appendChild(script);
})();
