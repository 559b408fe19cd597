// Figures of the web build, printed as one JSON line for bench/run: download
// size (raw and gzipped), start to the first menu frame, and the frame time of
// the warehouse at 1280x720 in headless Chromium (SwiftShader, on the CPU).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { SITE, serve, launch, openGame, waitFor, sleep } from './harness.mjs';

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : null; };
const reps = Number(process.env.FD_BENCH_REPS || 3);

let raw = 0, gzipped = 0;
for (const f of ['first-day.wasm', 'first-day.js', 'first-day.data']) {
  const body = fs.readFileSync(path.join(SITE, f));
  raw += body.length;
  gzipped += zlib.gzipSync(body, { level: 9 }).length;
}

const server = await serve();
const browser = await launch();
try {
  // Start: from navigation to the end of the first frame of the menu, data served from this machine.
  const starts = [];
  for (let i = 0; i < reps; i++) {
    const page = await openGame(browser, server.url, '?edition=desktop&scene=main_menu_PC');
    await waitFor(page, 'Module.fdFirstFrameAt !== undefined', 'the first menu frame');
    starts.push(await page.evaluate(() => Module.fdFirstFrameAt));
    await page.close();
  }
  // Frames: the warehouse with every effect, after it has settled.
  const page = await openGame(browser, server.url, '?edition=desktop&scene=scene_gamePC');
  await waitFor(page, 'Module.fdFrames > 60', 'the warehouse to run', 60000);
  await sleep(2000);
  const t0 = await page.evaluate(() => [performance.now(), Module.fdFrames]);
  await sleep(5000);
  const t1 = await page.evaluate(() => [performance.now(), Module.fdFrames, Module.fdFrameMs.slice(-120)]);
  await page.close();
  console.log(JSON.stringify({
    raw_bytes: raw, gzip_bytes: gzipped,
    start_ms: median(starts),
    frame_interval_ms: (t1[0] - t0[0]) / Math.max(1, t1[1] - t0[1]),
    frame_callback_ms: median(t1[2]),
  }));
} finally {
  await browser.close();
  server.close();
}
