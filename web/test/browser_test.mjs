// The web build as a player meets it, in headless Chromium: the menu shows, a
// click starts the prologue, saved progress outlives a reload, and the
// playtest bot plays the touch edition to ending 1 exactly as the native build.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { serve, launch, openGame, transcript, waitForLine, waitFor, screenshotStats, sleep } from './harness.mjs';

let server, browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { await browser?.close(); server?.close(); });

test('the splash and the menu render', async () => {
  const page = await openGame(browser, server.url, '?edition=desktop');
  await waitForLine(page, /^\S+ scene splash_screen_PC$/);
  await sleep(1500);
  const splash = await screenshotStats(page, 'splash');
  await waitForLine(page, /^\S+ scene main_menu_PC$/, 30000);
  await sleep(1500);
  const menu = await screenshotStats(page, 'menu');
  // A blank (or one-colour) canvas fails; the menu is mostly dark, with its title and buttons lit.
  assert.ok(splash.colours > 8, `splash has ${splash.colours} colours`);
  assert.ok(menu.lit > 0.03 && menu.colours > 30, `menu: ${(menu.lit * 100).toFixed(1)}% lit, ${menu.colours} colours`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the warehouse renders with every shader', async () => {
  const page = await openGame(browser, server.url, '?edition=desktop&scene=scene_gamePC');
  await waitForLine(page, /^\S+ scene scene_gamePC$/);
  await waitFor(page, 'Module.fdFrames > 30 || window.fdExitCode !== undefined', 'frames of the warehouse');
  await sleep(1500);
  assert.equal(await page.evaluate(() => window.fdExitCode), undefined, 'the game is still running');
  const frame = await screenshotStats(page, 'warehouse');
  assert.ok(frame.lit > 0.2 && frame.colours > 100, `warehouse: ${(frame.lit * 100).toFixed(1)}% lit, ${frame.colours} colours`);
  assert.ok(!(await transcript(page)).some((l) => /shader failed to build/.test(l)), 'every shader builds');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a click on New Game starts the prologue', async () => {
  const page = await openGame(browser, server.url, '?edition=desktop&lang=en');
  await waitForLine(page, /^\S+ scene main_menu_PC$/);
  await sleep(1000);
  const before = (await transcript(page)).length;
  await page.mouse.click(640, 386);  // the New Game button, in the middle of the 1280x720 menu
  await waitFor(page, `window.fdTranscript.slice(${before}).some(e => / store cek_point=0$/.test(e.line))`,
                'the new game to reset the checkpoint');
  // The prologue fades in: its yellow title at the top, its story text below.
  let stats;
  for (let i = 0; i < 40; i++) {
    await sleep(500);
    stats = await screenshotStats(page, 'prologue', { x: 440, y: 60, w: 400, h: 70 }, 'r > 180 && g > 150 && b < 120');
    if (stats.matching > 300) break;
  }
  assert.ok(stats.matching > 300, `prologue title: ${stats.matching} yellow pixels`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('saved progress survives a reload', async () => {
  const page = await openGame(browser, server.url, '?edition=touch');
  const first = await waitForLine(page, /^\S+ scene main_menu$/);
  assert.ok(first.some((l) => / store id_player=/.test(l)), 'a fresh store is filled on the first run');
  await waitFor(page, 'Module.fdStoreFlushes > 0', 'the store to reach IndexedDB');
  await page.reload();
  const second = await waitForLine(page, /^\S+ scene main_menu$/);
  assert.ok(!second.some((l) => / store id_player=/.test(l)),
            'the first-run keys are written once:\n' + second.filter((l) => / store /.test(l)).join('\n'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the playtest bot reaches ending 1 in the touch edition, as natively', { timeout: 300000 }, async () => {
  const page = await openGame(browser, server.url, '?edition=touch&autoplay=ending1');
  await waitFor(page, 'window.fdExitCode !== undefined', 'the bot to finish', 280000);
  assert.equal(await page.evaluate(() => window.fdExitCode), 0);
  const lines = await transcript(page);
  assert.ok(lines.some((l) => / ending 1$/.test(l)), 'ending 1 shown');
  const nativeFile = process.env.FD_NATIVE_TRANSCRIPT;
  if (nativeFile) {
    const native = fs.readFileSync(nativeFile, 'utf8').split('\n').filter((l) => l);
    assert.deepEqual(lines, native, 'the same transcript as the native run of the same seed');
  }
  await page.close();
});
