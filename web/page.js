// The page around the game's canvas: the loading bar, the messages it may have to show, the
// browser's own gestures kept off the game, and the page's life (hidden, shown, a lost context)
// passed on to the game.
'use strict';

const LoftwingPage = {
  setProgress(fraction) {
    const clamped = Math.max(0, Math.min(1, fraction));
    document.querySelector('#bar div').style.width = `${(clamped * 100).toFixed(1)}%`;
  },

  hideLoading() {
    document.getElementById('loading').style.display = 'none';
  },

  // Covers the page: the game cannot run.
  showProblem(title, text) {
    const problem = document.getElementById('problem');
    problem.querySelector('h2').textContent = title;
    problem.querySelector('p').textContent = text;
    problem.style.display = 'flex';
    this.hideLoading();
  },

  // A line over the game for a few seconds; the game plays on.
  showNotice(text, seconds = 8) {
    const notice = document.getElementById('notice');
    notice.textContent = text;
    notice.style.display = 'block';
    clearTimeout(this.noticeTimer);
    this.noticeTimer = setTimeout(() => { notice.style.display = 'none'; }, seconds * 1000);
  },

  hasWebGl2() {
    try {
      return document.createElement('canvas').getContext('webgl2') !== null;
    } catch (error) {
      return false;
    }
  },

  // The portrait column in whole device pixels: one of 319.5 CSS pixels, or one offset by a
  // fraction of a pixel, has every frame resampled on its way to the screen.
  fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const windowWidth = Math.floor(window.innerWidth * ratio);
    const height = Math.floor(window.innerHeight * ratio);
    const width = Math.min(windowWidth, Math.floor((height * 9) / 16));
    for (const id of ['scene', 'canvas']) {
      Object.assign(document.getElementById(id).style, {
        transform: 'none',
        left: `${Math.floor((windowWidth - width) / 2) / ratio}px`,
        width: `${width / ratio}px`,
        height: `${height / ratio}px`,
      });
    }
  },

  // Sized before the game reads the canvas, and again before it hears of a resize: this listener is
  // added ahead of the game's.
  keepCanvasFitted() {
    this.fitCanvas();
    window.addEventListener('resize', () => this.fitCanvas());
  },

  // No scrolling, pinch-zoom, selection or context menu over the game: touches are its input.
  keepBrowserGesturesOff() {
    const stop = (event) => event.preventDefault();
    document.addEventListener('touchmove', stop, { passive: false });
    document.addEventListener('gesturestart', stop);
    document.addEventListener('contextmenu', stop);
    document.addEventListener('selectstart', stop);
    document.addEventListener('dblclick', stop);
  },

  // A hidden page gets no more frames: the game's pause (and its save) must run in the event.
  // A lost WebGL context takes every texture and buffer with it: the game saves, and once the save
  // is in storage the page reloads with a fresh context and the progress kept.
  followLifecycle(module, storage) {
    const setHidden = (hidden) => module._loftwing_page_hidden(hidden ? 1 : 0);
    document.addEventListener('visibilitychange', () => setHidden(document.visibilityState === 'hidden'));
    window.addEventListener('pagehide', () => setHidden(true));
    window.addEventListener('pageshow', (event) => {
      if (event.persisted) setHidden(document.visibilityState === 'hidden');
    });
    const reloadOnLoss = (event) => {
      event.preventDefault();
      console.warn('WebGL context lost: saving, then reloading the page');
      module.pauseMainLoop();
      setHidden(true);
      storage.whenSynced(() => window.location.reload());
    };
    module.canvas.addEventListener('webglcontextlost', reloadOnLoss);
    document.getElementById('scene').addEventListener('webglcontextlost', reloadOnLoss);
  },
};

LoftwingPage.keepBrowserGesturesOff();
LoftwingPage.keepCanvasFitted();
