// The files the game keeps, mirrored between the game's folder and the
// browser's store (store.js), which every tab of the page shares. The game
// writes a file whole into a new file and renames it over the old one; at
// that rename the new content goes into the store in one transaction,
// which either completes or leaves the earlier content. Only the game's own
// kept files come back from the store, only byte arrays, each on its own:
// an entry that is no file is set aside and told, a foreign one left alone.
Module.talvoro.storage = (function () {
  const self = {};
  const store = Module.talvoro.store;
  // The kept files by their names in the game's folder; another kind of
  // kept file adds its pattern here.
  const Kept = [/^HISCORE\.DAT$/, /^Savegame\.dat$/, /^sets\/[\w-]+\/[\w.-]+$/, /^sets\/recent\.txt$/,   // recent.txt: the puzzle sets played last
    /^statistics(\.damaged)?\.txt$/];   // the statistics of the puzzle sets, and a damaged one set aside
  // The game sets a damaged statistics file aside by renaming it to this
  // (game/stats/stats_file.h), says so on stderr and goes on with fresh
  // statistics: the page says it on its status line.
  const StatsAside = 'statistics.damaged.txt';
  const LockName = 'talvoro-files';
  const channel = window.BroadcastChannel ? new BroadcastChannel('talvoro-files') : null;
  const unkept = new Set();   // written here but not (yet) in the store: this copy is the newer
  let folder = null;
  let release = null;
  // A game watched from the world table is someone else's: it finds none
  // of this browser's files and keeps none (no table, saved game or
  // statistics of the viewer change).
  self.keepNothing = false;

  self.isKept = name => typeof name === 'string' && Kept.some(pattern => pattern.test(name));

  function bytesOf(value) {
    if (value instanceof Uint8Array) return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    return null;
  }

  function place(name, bytes) {
    const path = folder + '/' + name;
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes);
  }

  // Kept under a key of its own that the game never reads; resolves the key.
  self.setAside = function (name) {
    const key = 'aside/' + new Date().toISOString() + '/' + name;
    return store.move(name, key).then(() => key);
  };

  // The store's kept files into the folder, each on its own.
  function take(entries, atStart) {
    for (const entry of entries) {
      if (!self.isKept(entry.key) || unkept.has(entry.key)) continue;
      const bytes = bytesOf(entry.value);
      try {
        if (bytes) place(entry.key, bytes);
        else if (atStart) self.setAside(entry.key).then(key =>
          Module.talvoro.say('unreadableSetAside', { file: entry.key, key: key }));
      } catch (error) {
        console.warn('talvoro: ' + entry.key + ': ' + error);
      }
    }
  }

  // Puts the kept files into the game's folder before the game reads them.
  self.restore = async function (path) {
    folder = path;
    if (self.keepNothing) return;
    try {
      take(await store.readAll(), true);
    } catch (error) {
      Module.talvoro.say('storeUnavailable', { why: store.reason(error) });
    }
  };

  // The lock every tab takes around a read, change and write of a kept
  // file (WriteNewHighScore, a save, a load): waits at most `patience` ms,
  // then brings the folder up to date with the store. Resolves whether the
  // lock is held.
  self.lock = async function (patience) {
    let held = false;
    if (navigator.locks && navigator.locks.request) {
      held = await new Promise(resolve => {
        const giveUp = new AbortController();
        const timer = setTimeout(() => giveUp.abort(), patience);
        navigator.locks.request(LockName, { signal: giveUp.signal }, () => {
          clearTimeout(timer);
          resolve(true);
          return new Promise(done => { release = done; });
        }).catch(() => resolve(false));
      });
    }
    if (store.ready() && !self.keepNothing) {
      try { take(await store.readAll(), false); } catch (error) { /* the copy stays; a write tells */ }
    }
    return held;
  };
  // The lock goes once what was written under it is in the store.
  self.unlock = function () {
    const done = release;
    release = null;
    if (done) done(store.idle());
  };

  function keep(name, bytes) {
    if (self.keepNothing) return;
    unkept.add(name);
    store.put(name, bytes).then(kept => {
      if (!kept) return;
      unkept.delete(name);
      if (channel) channel.postMessage({ name: name, bytes: bytes });
    });
  }

  // Another tab kept a file: this tab's copy follows, unless it is newer.
  if (channel) channel.onmessage = event => {
    const bytes = event.data && bytesOf(event.data.bytes);
    if (folder !== null && !self.keepNothing && bytes && self.isKept(event.data.name) && !unkept.has(event.data.name))
      place(event.data.name, bytes);
  };

  // The name typed so far is kept as soon as the page is hidden: at
  // pagehide a write may never commit.
  function leaving() {
    if (Module.talvoro.startedAt && typeof Module._web_leaving === 'function') Module._web_leaving();
  }
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') leaving(); });
  window.addEventListener('pagehide', leaving);

  // The kept files in the folder now, by their names in it.
  self.keptFiles = function () {
    const names = [];
    const walk = (dir, prefix, depth) => {
      for (const entry of FS.readdir(dir)) {
        if (entry === '.' || entry === '..') continue;
        const name = prefix + entry, path = dir + '/' + entry;
        if (FS.isDir(FS.stat(path).mode)) { if (depth < 3) walk(path, name + '/', depth + 1); }
        else if (self.isKept(name)) names.push(name);
      }
    };
    if (folder !== null) walk(folder, '', 0);
    return names;
  };

  // Whether every write has reached the store (for the tests).
  self.settled = () => store.pending === 0;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    const rename = FS.rename;
    FS.rename = function (from, to) {
      rename.call(FS, from, to);
      const path = PATH.normalize(to.startsWith('/') ? to : FS.cwd() + '/' + to);   // the game names its files relatively
      if (folder === null || !path.startsWith(folder + '/')) return;
      const name = path.slice(folder.length + 1);
      if (self.isKept(name)) keep(name, FS.readFile(path));
      if (name === StatsAside) Module.talvoro.say('statsSetAside', { aside: StatsAside });
    };
  });
  return self;
})();
