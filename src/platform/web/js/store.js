// The browser's store of the game's kept files: IndexedDB, one object
// store of byte arrays under the files' names. What the browser refuses
// (quota, private mode, blocked storage, an aborted transaction) is told on
// the status line, naming the file and the browser's reason, and the game
// goes on. Opening gives up after a few seconds; the connection gives way
// when another tab upgrades the store.
Module.talvoro.store = (function () {
  const self = { pending: 0 };
  const Patience = 4000;   // ms an answer of the store may take
  const Files = 'files';
  let connection = null;
  let opening = null;
  let gone = '';           // why this tab may no longer use the store
  let writes = Promise.resolve();
  let persistAsked = false;

  function tell(key, values) { Module.talvoro.say(key, values); }
  self.reason = error => error && error.name ? error.name + (error.message ? ': ' + error.message : '') : String(error);

  function within(promise) {
    return Promise.race([promise, new Promise((resolve, reject) => setTimeout(
      () => reject(new Error(Module.talvoro.text('noAnswer', { s: Patience / 1000 }))), Patience))]);
  }

  // The connection; a late success still serves the writes after it.
  function open() {
    if (connection) return Promise.resolve(connection);
    if (gone) return Promise.reject(new Error(gone));
    if (!opening) {
      opening = new Promise((resolve, reject) => {
        const request = indexedDB.open('talvoro', 1);
        request.onupgradeneeded = () => request.result.createObjectStore(Files);
        request.onsuccess = () => {
          connection = request.result;
          connection.onversionchange = () => {
            connection.close();
            connection = null;
            gone = Module.talvoro.text('storeUpgraded');
            Module.talvoro.say('storeUpgraded');
          };
          resolve(connection);
        };
        request.onerror = () => reject(request.error);
      });
      opening.catch(() => { opening = null; });
    }
    return within(opening);
  }

  self.ready = () => connection !== null;

  // Every entry as { key, value }.
  self.readAll = function () {
    return within(open().then(db => new Promise((resolve, reject) => {
      const found = [];
      const request = db.transaction(Files).objectStore(Files).openCursor();
      request.onsuccess = () => {
        const cursor = request.result;
        if (!cursor) return resolve(found);
        found.push({ key: cursor.key, value: cursor.value });
        cursor.continue();
      };
      request.onerror = () => reject(request.error);
    })));
  };

  // `commitNow` sends the transaction at once (the page may be closing);
  // then `work` may add no request later.
  function transact(db, work, commitNow) {
    return new Promise((resolve, reject) => {
      const transaction = db.transaction(Files, 'readwrite');
      const result = work(transaction.objectStore(Files));
      transaction.oncomplete = () => resolve(result);
      transaction.onabort = () => reject(transaction.error || new DOMException('', 'AbortError'));
      if (commitNow && transaction.commit) transaction.commit();
    });
  }

  // Keeps `bytes` under `name`; resolves whether it was kept. With the
  // connection open the transaction starts at once, in the caller's task.
  self.put = function (name, bytes) {
    self.pending++;
    const work = store => { store.put(bytes, name); };
    let started;
    try {
      started = connection ? transact(connection, work, true) : open().then(db => transact(db, work, true));
    } catch (error) {
      started = Promise.reject(error);
    }
    const done = within(started).then(() => {
      if (!persistAsked && navigator.storage && navigator.storage.persist) {
        persistAsked = true;   // after the first kept file: the player has something to keep
        navigator.storage.persist().catch(() => {});
      }
      return true;
    }, error => {
      tell('notKept', { file: name, why: self.reason(error) });
      return false;
    }).finally(() => self.pending--);
    writes = writes.then(() => done);
    return done;
  };

  // Moves the entry `from` to the key `to`, which the game never reads.
  self.move = function (from, to) {
    return within(open().then(db => transact(db, store => {
      const request = store.get(from);
      request.onsuccess = () => {
        store.put(request.result, to);
        store.delete(from);
      };
    })));
  };

  // Settles when every write begun so far has.
  self.idle = () => writes;
  return self;
})();
