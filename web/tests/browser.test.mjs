// The browser build in headless Chromium, on a phone-sized portrait screen (390x844 CSS pixels at
// a device pixel ratio of 3) with touch: the page, its storage and the faults a browser can throw
// at it. Run by web/tests/run (scripts/test runs it after building the web target).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { PHONE, hidePage, launchBrowser, openPage, serveSite, siteFolder } from './harness.mjs';

const shots = path.resolve(siteFolder, '../web-test');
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

// Frames the game ran in that many milliseconds (software WebGL at a device pixel ratio of 3 runs
// a few frames a second).
const framesDuring = (page, milliseconds) => page.evaluate((wait) => new Promise((resolve) => {
  const before = window.loftwingTimes.frames;
  setTimeout(() => resolve(window.loftwingTimes.frames - before), wait);
}), milliseconds);

// Each test gets storage of its own.
async function freshGame(prepare, query = '') {
  const context = await browser.createBrowserContext();
  const game = await openPage(context, PHONE, prepare);
  game.context = context;
  await game.page.goto(site.url(query));
  return game;
}

const readSave = (page) => page.evaluate(() => {
  try {
    return Module.FS.readFile('/data/save.json', { encoding: 'utf8' });
  } catch (error) {
    return null;
  }
});

test('fills a phone screen sharply, keeps the browser\'s gestures off and logs to the console', async () => {
  const game = await freshGame();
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
    };
  });
  assert.deepEqual(screen.pixels, [390 * 3, 844 * 3], 'one canvas pixel per device pixel');
  assert.deepEqual(screen.box, [0, 0, 390, 844], 'the canvas covers the window');
  assert.equal(screen.scrolls, false);
  assert.equal(screen.touchAction, 'none');
  assert.equal(screen.userSelect, 'none');
  assert.equal(screen.loading, 'none', 'the loading bar is gone once the game draws');
  const menu = await game.page.evaluate(() => !document.getElementById('canvas')
    .dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true })));
  assert.equal(menu, true, 'the context menu is refused');
  await game.page.screenshot({ path: path.join(shots, 'phone.png') });
  await game.context.close();
});

test('a hidden page saves and syncs, and a reload finds the progress', async () => {
  const game = await freshGame();
  await game.started();
  const from = game.lines.length;
  await hidePage(game.page);
  await game.waitForLine(/^info: data synced$/, { from });
  const saved = await readSave(game.page);
  assert.ok(saved && saved.includes('sound_manager'), `a save was written: ${saved}`);
  await game.page.reload();
  await game.started({ from });
  assert.equal(await readSave(game.page), saved, 'the reloaded page reads the same save');
  await game.context.close();
});

test('a browser without WebGL 2 gets a clear message', async () => {
  const game = await freshGame((page) => page.evaluateOnNewDocument(() => {
    const original = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function getContext(type, ...rest) {
      return type === 'webgl2' ? null : original.call(this, type, ...rest);
    };
  }));
  await game.waitForLine(/WebGL 2 is not available/);
  const problem = await game.page.evaluate(() => ({
    shown: getComputedStyle(document.getElementById('problem')).display !== 'none',
    text: document.getElementById('problem').textContent,
  }));
  assert.ok(problem.shown);
  assert.match(problem.text, /WebGL 2/);
  await game.page.screenshot({ path: path.join(shots, 'no-webgl2.png') });
  await game.context.close();
});

test('a lost WebGL context saves, reloads the page and draws again', async () => {
  const game = await freshGame();
  await game.started();
  const from = game.lines.length;
  const reloaded = game.page.waitForNavigation();
  await game.page.evaluate(() => {
    document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context')
      .loseContext();
  });
  await game.waitForLine(/^info: data synced$/, { from });
  await reloaded;
  await game.started({ from });
  const frames = await framesDuring(game.page, 2000);
  assert.ok(frames >= 3, `frames after the reload: ${frames}`);
  assert.ok((await readSave(game.page))?.includes('sound_manager'), 'the save came back');
  await game.context.close();
});

test('without IndexedDB the player is told progress will not be kept, and the game plays on', async () => {
  const game = await freshGame((page) => page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = function open() {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  }));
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
  await game.context.close();
});

test('the address carries the run options, and the game\'s refusal shows on the page', async () => {
  const game = await freshGame(undefined, '?scene=nowhere&seed=3');
  await game.waitForLine(/No scene named "nowhere"/);
  const text = await game.page.evaluate(() => document.getElementById('problem').textContent);
  assert.match(text, /could not start/);
  assert.match(text, /No scene named "nowhere"/);
  await game.context.close();
});
