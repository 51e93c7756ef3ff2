// The browser benchmark: the download (raw and gzip), the time from navigation to the game's first
// frame, and the frame time measured around the game's frame function (WebGL calls included) with
// the frames per second, in headless Chromium at 540x960. Prints its figures; asserts nothing.
//   web/tests/run bench            (or scripts/web --bench)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { DESKTOP_SIZE, PHONE, launchBrowser, openPage, serveSite, siteFolder } from './harness.mjs';

const SECONDS = Number(process.env.LOFTWING_BENCH_SECONDS || 10);
const QUERY = process.env.LOFTWING_BENCH_QUERY || '?seed=3';

function percentile(sorted, fraction) {
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
}

function downloadSizes() {
  let raw = 0;
  let gzip = 0;
  const rows = [];
  for (const name of ['index.html', 'page.js', 'storage.js', 'loader.js', 'loftwing.js',
    'loftwing.wasm', 'loftwing.data']) {
    const bytes = fs.readFileSync(path.join(siteFolder, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gzip += packed;
    rows.push(`  ${name.padEnd(14)} ${(bytes.length / 1e6).toFixed(3)} MB raw  ${(packed / 1e6).toFixed(3)} MB gzip`);
  }
  return { raw, gzip, rows };
}

const sizes = downloadSizes();
console.log('download');
sizes.rows.forEach((row) => console.log(row));
console.log(`  total          ${(sizes.raw / 1e6).toFixed(3)} MB raw  ${(sizes.gzip / 1e6).toFixed(3)} MB gzip (goal under 6 MB gzip)`);

const site = await serveSite();
const browser = await launchBrowser();
try {
  const game = await openPage(browser, process.env.LOFTWING_BENCH_PHONE ? PHONE : DESKTOP_SIZE);
  await game.page.goto(site.url(QUERY));
  await game.started({ timeout: 60000 });
  const firstFrame = await game.page.evaluate(() => window.loftwingTimes.firstFrame);
  console.log(`first frame    ${firstFrame.toFixed(0)} ms after navigation (goal under 2000 ms)`);
  const costs = await game.page.evaluate((seconds) => new Promise((resolve) => {
    window.loftwingTimes.frameCosts = [];
    const start = performance.now();
    setTimeout(() => resolve({
      costs: window.loftwingTimes.frameCosts,
      elapsed: performance.now() - start,
    }), seconds * 1000);
  }), SECONDS);
  const sorted = costs.costs.slice().sort((a, b) => a - b);
  console.log(`frame time     median ${percentile(sorted, 0.5).toFixed(2)} ms, 99th percentile `
    + `${percentile(sorted, 0.99).toFixed(2)} ms over ${sorted.length} frames (goal under 4 ms median)`);
  console.log(`frame rate     ${(sorted.length / (costs.elapsed / 1000)).toFixed(1)} frames/s`);
} finally {
  await browser.close();
  await site.close();
}
