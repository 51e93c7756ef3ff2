// The game's data folder in the browser: files live in memory (emscripten's file system) and are
// copied to IndexedDB after every change the game makes durable, so that a reload finds them. The
// game asks for each copy (Module.loftwingStorage.sync) and logs the end of it ("data synced").
// Where IndexedDB cannot be opened, or refuses a copy (its quota reached), the game is told once,
// the player too, and it plays on in memory.
'use strict';

const LoftwingStorage = {
  folder: '/data',
  persistent: false,
  syncing: false,
  again: false,
  waiters: [],
  module: null,

  // Before main: the folder mounted on IndexedDB and filled with what an earlier visit kept.
  mount(module) {
    this.module = module;
    module.loftwingStorage = this;
    const FS = module.FS;
    FS.mkdir(this.folder);
    module.addRunDependency('loftwing-data');
    const done = () => module.removeRunDependency('loftwing-data');
    this.probe((problem) => {
      if (problem) {
        this.unavailable(problem);
        done();
        return;
      }
      FS.mount(FS.filesystems.IDBFS, {}, this.folder);
      FS.syncfs(true, (error) => {
        if (error) {
          this.unavailable(`IndexedDB could not be read: ${describe(error)}`);
        } else {
          this.persistent = true;
        }
        done();
      });
    });
  },

  // Opens a database of its own: emscripten's IndexedDB code does not report every failure.
  probe(callback) {
    let answered = false;
    const answer = (problem) => {
      if (!answered) {
        answered = true;
        callback(problem);
      }
    };
    setTimeout(() => answer('IndexedDB did not answer'), 5000);
    try {
      const request = window.indexedDB.open('loftwing-probe');
      request.onsuccess = () => {
        request.result.close();
        answer(null);
      };
      request.onerror = (event) => {
        event.preventDefault();
        answer(`IndexedDB refused: ${describe(request.error)}`);
      };
      request.onblocked = () => answer('IndexedDB is blocked');
    } catch (error) {
      answer(`IndexedDB is not available: ${describe(error)}`);
    }
  },

  // One copy at a time; changes made during a copy are carried by the next one.
  sync() {
    if (!this.persistent) return;
    if (this.syncing) {
      this.again = true;
      return;
    }
    this.syncing = true;
    this.module.FS.syncfs(false, (error) => {
      this.syncing = false;
      if (error) {
        this.unavailable(`IndexedDB refused to store the data: ${describe(error)}`);
      } else {
        this.module._loftwing_data_synced();
      }
      if (this.again && this.persistent) {
        this.again = false;
        this.sync();
      } else {
        this.again = false;
        this.waiters.splice(0).forEach((waiter) => waiter());
      }
    });
  },

  // Runs `callback` once no copy is running or waiting.
  whenSynced(callback) {
    if (this.syncing) {
      this.waiters.push(callback);
    } else {
      callback();
    }
  },

  unavailable(reason) {
    if (this.failed) return;
    this.failed = true;
    this.persistent = false;
    const tell = () => this.module.ccall('loftwing_storage_unavailable', null, ['string'], [reason]);
    // Before the runtime starts the game's log is not there yet.
    if (this.module.calledRun) {
      tell();
    } else {
      this.module.postRun.unshift(tell);
    }
    LoftwingPage.showNotice('This browser is not letting the game store anything: '
      + 'your progress will not be kept after you leave the page.', 12);
  },
};

function describe(error) {
  if (!error) return 'unknown error';
  return error.name ? `${error.name}${error.message ? `: ${error.message}` : ''}` : String(error);
}
