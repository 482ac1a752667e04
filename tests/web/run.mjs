#!/usr/bin/env node
// The browser build played as a phone player would, in Debian's chromium: phone emulation with
// touch events, the site served on loopback. Usage (make web-test runs it):
//   node tests/web/run.mjs [--site build-web/site] [--shots DIR] [--jobs N] [--only REGEX]
// Ends with the line "N passed, N failed"; exits 1 when anything failed.
import fs from 'node:fs';
import path from 'node:path';
import {
  serve, launch, openPage, started, pageState, sleep, count, waitLog, at, tap, drag, readSave, problems,
} from './harness.mjs';

const argv = process.argv.slice(2);
function option(name, fallback) {
  const i = argv.indexOf(`--${name}`);
  return i >= 0 && i + 1 < argv.length ? argv[i + 1] : fallback;
}
const here = path.dirname(new URL(import.meta.url).pathname);
const site = path.resolve(option('site', path.join(here, '../../build-web/site')));
const shots = path.resolve(option('shots', path.join(here, '../../build-web/test-shots')));
const jobs = Math.max(1, Number(option('jobs', '2')));
const only = argv.includes('--only') ? new RegExp(option('only', '.'), 'i') : null;

if (!fs.existsSync(path.join(site, 'index.html')) || !fs.existsSync(path.join(site, 'homestead.js'))) {
  console.error(`web-test: no site in ${site} (make web builds it)`);
  process.exit(2);
}
fs.mkdirSync(shots, { recursive: true });

const results = [];
const figures = [];
async function test(name, body) {
  if (only && !only.test(name)) {
    return;
  }
  const t0 = Date.now();
  try {
    await body();
    results.push({ name, ok: true });
    console.log(`ok    ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    results.push({ name, ok: false });
    console.log(`FAIL  ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s): ${e && e.message || e}`);
  }
}
function expect(condition, message) {
  if (!condition) {
    throw new Error(message);
  }
}
const shot = (game, name) => game.page.screenshot({ path: path.join(shots, `web-${name}.png`) });

// Points of the 1080 x 1920 picture, from its top-left corner.
const CONSENT_NON_PERSONALISED = [540, 1180];
const MENU_WOOD_CUT = [540, 700];
const WOOD_CUT_TAP = [540, 1400];
const SLING_PRESS = [540, 1220];
const SLING_FULL_PULL = [500, 1570];
const SLING_SHORT_PULL = [540, 1240];

const CAPTION = / shoul be setted\.$/;
const WOOD_CUT_STARTED = /^<color=red>Start Game<\/color>$/;
const DAMAGE = /^Damage applied to tree == /;
const LEVEL_WON = /^<color=yellow>AddMoney Call\. Amount == [\d.]+<\/color>$/;

const t0 = Date.now();
const server = await serve(site);
const browser = await launch();
const base = server.url;

// Two pictures of the canvas a moment apart: the same when the game stands still.
async function still(game, ms = 700) {
  const a = await game.page.screenshot({ encoding: 'base64' });
  await sleep(ms);
  const b = await game.page.screenshot({ encoding: 'base64' });
  return a === b;
}

// --- Failures a player reads, each in a fresh browser profile.
const blockRequest = (suffix) => async (page) => {
  await page.setRequestInterception(true);
  page.on('request', (r) => (r.url().split('?')[0].endsWith(suffix) ? r.abort('failed') : r.continue()));
};
const failures = [
  ['no WebGL 2', /WebGL 2/, async (page) => page.evaluateOnNewDocument(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
      return /webgl2/.test(type) ? null : real.call(this, type, ...rest);
    };
  }), false],
  ['homestead.js not downloaded', /could not be downloaded.*homestead\.js/, blockRequest('homestead.js'), true],
  ['homestead.wasm not downloaded', /could not be downloaded.*homestead\.wasm/, blockRequest('homestead.wasm'), true],
  ['homestead.data not downloaded', /could not be downloaded.*homestead\.data/, blockRequest('homestead.data'), true],
];
for (const [what, words, before, downloads] of failures) {
  await test(`a plain message, not a black canvas: ${what}`, async () => {
    const context = await browser.createBrowserContext();
    try {
      const sentBefore = server.sent.length;
      const game = await openPage(context, base, { before, troubled: true });
      await game.page.waitForFunction(() => window.homesteadPage && window.homesteadPage.state === 'failed', { timeout: 30000 });
      const seen = await game.page.evaluate(() => ({
        notice: !document.getElementById('notice').hidden,
        text: document.getElementById('notice').innerText,
        canvas: getComputedStyle(document.getElementById('canvas')).visibility,
        loading: !document.getElementById('loading').hidden,
      }));
      expect(seen.notice && !seen.loading, `no notice shown: ${JSON.stringify(seen)}`);
      expect(words.test(seen.text.replace(/\s+/g, ' ')), `the notice does not say what is missing: "${seen.text}"`);
      expect(seen.canvas === 'hidden', 'the canvas is still shown');
      expect(!/keyboard|\bkeys?\b|escape/i.test(seen.text), `the notice speaks of a keyboard: "${seen.text}"`);
      if (!downloads) {
        const wasm = server.sent.slice(sentBefore).some((s) => s.path.endsWith('.wasm'));
        expect(!wasm, 'the game was downloaded although it cannot run');
      }
      await shot(game, `error-${what.split(' ')[0].replace(/\W/g, '')}`);
    } finally {
      await context.close();
    }
  });
}

await test('storage refused: the player is told, the game plays on', async () => {
  const context = await browser.createBrowserContext();
  try {
    const game = await openPage(context, `${base}?scene=GrowIt&log=1`, {
      troubled: true,
      before: (page) => page.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
      }),
    });
    const s = await started(game);
    expect(s.storage === 'refused', `storage is ${s.storage}`);
    const text = await game.page.evaluate(() => !document.getElementById('notice').hidden && document.getElementById('notice').innerText);
    expect(/cannot be kept/.test(text || ''), `no notice: ${text}`);
    await game.page.click('#notice-button');
    expect(await game.page.evaluate(() => document.getElementById('notice').hidden), '"Play anyway" left the notice up');
    // The game runs on: its frames go on (the ad network answers after a second of them).
    await waitLog(game, /^Ad network: ad of unit .* loaded$/, { timeout: 10000 });
    expect((await pageState(game)).state === 'playing', `the game stopped: ${(await pageState(game)).failure}`);
  } finally {
    await context.close();
  }
});

// --- The screen of a phone, at 1x and at 3x.
await test('the canvas fills the phone screen, one drawing pixel per screen pixel', async () => {
  for (const [width, height, dpr] of [[540, 960, 1], [393, 852, 3]]) {
    const context = await browser.createBrowserContext();
    try {
      const game = await openPage(context, base, { width, height, dpr });
      await started(game);
      await sleep(500);
      const m = await game.page.evaluate(() => {
        const c = document.getElementById('canvas');
        const r = c.getBoundingClientRect();
        return {
          w: c.width, h: c.height, cssW: r.width, cssH: r.height, iw: innerWidth, ih: innerHeight,
          dpr: devicePixelRatio, scroll: document.scrollingElement.scrollHeight,
          touchAction: getComputedStyle(c).touchAction,
        };
      });
      const where = `${width}x${height}@${dpr}: ${JSON.stringify(m)}`;
      expect(Math.abs(m.cssW - m.iw) < 1 && Math.abs(m.cssH - m.ih) < 1, `the canvas does not cover the screen, ${where}`);
      expect(Math.abs(m.w - Math.floor(m.cssW * m.dpr)) <= 1 && Math.abs(m.h - Math.floor(m.cssH * m.dpr)) <= 1,
        `the drawing buffer is not CSS size x devicePixelRatio, ${where}`);
      expect(m.scroll <= m.ih, `the page scrolls, ${where}`);
      expect(m.touchAction === 'none', `the browser may pan or zoom on the canvas, ${where}`);
      if (dpr === 3) {
        await shot(game, 'consent-3x');
        // The frame figures at 3x: a bot's wood cutting, its second 5 seconds (the first has the
        // start in it).
        await game.page.goto(`${base}?scene=WoodCut&autoplay=1&stats=1`, { waitUntil: 'domcontentloaded' });
        await started(game);
        const end = Date.now() + 20000;
        while (game.stats.length < 2 && Date.now() < end) {
          await sleep(200);
        }
        expect(game.stats.length >= 2, 'no frame figures at 3x');
        figures.push(`WoodCut at ${width}x${height}@3 (${m.w}x${m.h} pixels), bot playing: ${game.stats[1].text}`);
        await shot(game, 'WoodCut-3x');
      }
    } finally {
      await context.close();
    }
  }
});

// --- A player's first visit, in one profile: consent, a reload, wood cutting by touch, the back
// gesture, fruit throwing by touch, the page offline, installability.
// The default profile: the browser does not offer to install from an incognito one.
const player = browser.defaultBrowserContext();
let game = null;
await test('the consent question is answered by a tap and not asked again after a reload', async () => {
  const sentBefore = server.sent.length;
  game = await openPage(player, `${base}?log=1`);
  const first = await started(game);
  const firstFrameAt = await game.page.evaluate(() => performance.timeOrigin + window.homesteadPage.firstFrameMs);
  figures.push(`start to first frame, first visit: ${first.firstFrameMs} ms`);
  const firstLoad = server.sent.slice(sentBefore).filter((s) => s.status === 200 && s.at <= firstFrameAt);
  const bytes = {};
  for (const s of firstLoad) {
    bytes[s.path] = (bytes[s.path] || 0) + s.bytes;
  }
  const total = Object.values(bytes).reduce((a, b) => a + b, 0);
  figures.push(`first load before the first frame, transferred (gzip): ${(total / 1048576).toFixed(2)} MB: ` +
    Object.entries(bytes).map(([p, b]) => `${p.slice(1)} ${(b / 1024).toFixed(0)} KB`).join(', '));
  await sleep(1500);
  await shot(game, 'consent');
  const before = await readSave(game);
  expect(!(before && before.ints && 'AdConsent' in before.ints), 'a fresh profile already has an answer');
  await tap(game, ...CONSENT_NON_PERSONALISED);
  await game.page.waitForFunction(() => {
    try {
      return 'AdConsent' in JSON.parse(FS.readFile('/home/web_user/.local/share/homestead/prefs.json', { encoding: 'utf8' })).ints;
    } catch {
      return false;
    }
  }, { timeout: 5000 }).catch(() => { throw new Error('the tap did not answer the question'); });
  await sleep(1000);
  await shot(game, 'menu');
  await game.page.reload({ waitUntil: 'domcontentloaded' });
  game.log.length = 0;
  const again = await started(game);
  figures.push(`start to first frame, reload (warm cache): ${again.firstFrameMs} ms`);
  await sleep(1500);
  const after = await readSave(game);
  expect(after && after.ints && after.ints.AdConsent === 2, `the answer did not survive the reload: ${JSON.stringify(after)}`);
  // Were the question up again, this tap would land on it and not on the menu's button.
  await tap(game, ...MENU_WOOD_CUT);
  await waitLog(game, CAPTION, { timeout: 10000 });
});

await test('a tap in wood cutting strikes the tree once, as a click does', async () => {
  expect(game, 'no page');
  await waitLog(game, WOOD_CUT_STARTED, { timeout: 15000 });
  await sleep(500);
  for (let i = 1; i <= 3; ++i) {
    const damage = count(game, DAMAGE);
    await tap(game, ...WOOD_CUT_TAP);
    await waitLog(game, DAMAGE, { times: damage + 1, timeout: 3000 });
    await sleep(900);  // the axe's swing; the bar swings again after it
    // The damage is the bar's where the tap stopped it, 0 at its ends: the strike is what counts.
    expect(count(game, DAMAGE) === damage + 1, `tap ${i} struck ${count(game, DAMAGE) - damage} times`);
    if (i === 2) {
      await shot(game, 'WoodCut-touch');
    }
  }
});

await test('the back gesture opens the pause panel and closes it again, on the same page', async () => {
  expect(game, 'no page');
  const url = game.page.url();
  const back = () => Promise.race([game.page.goBack({ timeout: 3000 }).catch(() => null), sleep(3000)]);
  expect(!(await still(game)), 'the game stands still before the back gesture');
  await back();
  await sleep(800);
  expect(game.page.url() === url, `the back gesture left the page for ${game.page.url()}`);
  expect((await pageState(game)).state === 'playing', 'the page is no longer playing');
  expect(await still(game), 'the game goes on after the back gesture');
  await shot(game, 'pause');
  await back();
  await sleep(800);
  expect(game.page.url() === url, `the second back gesture left the page for ${game.page.url()}`);
  expect(!(await still(game)), 'the game still stands after the second back gesture');
});

await test('a hidden tab pauses fruit throwing; a pull throws the fruit, a short one does not, as with the mouse', async () => {
  expect(game, 'no page');
  await game.page.goto(`${base}?scene=DropIt&log=1`, { waitUntil: 'domcontentloaded' });
  game.log.length = 0;
  await started(game);
  await waitLog(game, CAPTION, { timeout: 10000 });
  await sleep(2500);
  // The player's first touch on this page (a press without a pull: no throw), which lets the page
  // hold the back gesture.
  await tap(game, ...SLING_PRESS);
  await sleep(500);
  // A tab put behind another is a player away: the game pauses, and stays paused when it shows.
  const other = await player.newPage();
  await other.bringToFront();
  await sleep(500);
  const hidden = await game.page.evaluate(() => document.visibilityState);
  await game.page.bringToFront();
  await other.close();
  await sleep(800);
  await shot(game, 'DropIt-paused');
  expect(hidden === 'hidden', `the game's tab was ${hidden} behind another`);
  expect(await still(game), 'the game went on while its tab was hidden');
  const paused = await game.page.screenshot({ encoding: 'base64' });
  await Promise.race([game.page.goBack({ timeout: 3000 }).catch(() => null), sleep(3000)]);
  await sleep(800);
  expect(game.page.url().includes('scene=DropIt'), `the back gesture left the page for ${game.page.url()}`);
  // Fruit throwing stands still by itself while no fruit flies: the panel's going is the sign.
  expect(await game.page.screenshot({ encoding: 'base64' }) !== paused, 'the back gesture did not close the pause panel');
  const PULL = /^sound: pull$/;
  const THROW = /^sound: whoosh$/;
  expect(count(game, THROW) === 0, 'a tap threw the fruit');
  const pulls = count(game, PULL);
  await drag(game, SLING_PRESS, SLING_SHORT_PULL, { steps: 3 });
  await waitLog(game, PULL, { times: pulls + 1, timeout: 3000 });
  await sleep(800);
  expect(count(game, THROW) === 0, 'a short pull threw the fruit');
  await drag(game, SLING_PRESS, SLING_FULL_PULL);
  await waitLog(game, PULL, { times: pulls + 2, timeout: 3000 });
  await waitLog(game, THROW, { timeout: 3000 });
  expect(count(game, THROW) === 1, `one pull threw ${count(game, THROW)} fruits`);
  await sleep(300);
  await shot(game, 'DropIt-touch');
});

await test('a finger held and moved over the sheep shears its wool, as the mouse does', async () => {
  expect(game, 'no page');
  await game.page.goto(`${base}?scene=SheepShave&log=1`, { waitUntil: 'domcontentloaded' });
  game.log.length = 0;
  await started(game);
  await waitLog(game, CAPTION, { timeout: 10000 });
  await sleep(2500);  // the first sheep walks in
  const TUFT = /^sound: tuft-pop$/;
  expect(count(game, TUFT) === 0, 'wool fell before a touch');
  // Back and forth across the sheep's body, the finger down all the while.
  const t = game.page.touchscreen;
  const p = (x, y) => at(game, x, y);
  const start = p(450, 1050);
  await t.touchStart(start.x, start.y);
  for (let i = 1; i <= 40; ++i) {
    const q = p(450 + 300 * Math.abs(((i / 10) % 2) - 1), 1000 + 6 * i);
    await sleep(40);
    await t.touchMove(q.x, q.y);
  }
  await t.touchEnd();
  await waitLog(game, TUFT, { timeout: 3000 });
  await shot(game, 'SheepShave-touch');
});

await test('after the first visit the game starts with no network', async () => {
  expect(game, 'no page');
  const ready = await game.page.evaluate(async () => {
    const reg = await Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(() => r(null), 20000))]);
    if (!reg) {
      return 'no service worker';
    }
    for (let i = 0; i < 200; ++i) {
      const names = await caches.keys();
      const mine = names.filter((n) => n.startsWith('homestead-'));
      if (mine.length === 1) {
        const keys = await (await caches.open(mine[0])).keys();
        if (keys.some((k) => k.url.endsWith('homestead.wasm')) && navigator.serviceWorker.controller) {
          return 'ready';
        }
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    return 'the site was not kept';
  });
  expect(ready === 'ready', ready);
  const fromNetwork = [];
  const onResponse = (r) => {
    if (!r.fromServiceWorker() && !r.url().startsWith('data:')) {
      fromNetwork.push(r.url());
    }
  };
  game.page.on('response', onResponse);
  await game.page.setOfflineMode(true);
  const sentBefore = server.sent.length;
  try {
    await game.page.goto(`${base}?scene=GrowIt&log=1`, { waitUntil: 'domcontentloaded' });
    game.log.length = 0;
    const s = await started(game);
    figures.push(`start to first frame, offline from the service worker: ${s.firstFrameMs} ms`);
    await waitLog(game, CAPTION, { timeout: 10000 });
    await sleep(1500);  // the tunes are fetched after the first picture
  } finally {
    await game.page.setOfflineMode(false);
    game.page.off('response', onResponse);
  }
  const silent = game.console.filter((c) => /^No music from/.test(c.text)).map((c) => c.text);
  expect(silent.length === 0, `offline without music: ${silent.join(' | ')}`);
  const served = server.sent.slice(sentBefore).map((x) => x.path);
  expect(fromNetwork.length === 0, `not from the offline copy: ${fromNetwork.join(', ')}`);
  expect(served.length === 0 || served.every((p) => p === '/sw.js'), `the server was asked for ${served.join(', ')}`);
});

await test('a new build replaces the offline copy', async () => {
  expect(game, 'no page');
  const cacheNames = () => game.page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('homestead-')));
  const before = await cacheNames();
  expect(before.length === 1, `caches before: ${before}`);
  server.replace.set('/sw.js', (text) => text.replace(/^const BUILD = '([^']*)';$/m, "const BUILD = '$1-next';"));
  try {
    const after = await game.page.evaluate(async (old) => {
      const reg = await navigator.serviceWorker.getRegistration();
      try {
        await reg.update();
      } catch (e) {
        return [`update failed: ${e}`];
      }
      for (let i = 0; i < 300; ++i) {
        const names = (await caches.keys()).filter((n) => n.startsWith('homestead-'));
        if (names.length === 1 && names[0] !== old) {
          return names;
        }
        await new Promise((r) => setTimeout(r, 100));
      }
      return [...(await caches.keys()), `installing ${reg.installing && reg.installing.state}, waiting ${reg.waiting && reg.waiting.state}, active ${reg.active && reg.active.scriptURL}`];
    }, before[0]);
    expect(after.length === 1 && after[0] === `${before[0]}-next`, `caches after the new build: ${after} (before: ${before})`);
  } finally {
    server.replace.delete('/sw.js');
  }
});

await test('the page can be installed to the home screen', async () => {
  expect(game, 'no page');
  const cdp = await game.page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  expect(manifest.errors.length === 0, `manifest errors: ${JSON.stringify(manifest.errors)}`);
  const installability = await cdp.send('Page.getInstallabilityErrors');
  expect(installability.installabilityErrors.length === 0,
    `not installable: ${JSON.stringify(installability.installabilityErrors)}`);
  await cdp.detach();
});
if (game) {
  await game.page.close();
}

// --- Each game's bot wins a level in the page; the coins stay after a reload. Two at a time,
// so a machine of two cores is not swamped and the frame figures still mean something.
// Paired long with short: WoodCut's level is the longest (44 s of play), GrowIt's the shortest.
const GAMES = ['WoodCut', 'GrowIt', 'SheepShave', 'DropIt'];
const stats = {};
async function botRun(scene) {
  await test(`${scene}: the bot wins a level in the page, the coins stay after a reload`, async () => {
    const context = await browser.createBrowserContext();
    try {
      const g = await openPage(context, `${base}?scene=${scene}&autoplay=1&levels=1&log=1&stats=1`);
      await started(g);
      await waitLog(g, CAPTION, { timeout: 15000 });
      await sleep(4000);
      await shot(g, scene);
      await waitLog(g, LEVEL_WON, { timeout: 150000 });
      stats[scene] = g.stats.slice();
      await sleep(1000);
      const won = await readSave(g);
      const money = won && won.floats && won.floats.Money;
      expect(money > 0, `no coins after the win: ${JSON.stringify(won)}`);
      await g.page.goto(`${base}?log=1`, { waitUntil: 'domcontentloaded' });
      await started(g);
      await sleep(500);
      const kept = await readSave(g);
      expect(kept && kept.floats && kept.floats.Money === money,
        `coins ${money} before the reload, ${JSON.stringify(kept && kept.floats)} after`);
    } finally {
      await context.close();
    }
  });
}
for (let i = 0; i < GAMES.length; i += jobs) {
  await Promise.all(GAMES.slice(i, i + jobs).map(botRun));
}

await test('no page error and no WebGL error in the console', async () => {
  expect(problems.length === 0, `${problems.length}: ${problems.slice(0, 5).join(' | ')}`);
});
if (!only || only.test('stats')) {
  await test('the stats=1 frame figures are printed for every game', async () => {
    const missing = GAMES.filter((g) => !(stats[g] && stats[g].length));
    expect(missing.length === 0, `no "frame: median ..." line for ${missing.join(', ')}`);
  });
}

await browser.close();
await server.close();

console.log('');
for (const f of figures) {
  console.log(`figure: ${f}`);
}
for (const g of GAMES) {
  for (const s of stats[g] || []) {
    console.log(`figure: ${g} at 540x960, ${s.text}`);
  }
}
// One line a game: the middle of its 5-second medians, the worst of them, the worst p95.
for (const g of GAMES) {
  const lines = stats[g] || [];
  if (lines.length) {
    const medians = lines.map((s) => s.median).sort((a, b) => a - b);
    const frames = lines.reduce((n, s) => n + s.frames, 0);
    console.log(`figure: ${g}: median ${medians[Math.floor((medians.length - 1) / 2)].toFixed(2)} ms ` +
      `(worst 5 s: ${medians[medians.length - 1].toFixed(2)} ms, worst p95 ${Math.max(...lines.map((s) => s.p95)).toFixed(1)} ms) ` +
      `over ${frames} frames in ${lines.length} lines (${(frames / lines.length / 5).toFixed(0)} a second); budget: median 12 ms`);
  }
}
console.log(`figure: the browser test took ${((Date.now() - t0) / 1000).toFixed(0)} s; screenshots in ${shots}`);
const passed = results.filter((r) => r.ok).length;
const failed = results.length - passed;
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
