// The browser benchmark, in headless Chromium at 540x960: the download (raw and gzip), the time
// from navigation to the splash's first frame and to level 1 ready to play, and in flight
// (level 1, flown by touch) the frame rate a player gets, frames presented per second with the
// rasteriser's work included, at the render scale the game chose, beside the frame function's own
// cost (its WebGL calls included, the rasteriser's work not). Prints its figures and the goals;
// asserts nothing.
//   web/tests/run bench            (or scripts/web --bench)
// LOFTWING_BENCH_PHONE=1 measures at the phone viewport (390x844 at a device pixel ratio of 3).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  DESKTOP_SIZE, PHONE, buildFolder, launchBrowser, openPage, serveSite, siteFolder,
} from './harness.mjs';
import { flyLevelOne, tapButton } from './touch_flight.mjs';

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
        times.frameEnds = [];
        times.flightStart = performance.now();
      }
      if (text.startsWith('info: [Flight] crashed') && times.frameCosts) {
        times.flight = {
          costs: times.frameCosts,
          ends: times.frameEnds,
          seconds: (performance.now() - times.flightStart) / 1000,
        };
        times.frameCosts = null;
        times.frameEnds = null;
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

const site = await serveSite();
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

  // Level 1 flown by touch from the layout lines (they fit any viewport; a script's fractions fit
  // one), frame by frame, with the render scale left to the game as a player's is: a run of fixed
  // frame times otherwise draws at full size.
  const flown = await open('?consent=accept&seed=7&fixed-dt=1&quality=auto');
  // Only its way to the crash is measured: the settling after it is not waited for.
  flyLevelOne(flown.game, viewport).catch(() => {});
  // A look at the HUD in flight, for its text's sharpness at the scale chosen.
  await flown.game.waitForLine(/^info: \[Flight\] launched/, { timeout: 240000 });
  await new Promise((resolve) => { setTimeout(resolve, 2000); });
  const shot = path.join(buildFolder, 'web-test', `bench-flight-${viewport.width}x${viewport.height}.png`);
  fs.mkdirSync(path.dirname(shot), { recursive: true });
  await flown.game.page.screenshot({ path: shot });
  const { index: crashed } = await flown.game.waitForLine(/^info: \[Flight\] crashed/, { timeout: 240000 });
  const { flight } = await flown.game.page.evaluate(() => window.loftwingTimes);
  const scales = flown.game.lines.slice(0, crashed).filter((line) => line.includes('Render scale '));
  await flown.context.close();
  const gaps = flight.ends.slice(1).map((end, i) => end - flight.ends[i]).sort((a, b) => a - b);
  const chosen = scales.length > 0 ? scales[scales.length - 1].replace(/^info: /, '') : 'Render scale 1.00 (full size)';
  console.log(`frame rate in flight  median ${(1000 / percentile(gaps, 0.5)).toFixed(1)} frames/s presented, `
    + `${(flight.ends.length / flight.seconds).toFixed(1)} on average (goal: 30 or more at the phone viewport)`);
  console.log(`  ${chosen}; the HUD in flight: ${path.relative(process.cwd(), shot)}`);
  const sorted = flight.costs.slice().sort((a, b) => a - b);
  console.log(`frame function        median ${percentile(sorted, 0.5).toFixed(2)} ms, 99th percentile `
    + `${percentile(sorted, 0.99).toFixed(2)} ms over ${sorted.length} frames (goal: median under 4 ms; `
    + 'the rasteriser works outside it)');
} finally {
  await browser.close();
  await site.close();
}
