// The browser benchmark, in headless Chromium at 540x960: the download (raw and gzip), the time
// from navigation to the splash's first frame and to level 1 ready to play, and the frame
// time in flight (level 1, launched by the README's input script), measured around the game's
// frame function with its WebGL calls, with the frames per second. Prints its figures and the
// goals; asserts nothing.
//   web/tests/run bench            (or scripts/web --bench)
// LOFTWING_BENCH_PHONE=1 measures at the phone viewport (390x844 at a device pixel ratio of 3).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { DESKTOP_SIZE, PHONE, launchBrowser, openPage, serveSite, siteFolder } from './harness.mjs';
import { LAUNCH_SCRIPT } from './launch_script.mjs';
import { tapButton } from './touch_flight.mjs';

const FILES = ['index.html', 'page.js', 'storage.js', 'loader.js', 'loftwing.js', 'loftwing.wasm',
  'loftwing.data'];
const MB = (bytes) => (bytes / 1e6).toFixed(3);

// Runs in the page before its scripts: marks taken as the game's lines arrive, level 1 taking
// input and the flight from launch to crash.
function markTimes() {
  const log = console.log.bind(console);
  console.log = (text, ...rest) => {
    const times = window.loftwingTimes;
    if (times && typeof text === 'string') {
      if (text.includes('] layout tap_to_fly ') && !times.levelReady) times.levelReady = performance.now();
      if (text.startsWith('info: [Flight] launched')) {
        times.frameCosts = [];
        times.flightStart = performance.now();
      }
      if (text.startsWith('info: [Flight] crashed') && times.frameCosts) {
        times.flight = { costs: times.frameCosts, seconds: (performance.now() - times.flightStart) / 1000 };
        times.frameCosts = null;
      }
    }
    log(text, ...rest);
  };
}

function percentile(sorted, fraction) {
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
}

// Navigation to the splash's first frame, and to level 1 ready to play (its tap-to-fly control
// taking input) with play pressed on the home screen as soon as its button shows, at the
// browser's own frame pace, as a player gets it.
async function reportStartTimes(open, viewport) {
  const run = await open('?consent=accept&seed=7');
  await tapButton(run.game, 'btnPlay', viewport);
  await run.game.waitForLine(/\] layout tap_to_fly /, { timeout: 120000 });
  const times = await run.game.page.evaluate(() => window.loftwingTimes);
  await run.context.close();
  console.log(`splash's first frame   ${times.firstFrame.toFixed(0)} ms after navigation (goal: under 2000 ms)`);
  console.log(`level 1 ready to play  ${times.levelReady.toFixed(0)} ms after navigation (play pressed as soon as it shows)`);
}

let raw = 0;
let gzip = 0;
console.log('download');
for (const name of FILES) {
  const bytes = fs.readFileSync(path.join(siteFolder, name));
  const packed = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gzip += packed;
  console.log(`  ${name.padEnd(14)} ${MB(bytes.length)} MB raw  ${MB(packed)} MB gzip`);
}
console.log(`  total          ${MB(raw)} MB raw  ${MB(gzip)} MB gzip (goal: under 6 MB gzip)`);

const site = await serveSite({ 'launch.txt': LAUNCH_SCRIPT });
const browser = await launchBrowser();
try {
  const viewport = process.env.LOFTWING_BENCH_PHONE ? PHONE : DESKTOP_SIZE;
  console.log(`at ${viewport.width}x${viewport.height}, device pixel ratio ${viewport.deviceScaleFactor}`);
  const open = async (query) => {
    const context = await browser.createBrowserContext();
    const game = await openPage(context, viewport, (page) => page.evaluateOnNewDocument(markTimes));
    await game.page.goto(site.url(query));
    await game.started({ timeout: 60000 });
    return { game, context };
  };

  await reportStartTimes(open, viewport);

  // The scripted launch, frame by frame.
  const flown = await open('?consent=accept&seed=7&fixed-dt=1&input-script=launch.txt');
  await flown.game.waitForLine(/^info: \[Flight\] crashed/, { timeout: 240000 });
  const { flight } = await flown.game.page.evaluate(() => window.loftwingTimes);
  await flown.context.close();
  const sorted = flight.costs.slice().sort((a, b) => a - b);
  console.log(`frame time in flight  median ${percentile(sorted, 0.5).toFixed(2)} ms, 99th percentile `
    + `${percentile(sorted, 0.99).toFixed(2)} ms over ${sorted.length} frames (goal: median under 4 ms)`);
  console.log(`frame rate in flight  ${(sorted.length / flight.seconds).toFixed(1)} frames/s`);
} finally {
  await browser.close();
  await site.close();
}
