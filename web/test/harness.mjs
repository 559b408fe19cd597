// Runs the web build in Debian's headless Chromium: serves build-web/game/site
// on 127.0.0.1, opens pages, reads the game's transcript from the page and
// looks at the pixels of what it shows.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import puppeteer from 'puppeteer-core';

export const SITE = process.env.FD_WEB_SITE ||
  path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../build-web/game/site');
export const OUT = process.env.FD_WEB_OUT || path.resolve(SITE, '../test-output');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };

// A static server for the site, on the loopback address only.
export async function serve(root = SITE) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : path.normalize(name));
    if (!file.startsWith(root)) { res.writeHead(403).end(); return; }
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404).end(); return; }
      res.writeHead(200, { 'content-type': TYPES[path.extname(file)] || 'application/octet-stream' });
      res.end(body);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

export async function launch() {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--window-size=1280,720'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args,
    defaultViewport: { width: 1280, height: 720 },
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'first-day-chromium-')),
  });
}

// Opens the game with the given address query in a context of its own (its
// own IndexedDB, so tests do not share saved progress); page errors are kept.
export async function openGame(browser, base, query) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const close = page.close.bind(page);
  page.close = async () => { await close(); await context.close(); };
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('console', (m) => { if (process.env.FD_WEB_VERBOSE) console.log('[page] ' + m.text()); });
  await page.goto(base + 'index.html' + query);
  return page;
}

export const transcript = (page) => page.evaluate(() => (window.fdTranscript || []).map((e) => e.line));

// Waits until a transcript line matches `pattern` (or the page stops); returns the lines.
export async function waitForLine(page, pattern, timeoutMs = 60000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const lines = await transcript(page);
    if (lines.some((l) => pattern.test(l))) return lines;
    const exit = await page.evaluate(() => window.fdExitCode);
    if (exit !== undefined || page.errors.length || Date.now() > until) {
      throw new Error(`no transcript line matching ${pattern} (exit ${exit}, errors: ${page.errors.join('; ')})\n` +
                      lines.slice(-15).join('\n'));
    }
    await sleep(100);
  }
}

export async function waitFor(page, fn, what, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  while (!(await page.evaluate(fn))) {
    if (Date.now() > until) throw new Error('timed out waiting for ' + what);
    await sleep(100);
  }
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Takes a screenshot (saved under OUT) and measures it in the page: how many
// pixels are not near-black, how many distinct colours, and how many pixels in
// `region` ({x, y, w, h} in CSS pixels) pass `test` (a function source of r, g, b).
export async function screenshotStats(page, name, region = null, test = null) {
  fs.mkdirSync(OUT, { recursive: true });
  const file = path.join(OUT, name + '.png');
  const png = await page.screenshot({ path: file });
  return page.evaluate(async (b64, region, test) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width; c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const pass = test ? new Function('r', 'g', 'b', 'return ' + test) : null;
    let lit = 0, matching = 0;
    const colours = new Set();
    for (let i = 0, p = 0; i < d.length; i += 4, p++) {
      const r = d[i], gg = d[i + 1], b = d[i + 2];
      if (r + gg + b > 60) lit++;
      if (p % 7 === 0) colours.add((r >> 3) << 10 | (gg >> 3) << 5 | (b >> 3));
      if (region && pass) {
        const x = p % c.width, y = Math.floor(p / c.width);
        if (x >= region.x && x < region.x + region.w && y >= region.y && y < region.y + region.h && pass(r, gg, b)) matching++;
      }
    }
    return { lit: lit / (d.length / 4), colours: colours.size, matching };
  }, Buffer.from(png).toString('base64'), region, test);
}
