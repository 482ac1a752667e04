// What every browser test needs: the site served on loopback (gzip, as a real host would send
// it, with every byte counted), Debian's chromium in phone emulation, and a page whose console
// is read as the game's log.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.ogg': 'audio/ogg', '.opus': 'audio/ogg',
  '.oga': 'audio/ogg', '.wav': 'audio/wav', '.txt': 'text/plain; charset=utf-8',
};
const COMPRESSIBLE = new Set(['.html', '.js', '.wasm', '.data', '.webmanifest', '.json', '.svg', '.txt', '.wav']);

// A static server of `dir` on 127.0.0.1 at a free port. `sent` lists every response with the
// bytes that went over the wire; `fail` maps a path to a status the server answers instead;
// `replace` maps a path to a function of its text, a new build of that file.
export async function serve(dir) {
  const root = path.resolve(dir);
  const gzipped = new Map();
  const state = { sent: [], fail: new Map(), replace: new Map() };
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) {
      rel += 'index.html';
    }
    const file = path.join(root, path.normalize(rel));
    const record = (status, bytes) => state.sent.push({ path: rel, status, bytes, at: Date.now() });
    if (state.fail.has(rel)) {
      const status = state.fail.get(rel);
      res.writeHead(status, { 'Content-Type': 'text/plain' });
      res.end('refused by the test');
      record(status, 0);
      return;
    }
    let stat;
    try {
      stat = fs.statSync(file);
    } catch {
      stat = null;
    }
    if (!file.startsWith(root + path.sep) || !stat || !stat.isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
      record(404, 9);
      return;
    }
    const ext = path.extname(file);
    const headers = {
      'Content-Type': TYPES[ext] || 'application/octet-stream',
      'Last-Modified': stat.mtime.toUTCString(),
      'Cache-Control': 'no-cache',
    };
    const since = req.headers['if-modified-since'];
    if (since && !state.replace.has(rel) && Math.floor(stat.mtimeMs / 1000) <= Math.floor(Date.parse(since) / 1000)) {
      res.writeHead(304, headers);
      res.end();
      record(304, 0);
      return;
    }
    let body = fs.readFileSync(file);
    if (state.replace.has(rel)) {
      body = Buffer.from(state.replace.get(rel)(body.toString('utf8')));
      headers['Last-Modified'] = new Date().toUTCString();
    }
    const range = /^bytes=(\d+)-(\d*)$/.exec(req.headers.range || '');
    if (range) {
      const start = Number(range[1]);
      const end = range[2] ? Math.min(Number(range[2]), body.length - 1) : body.length - 1;
      headers['Content-Range'] = `bytes ${start}-${end}/${body.length}`;
      body = body.subarray(start, end + 1);
      res.writeHead(206, headers);
      res.end(body);
      record(206, body.length);
      return;
    }
    if (COMPRESSIBLE.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      const key = file + ':' + stat.mtimeMs;
      if (state.replace.has(rel)) {
        body = zlib.gzipSync(body, { level: 9 });
      } else {
        if (!gzipped.has(key)) {
          gzipped.set(key, zlib.gzipSync(body, { level: 9 }));
        }
        body = gzipped.get(key);
      }
      headers['Content-Encoding'] = 'gzip';
      headers.Vary = 'Accept-Encoding';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
    record(200, body.length);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  state.url = `http://127.0.0.1:${server.address().port}/`;
  state.close = () => new Promise((resolve) => {
    server.closeAllConnections();
    server.close(resolve);
  });
  return state;
}

export function findChromium() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not on PATH: try the next name
    }
  }
  throw new Error('no chromium on PATH (tools/install-deps.sh --web installs Debian\'s; CHROMIUM=PATH picks another)');
}

export async function launch() {
  // Software GL through ANGLE, as on a machine with no graphics card (CI); no background
  // connections, which a closed network refuses many at a time.
  const args = ['--no-first-run', '--no-default-browser-check', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-quic', '--disable-extensions',
    '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required', '--disable-renderer-backgrounding',
    '--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows'];
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');  // chromium refuses to start as root without it
  }
  return puppeteer.launch({
    executablePath: findChromium(), headless: true, args,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'homestead-web-test-')),
    protocolTimeout: 120000,
  });
}

export const PHONE_UA = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/156.0.0.0 Mobile Safari/537.36';
const STATS = /^frame: median ([\d.]+) ms, p95 ([\d.]+) ms over (\d+) frames/;
const GL_TROUBLE = /WebGL|GL_INVALID|GL ERROR|GL_OUT_OF_MEMORY/;

// Everything the pages said that no test should have to see: page errors and WebGL errors.
export const problems = [];

// `troubled`: a page made to fail on purpose, whose errors are the point and not a fault.
export async function openPage(context, url, { width = 540, height = 960, dpr = 1, before, troubled = false } = {}) {
  const page = await context.newPage();
  const game = { page, console: [], log: [], stats: [], url };
  page.on('console', (m) => {
    const text = m.text();
    game.console.push({ type: m.type(), text });
    if (text.startsWith('{')) {
      try {
        const entry = JSON.parse(text);
        if (typeof entry.message === 'string') {
          game.log.push(entry);
        }
      } catch {
        // a console line that only looks like JSON
      }
    }
    const s = STATS.exec(text);
    if (s) {
      game.stats.push({ median: Number(s[1]), p95: Number(s[2]), frames: Number(s[3]), text });
    }
    if (!troubled && GL_TROUBLE.test(text) && (m.type() === 'warn' || m.type() === 'error' || m.type() === 'warning')) {
      problems.push(`${url}: console ${m.type()}: ${text}`);
    }
  });
  page.on('pageerror', (e) => {
    if (!troubled) {
      problems.push(`${url}: page error: ${e.message}`);
    }
  });
  await page.emulate({ viewport: { width, height, deviceScaleFactor: dpr, isMobile: true, hasTouch: true }, userAgent: PHONE_UA });
  if (before) {
    await before(page);
  }
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  return game;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's own account of itself (web/shell.js, window.homesteadPage).
export async function pageState(game) {
  return game.page.evaluate(() => window.homesteadPage && { ...window.homesteadPage });
}

export async function started(game, timeout = 60000) {
  await game.page.waitForFunction(() => window.homesteadPage && window.homesteadPage.state !== 'loading', { timeout, polling: 100 });
  const s = await pageState(game);
  if (s.state !== 'playing') {
    throw new Error(`the page failed: ${s.failure}`);
  }
  return s;
}

export function count(game, pattern) {
  return game.log.filter((e) => pattern.test(e.message)).length;
}

export async function waitLog(game, pattern, { times = 1, timeout = 60000 } = {}) {
  const end = Date.now() + timeout;
  while (count(game, pattern) < times) {
    if (Date.now() > end) {
      const last = game.log.slice(-5).map((e) => e.message).join(' | ');
      throw new Error(`no ${times}x ${pattern} in the log within ${timeout / 1000} s (${game.log.length} lines; last: ${last})`);
    }
    await sleep(100);
  }
  return game.log.filter((e) => pattern.test(e.message));
}

// A point of the game's 1080 x 1920 picture (x from the left, y from the top) in CSS pixels of
// the page: the picture is letterboxed at 9:16 inside the viewport, as in a window.
export function at(game, x, y) {
  const { width, height } = game.page.viewport();
  const scale = Math.min(width / 1080, height / 1920);
  return {
    x: (width - 1080 * scale) / 2 + x * scale,
    y: (height - 1920 * scale) / 2 + y * scale,
  };
}

export async function tap(game, x, y) {
  const p = at(game, x, y);
  await game.page.touchscreen.tap(p.x, p.y);
}

// A finger pressed at `from`, moved in `steps` to `to`, lifted: a drag or a slingshot's pull.
export async function drag(game, from, to, { steps = 10, stepMs = 30 } = {}) {
  const a = at(game, from[0], from[1]);
  const b = at(game, to[0], to[1]);
  const t = game.page.touchscreen;
  await t.touchStart(a.x, a.y);
  for (let i = 1; i <= steps; ++i) {
    await sleep(stepMs);
    await t.touchMove(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
  }
  await sleep(stepMs);
  await t.touchEnd();
}

export async function readSave(game, file = 'prefs.json') {
  return game.page.evaluate((name) => {
    try {
      return JSON.parse(FS.readFile('/home/web_user/.local/share/homestead/' + name, { encoding: 'utf8' }));
    } catch (e) {
      return null;
    }
  }, file);
}
