// Screenshots of the page beside the desktop's, for looking at: level 1 flown by the README's
// input script, stopped at the same frames (pulled back, in flight, the summary, the popup) at
// 540x960 and a device pixel ratio of 1. (The script's window fractions fit this shape; the phone
// viewport's screenshots come from the touch test, which places its touches from the layout lines.)
//   web/tests/run screens          (writes build/web-screens/)
// The desktop's come from the desktop game (build/test's or build/release's) under xvfb-run.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { DESKTOP_SIZE, desktopGame, launchBrowser, openPage, serveSite, buildFolder } from './harness.mjs';
import { LAUNCH_SCRIPT } from './launch_script.mjs';

const SHOTS = { pulled: 295, flight: 400, summary: 900, popup: 1000 };
const folder = path.join(buildFolder, 'web-screens');
fs.mkdirSync(folder, { recursive: true });

// Runs in the page before its scripts: once the game has drawn `frame` frames, the animation
// frames that would run the next are held back, so the canvas keeps that frame. (Quitting with
// frames=N would take the canvas's drawing with it.)
function freezeAt(frame) {
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    if ((window.loftwingTimes?.frames ?? 0) >= frame) {
      window.loftwingFrozen = true;
      return;
    }
    callback(time);
  });
}

const site = await serveSite({ 'launch.txt': LAUNCH_SCRIPT });
const browser = await launchBrowser();
try {
  for (const [name, frame] of Object.entries(SHOTS)) {
    const context = await browser.createBrowserContext();
    const game = await openPage(context, DESKTOP_SIZE, (page) => page.evaluateOnNewDocument(freezeAt, frame));
    await game.page.goto(site.url('?consent=accept&seed=7&fixed-dt=1&input-script=launch.txt'));
    await game.page.waitForFunction(() => window.loftwingFrozen, { timeout: 240000, polling: 100 });
    const file = path.join(folder, `web-540x960-${name}.png`);
    await game.page.screenshot({ path: file });
    await context.close();
    console.log(file);
  }
} finally {
  await browser.close();
  await site.close();
}

const xvfb = spawnSync('sh', ['-c', 'command -v xvfb-run']).status === 0;
if (desktopGame && xvfb) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'loftwing-screens-'));
  fs.writeFileSync(path.join(work, 'launch.txt'), LAUNCH_SCRIPT);
  for (const [name, frame] of Object.entries(SHOTS)) {
    const file = path.join(folder, `desktop-540x960-${name}.png`);
    const data = path.join(work, name);
    const run = spawnSync('xvfb-run', ['-a', '-s', '-screen 0 540x960x24', desktopGame, '--consent', 'accept',
      '--seed', '7', '--fixed-dt', '--input-script', path.join(work, 'launch.txt'), '--frames', String(frame),
      '--screenshot', file, '--data-dir', data], { env: { ...process.env, SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
    console.log(run.status === 0 ? file : `desktop ${name}: exit ${run.status}\n${run.stderr.slice(-2000)}`);
  }
  fs.rmSync(work, { recursive: true, force: true });
} else {
  console.log('no desktop screenshots: no desktop build, or xvfb-run is missing');
}
