// The page's storage: the game's folder /data lives in memory and is mirrored into
// IndexedDB. mount() loads the mirror before the game starts; the game asks for a save
// after each write (Module.thRequestSave), and the page saves when it is hidden or closed.
// A save that is asked for while one runs is done once more after it. whenSaved() resolves
// once everything asked for so far has reached IndexedDB.
'use strict';
const thStorage = (() => {
  let module = null;
  let running = false;
  let again = false;
  let waiters = [];
  let lastError = null;

  function finished(err) {
    running = false;
    if (err) {
      lastError = err;
      console.error('storage: cannot save to IndexedDB: ' + err);
    }
    if (again) {
      again = false;
      save();
      return;
    }
    const done = waiters;
    waiters = [];
    done.forEach(resolve => resolve(!err));
  }

  function save() {
    if (!module) return;
    if (running) {
      again = true;
      return;
    }
    running = true;
    module.FS.syncfs(false, finished);
  }

  function whenSaved() {
    if (!running && !again) return Promise.resolve(lastError === null);
    return new Promise(resolve => waiters.push(resolve));
  }

  function mount(m) {
    const FS = m.FS;
    FS.mkdir('/data');
    FS.mount(FS.filesystems.IDBFS, {}, '/data');
    m.addRunDependency('th-storage');
    FS.syncfs(true, err => {
      if (err) console.error('storage: cannot read IndexedDB (' + err + '); the game starts with what memory holds');
      module = m;
      m.thRequestSave = save;
      m.removeRunDependency('th-storage');
    });
  }

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') save();
  });
  window.addEventListener('pagehide', save);

  return { mount, save, whenSaved };
})();
