// What the browser tests and the benchmark share: the built page served from 127.0.0.1, Debian's
// Chromium started headless through puppeteer-core, and the game's console lines to wait on.
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteFolder = process.env.LOFTWING_WEB_SITE || path.resolve(here, '../../build/web/site');
// build/: the screenshots' folders and the desktop builds.
export const buildFolder = path.resolve(here, '../../build');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// Serves the site folder, plus extra files (name -> text) handed to the server by a test.
export async function serveSite(extraFiles = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).replace(/^\/+/, '');
    const send = (body) => {
      response.writeHead(200, {
        'Content-Type': TYPES[path.extname(name)] || 'application/octet-stream',
        'Content-Length': Buffer.byteLength(body),
        'Cache-Control': 'no-store',
      });
      response.end(body);
    };
    if (name in extraFiles) return send(extraFiles[name]);
    const file = path.join(siteFolder, name || 'index.html');
    if (!file.startsWith(siteFolder)) {
      response.writeHead(403);
      return response.end();
    }
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404);
        response.end();
      } else {
        send(body);
      }
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: (query = '') => `http://127.0.0.1:${server.address().port}/index.html${query}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// The desktop game beside the page, for runs to compare with: the test build's or the release's.
export const desktopGame = process.env.LOFTWING_DESKTOP_GAME
  || ['test/loftwing', 'release/loftwing'].map((name) => path.resolve(buildFolder, name))
    .find((file) => fs.existsSync(file));

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const DESKTOP_SIZE = { width: 540, height: 960, deviceScaleFactor: 1 };

export async function launchBrowser(extraArgs = []) {
  return puppeteer.launch({
    executablePath: process.env.LOFTWING_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required', ...extraArgs],
  });
}

// A page whose console lines are kept, so that a test can wait for the game to say something.
export async function openPage(browser, viewport, prepare) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const lines = [];
  const waiters = [];
  page.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    if (process.env.LOFTWING_WEB_VERBOSE) console.log(`  [page] ${text}`);
    for (const waiter of waiters.slice()) waiter();
  });
  page.on('pageerror', (error) => lines.push(`pageerror: ${error.message}`));
  if (prepare) await prepare(page);
  const game = {
    page,
    lines,
    // Resolves with the first line from `from` on that matches, or fails naming the last lines.
    waitForLine(pattern, { from = 0, timeout = 60000 } = {}) {
      return new Promise((resolve, reject) => {
        const check = () => {
          const index = lines.findIndex((line, at) => at >= from && pattern.test(line));
          if (index < 0) return false;
          waiters.splice(waiters.indexOf(check), 1);
          clearTimeout(timer);
          resolve({ line: lines[index], index });
          return true;
        };
        const timer = setTimeout(() => {
          waiters.splice(waiters.indexOf(check), 1);
          reject(new Error(`no console line like ${pattern} in ${timeout} ms; the last ones:\n  `
            + lines.slice(-12).join('\n  ')));
        }, timeout);
        waiters.push(check);
        check();
      });
    },
    // The game has drawn its first frame (the page logs it and drops the loading bar).
    async started(options) {
      return this.waitForLine(/^page: first frame/, options);
    },
  };
  return game;
}

// Makes the page report itself hidden, as a phone does when the player leaves the browser.
export async function hidePage(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

// A self-signed certificate for 127.0.0.1 (openssl), and the hash of its public key, which tells
// Chromium to trust it (--ignore-certificate-errors-spki-list) and nothing else.
export function makeCertificate() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'loftwing-cert-'));
  const key = path.join(folder, 'key.pem');
  const cert = path.join(folder, 'cert.pem');
  const made = spawnSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', key,
    '-out', cert, '-days', '2', '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1'],
  { encoding: 'utf8' });
  if (made.status !== 0) throw new Error(`openssl: ${made.stderr}`);
  const certificate = { key: fs.readFileSync(key), cert: fs.readFileSync(cert) };
  fs.rmSync(folder, { recursive: true, force: true });
  const spki = new crypto.X509Certificate(certificate.cert).publicKey.export({ type: 'spki', format: 'der' });
  certificate.spkiHash = crypto.createHash('sha256').update(spki).digest('base64');
  return certificate;
}

// An HTTPS server on 127.0.0.1 answering `routes` (path -> [status, body]) to any origin, keeping
// the requests it got.
export async function serveHttps(certificate, routes) {
  const requests = [];
  const server = https.createServer(certificate, (request, response) => {
    requests.push({ method: request.method, url: request.url, headers: request.headers });
    const [status, body] = routes[request.url] || [404, 'not found'];
    response.writeHead(status, { 'Content-Type': 'application/json', 'Access-Control-Allow-Origin': '*' });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    requests,
    url: (name) => `https://127.0.0.1:${server.address().port}${name}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
