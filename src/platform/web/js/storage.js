// The files the game writes (HISCORE.DAT, Savegame.dat) kept in IndexedDB
// across reloads. The game writes a file whole into a new file and renames
// it over the old one; at that rename the whole new content goes into the
// store in one transaction, which either completes or leaves the earlier
// content: a tab closed during a save never loses the earlier file.
Module.talvoro.storage = (function () {
  const self = { pending: 0 };
  let folder = null;
  let database = null;

  function open() {
    if (database) return database;
    database = new Promise((resolve, reject) => {
      const request = indexedDB.open('talvoro', 1);
      request.onupgradeneeded = () => request.result.createObjectStore('files');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    return database;
  }

  function put(name, bytes) {
    self.pending++;
    return open().then(db => new Promise((resolve, reject) => {
      const transaction = db.transaction('files', 'readwrite');
      transaction.objectStore('files').put(bytes, name);
      transaction.oncomplete = resolve;
      transaction.onabort = transaction.onerror = () => reject(transaction.error);
    })).catch(error => console.warn('talvoro: cannot keep ' + name + ': ' + error))
      .finally(() => self.pending--);
  }

  // Puts the kept files into the game's folder before the game reads them.
  self.restore = async function (path) {
    folder = path;
    try {
      const db = await open();
      const entries = await new Promise((resolve, reject) => {
        const found = [];
        const request = db.transaction('files').objectStore('files').openCursor();
        request.onsuccess = () => {
          const cursor = request.result;
          if (!cursor) return resolve(found);
          found.push({ name: cursor.key, bytes: cursor.value });
          cursor.continue();
        };
        request.onerror = () => reject(request.error);
      });
      for (const entry of entries) {
        const path = folder + '/' + entry.name;
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));   // a set's own folder (sets/...)
        FS.writeFile(path, entry.bytes);
      }
    } catch (error) {
      console.warn('talvoro: no kept files (' + error + ')');
    }
  };

  // Whether every write has reached the store (for the tests).
  self.settled = () => self.pending === 0;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    const rename = FS.rename;
    FS.rename = function (from, to) {
      rename.call(FS, from, to);
      const path = to.startsWith('/') ? to : FS.cwd() + '/' + to;   // the game names its files relatively
      // Files of the folder and of its subfolders (the sets' own), named relative to it.
      if (folder !== null && path.startsWith(folder + '/')) put(path.slice(folder.length + 1), FS.readFile(path));
    };
  });
  return self;
})();
