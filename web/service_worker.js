// The offline worker: keeps this build's files in a cache named after their hashes, so that every
// start after the first loads from it, with the network or without. The build (its files and their
// SHA-256) is written into the line below by web/make_site.py.
//
// A new build is noticed when the browser finds this file changed; it is fetched and checked in the
// background while the old one plays, and waits. The page tells it to take over when it starts
// (web/offline.js), so a build never changes under a running game. Whatever goes wrong here (a file
// that does not match its hash, an evicted cache), the page loads from the network as without us.
'use strict';

const BUILD = { version: 'unbuilt', files: {} };
const PREFIX = 'loftwing-';
const CACHE = `${PREFIX}${BUILD.version}`;

async function sha256(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', buffer));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// One file from the network, refused unless it is the one this build was made with.
async function fetchChecked(name, hash) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
  const body = await response.arrayBuffer();
  if (await sha256(body) !== hash) throw new Error(`${name} is not the file this build was made with`);
  return new Response(body, {
    headers: {
      'Content-Type': response.headers.get('Content-Type') || 'application/octet-stream',
      'Content-Length': String(body.byteLength),
    },
  });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    try {
      const files = await Promise.all(Object.entries(BUILD.files)
        .map(async ([name, hash]) => [name, await fetchChecked(name, hash)]));
      const cache = await caches.open(CACHE);
      await Promise.all(files.map(([name, response]) => cache.put(name, response)));
    } catch (error) {
      console.warn(`offline worker: build ${BUILD.version} not kept: ${error.message}`);
      await caches.delete(CACHE);
      throw error;
    }
  })());
});

// Older builds' caches go once this one is in charge.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') event.waitUntil(self.skipWaiting());
});

// The build's own files come from the cache (the page's address may carry run options); anything
// else, and a file the browser has evicted, from the network.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!Object.hasOwn(BUILD.files, name)) return;
  event.respondWith((async () => {
    const cached = await caches.match(name, { cacheName: CACHE }).catch(() => undefined);
    return cached || fetch(request);
  })());
});
