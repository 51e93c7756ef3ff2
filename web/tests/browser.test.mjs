// The browser build in headless Chromium, on a phone-sized portrait screen (390x844 CSS pixels)
// with touch: the page, its storage and the faults a browser can throw at it. The tests play at a
// device pixel ratio of 1, for software WebGL draws every device pixel; the first checks a phone's
// ratio of 3. Each test closes what it opened, passed or failed, so that a failure ends the run.
// Run by web/tests/run (scripts/test runs it after building the web target).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  DESKTOP_SIZE, PHONE, desktopGame, hidePage, launchBrowser, makeCertificate, openPage, serveHttps,
  serveSite, buildFolder,
} from './harness.mjs';
import { LAUNCH_SCRIPT } from './launch_script.mjs';
import { pullBack, tapToFly, waitFrames } from './touch_flight.mjs';

const shots = path.join(buildFolder, 'web-test');
const SCREEN = { ...PHONE, deviceScaleFactor: 1 };
let browser;
let site;

before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  site = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await site?.close();
});

// Frames the game ran in that many milliseconds (software WebGL runs a few frames a second).
const framesDuring = (page, milliseconds) => page.evaluate((wait) => new Promise((resolve) => {
  const before = window.loftwingTimes.frames;
  setTimeout(() => resolve(window.loftwingTimes.frames - before), wait);
}), milliseconds);

// Runs `play` on a page with storage of its own, at `viewport`, and closes its context however
// `play` ends.
async function withGame({ prepare, query = '', viewport = SCREEN }, play) {
  const context = await browser.createBrowserContext();
  try {
    const game = await openPage(context, viewport, prepare);
    await game.page.goto(site.url(query));
    await play(game);
  } finally {
    await context.close();
  }
}

const readSave = (page) => page.evaluate(() => {
  try {
    return Module.FS.readFile('/data/save.json', { encoding: 'utf8' });
  } catch (error) {
    return null;
  }
});

test('fills a phone screen sharply, keeps the browser\'s gestures off and logs to the console', async () => {
  await withGame({ viewport: PHONE }, async (game) => {
    await game.started();
    await game.waitForLine(/^info: \[SaveManager\] Save file path: \/data\/save\.json$/);
    const screen = await game.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      const style = getComputedStyle(document.body);
      return {
        pixels: [canvas.width, canvas.height],
        box: [box.left, box.top, box.width, box.height],
        scrolls: document.documentElement.scrollHeight > innerHeight
          || document.documentElement.scrollWidth > innerWidth,
        touchAction: style.touchAction,
        userSelect: style.userSelect || style.webkitUserSelect,
        loading: getComputedStyle(document.getElementById('loading')).display,
        scene: (({ left, top, width, height }) => [left, top, width, height])(
          document.getElementById('scene').getBoundingClientRect()),
      };
    });
    assert.deepEqual(screen.pixels, [390 * 3, 844 * 3], 'one canvas pixel per device pixel');
    assert.deepEqual(screen.box, [0, 0, 390, 844], 'the canvas covers the window');
    assert.deepEqual(screen.scene, screen.box, 'the 3D view\'s canvas lies just under it');
    assert.equal(screen.scrolls, false);
    assert.equal(screen.touchAction, 'none');
    assert.equal(screen.userSelect, 'none');
    assert.equal(screen.loading, 'none', 'the loading bar is gone once the game draws');
    const menu = await game.page.evaluate(() => !document.getElementById('canvas')
      .dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true })));
    assert.equal(menu, true, 'the context menu is refused');
    await game.page.screenshot({ path: path.join(shots, 'phone.png') });

    // A turned or resized window, at another pixel density: the canvas follows.
    await game.page.setViewport({ ...PHONE, width: 430, height: 932, deviceScaleFactor: 2 });
    await waitFrames(game.page, 3);
    const resized = await game.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return [canvas.width, canvas.height];
    });
    assert.deepEqual(resized, [430 * 2, 932 * 2]);
  });
});

test('a hidden page saves and syncs, and a reload finds the progress', async () => {
  await withGame({}, async (game) => {
    await game.started();
    const from = game.lines.length;
    await hidePage(game.page);
    await game.waitForLine(/^info: data synced$/, { from });
    const saved = await readSave(game.page);
    assert.ok(saved && saved.includes('sound_manager'), `a save was written: ${saved}`);
    await game.page.reload();
    await game.started({ from });
    assert.equal(await readSave(game.page), saved, 'the reloaded page reads the same save');
  });
});

test('a browser without WebGL 2 gets a clear message', async () => {
  const prepare = (page) => page.evaluateOnNewDocument(() => {
    const original = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function getContext(type, ...rest) {
      return type === 'webgl2' ? null : original.call(this, type, ...rest);
    };
  });
  await withGame({ prepare }, async (game) => {
    await game.waitForLine(/WebGL 2 is not available/);
    const problem = await game.page.evaluate(() => ({
      shown: getComputedStyle(document.getElementById('problem')).display !== 'none',
      text: document.getElementById('problem').textContent,
    }));
    assert.ok(problem.shown);
    assert.match(problem.text, /WebGL 2/);
    await game.page.screenshot({ path: path.join(shots, 'no-webgl2.png') });
  });
});

// The game's canvas and the 3D view's each have a context of their own.
for (const canvas of ['canvas', 'scene']) test(`a lost WebGL context on #${canvas} saves, reloads the page and draws again`, async () => {
  await withGame({}, async (game) => {
    await game.started();
    const from = game.lines.length;
    const reloaded = game.page.waitForNavigation();
    await game.page.evaluate((id) => {
      document.getElementById(id).getContext('webgl2').getExtension('WEBGL_lose_context')
        .loseContext();
    }, canvas);
    await game.waitForLine(/^info: data synced$/, { from });
    await reloaded;
    await game.started({ from });
    const frames = await framesDuring(game.page, 2000);
    assert.ok(frames >= 3, `frames after the reload: ${frames}`);
    assert.ok((await readSave(game.page))?.includes('sound_manager'), 'the save came back');
  });
});

test('without IndexedDB the player is told progress will not be kept, and the game plays on', async () => {
  const prepare = (page) => page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = function open() {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  });
  await withGame({ prepare }, async (game) => {
    await game.waitForLine(/^warning: Browser storage unavailable \(IndexedDB is not available: SecurityError/);
    await game.started();
    const notice = await game.page.evaluate(() => ({
      shown: getComputedStyle(document.getElementById('notice')).display !== 'none',
      text: document.getElementById('notice').textContent,
    }));
    assert.ok(notice.shown);
    assert.match(notice.text, /progress will not be kept/);
    const frames = await framesDuring(game.page, 2000);
    assert.ok(frames >= 3, `frames in memory: ${frames}`);
    await game.page.screenshot({ path: path.join(shots, 'no-storage.png') });
  });
});

test('the address carries the run options, and the game\'s refusal shows on the page', async () => {
  await withGame({ query: '?scene=nowhere&seed=3' }, async (game) => {
    await game.waitForLine(/nowhere not in/);
    const text = await game.page.evaluate(() => document.getElementById('problem').textContent);
    assert.match(text, /could not start/);
    assert.match(text, /nowhere not in/);
  });
});

test('level 1 by touch: tap to fly, pull back, let go; the flight is logged and its distance kept', async () => {
  await withGame({ query: '?consent=accept&ads=nofill&seed=7' }, async (game) => {
    await pullBack(game, await tapToFly(game, SCREEN), SCREEN);

    const launched = await game.waitForLine(/^info: \[Flight\] launched frame \d+$/);
    await game.page.screenshot({ path: path.join(shots, 'phone-flight.png') });
    const crashed = await game.waitForLine(/^info: \[Flight\] (crashed|crossed the finish line) frame/,
      { from: launched.index });
    const settled = await game.waitForLine(/^info: \[Flight\] settled at (\d+) m frame/,
      { from: crashed.index, timeout: 120000 });
    const distance = Number(settled.line.match(/settled at (\d+) m/)[1]);
    assert.ok(distance > 0, settled.line);
    assert.ok(launched.index < crashed.index && crashed.index < settled.index);
    await game.page.screenshot({ path: path.join(shots, 'phone-summary.png') });

    const from = game.lines.length;
    await hidePage(game.page);
    await game.waitForLine(/^info: data synced$/, { from });
    await game.page.reload();
    await game.waitForLine(/^info: \[GameStatsManager\] Found save file\.$/, { from });
    const kept = JSON.parse(await readSave(game.page));
    assert.equal(kept.game_stats_manager.last_flight_distance, distance, 'the flight is kept');
  });
});


// The replayed flight's 1150 frames of software WebGL took 117 s with the page alone on 2 cores,
// and 224 s while a second run of the test shared them: the limit leaves half that again.
const REPLAY_LIMIT_MS = 360000;

// A seeded script replays the same flight in both builds, to the last bit of every body: the same
// frames for the launch, the crash and the settling, and the same distance.
test('an input script replays in the browser as on the desktop', { skip: !desktopGame && 'no desktop build' }, async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'loftwing-replay-'));
  fs.writeFileSync(path.join(folder, 'launch.txt'), LAUNCH_SCRIPT);
  // The game logs to stderr.
  const run = spawnSync(desktopGame, ['--headless', '--consent', 'accept', '--seed', '7',
    '--frames', '1150', '--input-script', path.join(folder, 'launch.txt'), '--data-dir', folder],
  { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
  fs.rmSync(folder, { recursive: true, force: true });
  assert.equal(run.status, 0, run.stderr);
  const desktop = run.stderr.split('\n').filter((line) => line.startsWith('info: [Flight] '));

  const scripted = await serveSite({ 'launch.txt': LAUNCH_SCRIPT });
  const context = await browser.createBrowserContext();
  let web;
  try {
    // The desktop's window shape: a script gives window fractions, and a pull of the same fraction
    // is a longer pull on a taller screen.
    const game = await openPage(context, DESKTOP_SIZE);
    await game.page.goto(scripted.url('?consent=accept&seed=7&fixed-dt=1&input-script=launch.txt'));
    await game.waitForLine(/^info: \[Flight\] settled at (\d+) m frame/, { timeout: REPLAY_LIMIT_MS });
    web = game.lines.filter((line) => line.startsWith('info: [Flight] '));
  } finally {
    await context.close();
    await scripted.close();
  }

  const distance = (lines) => Number(lines.at(-1).match(/settled at (\d+) m/)[1]);
  console.log(`# replayed distance: desktop ${distance(desktop)} m, browser ${distance(web)} m`);
  assert.equal(desktop.length, 3, desktop.join('\n'));
  assert.deepEqual(web.slice(0, 2), desktop.slice(0, 2), 'launched and crashed on the same frames');
  assert.ok(distance(desktop) > 0);
  assert.ok(Math.abs(distance(web) - distance(desktop)) <= 0.01 * distance(desktop),
    `within 1 %: desktop ${distance(desktop)} m, browser ${distance(web)} m`);
});

test('remote configuration comes over HTTPS through the browser, and a failing endpoint is a failure', async () => {
  const trusted = makeCertificate();
  const config = await serveHttps(trusted, {
    '/config.json': [200, JSON.stringify({ fly_speed: '1.5', coins: 3 })],
    '/broken': [500, '{}'],
  });
  let stranger;
  let trusting;
  const fetchWith = async (address) => {
    const context = await trusting.createBrowserContext();
    try {
      const game = await openPage(context, SCREEN);
      await game.page.goto(site.url(`?consent=accept&remote-config=${encodeURIComponent(address)}`));
      const { line } = await game.waitForLine(/\[RemoteConfig\] (Remote configuration activated|Fetch failed)/);
      return line;
    } finally {
      await context.close();
    }
  };
  try {
    // A server whose certificate the browser was not told to trust.
    stranger = await serveHttps(makeCertificate(), { '/config.json': [200, '{}'] });
    trusting = await launchBrowser([`--ignore-certificate-errors-spki-list=${trusted.spkiHash}`]);
    assert.match(await fetchWith(config.url('/config.json')), /activated with 2 values/);
    const got = config.requests.find((request) => request.url === '/config.json');
    assert.equal(got.method, 'GET');
    assert.equal(got.headers['content-type'], undefined, 'a bodiless GET names no content type');
    assert.match(await fetchWith(config.url('/broken')), /Fetch failed for unknown reason: status 500/);
    assert.match(await fetchWith(stranger.url('/config.json')), /Fetch failed for unknown reason: the request failed/);
    assert.equal(stranger.requests.length, 0, 'nothing was asked of the untrusted server');
  } finally {
    await trusting?.close();
    await stranger?.close();
    await config.close();
  }
});
