// Starts the game: its run options from the page's address, the download of the game and its
// assets behind the loading bar, then the game itself on the canvas.
//
// The address takes the command line's run options as query parameters, so that a browser run can
// be set up and replayed like a desktop one:
//   index.html?consent=accept&ads=nofill&seed=3&fixed-dt=1&input-script=level1.txt
// where input-script names a file served beside the page.
'use strict';

(() => {
  // Options that take no value on the command line; "0" or "false" leaves them off.
  const FLAGS = new Set(['fixed-dt', 'headless']);
  const INPUT_FOLDER = '/input';

  function runOptions(query) {
    const options = { args: [], inputScript: null };
    for (const [key, value] of new URLSearchParams(query)) {
      if (key === 'data-dir') {
        console.warn('data-dir is the page\'s own (the folder kept in IndexedDB): ignored');
      } else if (key === 'input-script') {
        options.inputScript = value;
        options.args.push('--input-script', `${INPUT_FOLDER}/${value.split('/').pop()}`);
      } else if (FLAGS.has(key)) {
        if (value !== '0' && value !== 'false') options.args.push(`--${key}`);
      } else {
        options.args.push(`--${key}`, value);
      }
    }
    return options;
  }

  // The game's log lines start with their level ("info: ...", "warning: ...").
  function printByLevel(text) {
    if (text.startsWith('info: ')) {
      console.log(text);
    } else if (text.startsWith('warning: ')) {
      console.warn(text);
    } else {
      console.error(text);
    }
  }

  // Fetches every file at once, reporting the bytes received against the sizes announced.
  async function downloadAll(urls, onProgress) {
    const loaded = urls.map(() => 0);
    const totals = urls.map(() => 0);
    const report = () => {
      const total = totals.reduce((sum, size) => sum + size, 0);
      if (total > 0) onProgress(loaded.reduce((sum, size) => sum + size, 0) / total);
    };
    return Promise.all(urls.map(async (url, index) => {
      const response = await fetch(url);
      if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
      totals[index] = Number(response.headers.get('Content-Length')) || 0;
      const reader = response.body.getReader();
      const chunks = [];
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        chunks.push(value);
        loaded[index] += value.length;
        totals[index] = Math.max(totals[index], loaded[index]);
        report();
      }
      const bytes = new Uint8Array(loaded[index]);
      let offset = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, offset);
        offset += chunk.length;
      }
      return bytes;
    }));
  }

  async function start() {
    if (!LoftwingPage.hasWebGl2()) {
      LoftwingPage.showProblem('This browser cannot show the game',
        'Loftwing draws with WebGL 2, which this browser does not offer or has turned off. '
        + 'Try an up-to-date Chrome, Firefox, Edge or Safari, with hardware acceleration on.');
      console.error('error: WebGL 2 is not available');
      return;
    }
    await LoftwingOffline.startLatest();
    const options = runOptions(window.location.search);
    // The local advert network stands for one on the internet: without a network it has no fill.
    if (!navigator.onLine && !options.args.includes('--ads')) {
      console.log('page: offline: adverts report no fill');
      options.args.push('--ads', 'nofill');
    }
    const files = ['loftwing.wasm', 'loftwing.data'];
    if (options.inputScript) files.push(options.inputScript);
    let downloads;
    try {
      downloads = await downloadAll(files, (fraction) => LoftwingPage.setProgress(fraction));
    } catch (error) {
      LoftwingPage.showProblem('The game could not be downloaded', String(error));
      return;
    }
    const [wasm, data, inputScript] = downloads;
    let lastError = '';
    let running = false;
    const Module = {
      canvas: document.getElementById('canvas'),
      arguments: ['--data-dir', LoftwingStorage.folder, ...options.args],
      wasmBinary: wasm,
      getPreloadedPackage: (name) => (name.endsWith('loftwing.data') ? data.buffer : null),
      print: (text) => console.log(text),
      printErr: (text) => {
        // The command line's hint to run --help follows its refusal: the refusal is what a player
        // should read.
        if (!text.startsWith('info: ') && !text.startsWith('Run with --help')) lastError = text;
        printByLevel(text);
      },
      preRun: [() => {
        LoftwingStorage.mount(Module);
        if (inputScript) {
          Module.FS.mkdir(INPUT_FOLDER);
          Module.FS.writeFile(options.args[options.args.indexOf('--input-script') + 1], inputScript);
        }
      }],
      postRun: [() => {
        if (!running) {
          LoftwingPage.showProblem('The game could not start', lastError || 'See the browser console.');
        }
      }],
      onAbort: (what) => LoftwingPage.showProblem('The game stopped', String(what)),
      // Called by the game.
      loftwingLoopStarted: () => {
        running = true;
        LoftwingPage.followLifecycle(Module, LoftwingStorage);
      },
      loftwingLoopEnded: () => console.log('page: the game has quit'),
      loftwingFrameDone: (milliseconds) => {
        window.loftwingTimes.frames += 1;
        if (window.loftwingTimes.frameCosts) window.loftwingTimes.frameCosts.push(milliseconds);
        if (window.loftwingTimes.frameEnds) window.loftwingTimes.frameEnds.push(performance.now());
      },
      loftwingFirstFrame: () => {
        window.loftwingTimes.firstFrame = performance.now();
        console.log(`page: first frame ${Math.round(window.loftwingTimes.firstFrame)} ms after navigation`);
        LoftwingPage.hideLoading();
        LoftwingOffline.register();
      },
    };
    window.Module = Module;
    const script = document.createElement('script');
    script.src = 'loftwing.js';
    script.onerror = () => LoftwingPage.showProblem('The game could not be downloaded', 'loftwing.js');
    document.body.appendChild(script);
  }

  // Figures for tests and the benchmark: frames run, and each frame's cost and end time while
  // frameCosts and frameEnds are arrays.
  window.loftwingTimes = { frames: 0, frameCosts: null, frameEnds: null };
  start();
})();
