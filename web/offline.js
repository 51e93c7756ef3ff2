// Offline play: the page's side of the offline worker (sw.js). Once the game runs, the worker is
// registered, which keeps the build for later starts and looks for a newer one; a newer build the
// worker has fetched meanwhile takes over when the page next starts, before the game loads. None of
// this is the player's business: where the browser has no workers or refuses one, the page loads
// from the network as it always did, and only the console hears of it.
'use strict';

const LoftwingOffline = {
  // How long the page waits for a waiting build to take over before it starts the one it has. The
  // hand-over is quick on a phone, but took over 3 s in software-rendered browsers on a loaded
  // machine; the wait only ever happens right after an update.
  TAKE_OVER_MS: 10000,

  supported() {
    return 'serviceWorker' in navigator && window.isSecureContext;
  },

  // Resolves when the game may load; a page that hands over to a newer build reloads instead.
  async startLatest() {
    if (!this.supported()) return;
    try {
      const registration = await navigator.serviceWorker.getRegistration();
      if (!registration?.waiting || !navigator.serviceWorker.controller) return;
      const changed = new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
        setTimeout(() => resolve(false), this.TAKE_OVER_MS);
      });
      registration.waiting.postMessage('take-over');
      if (await changed !== false) {
        console.log('page: a newer build takes over');
        window.location.reload();
        await new Promise(() => {});
      }
      console.warn('page: the newer build did not take over; starting this one');
    } catch (error) {
      console.warn(`page: offline worker not reachable: ${error}`);
    }
  },

  // After the first frame, so that a first visit's download has the network to itself.
  register() {
    if (!this.supported()) {
      console.warn('page: this browser keeps no offline copy (no service workers here)');
      return;
    }
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .then((registration) => {
        this.follow(registration.installing);
        registration.addEventListener('updatefound', () => this.follow(registration.installing));
      })
      .catch((error) => console.warn(`page: no offline copy: ${error}`));
  },

  followed: new WeakSet(),

  // Tells the console how the offline copy of a build fared.
  follow(worker) {
    if (!worker || this.followed.has(worker)) return;
    this.followed.add(worker);
    worker.addEventListener('statechange', () => {
      if (worker.state === 'installed' && navigator.serviceWorker.controller) {
        console.log('page: a newer build is ready for the next start');
      } else if (worker.state === 'activated') {
        console.log('page: this build is kept for offline play');
      } else if (worker.state === 'redundant' && !navigator.serviceWorker.controller) {
        console.warn('page: no offline copy: the build could not be kept (the worker\'s console says why)');
      }
    });
  },
};
