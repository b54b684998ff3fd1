// Play without the network: once the game has started (so one start never
// mixes two versions), the service worker (sw.js, written by the build) is
// registered and keeps the page's files. While the game runs the screen
// stays on, where the browser has a wake lock.
(function () {
  const self = Module.talvoro;
  let lock = null;

  async function keepAwake() {
    if (!navigator.wakeLock || document.visibilityState !== 'visible' || !self.startedAt || lock) return;
    try {
      lock = await navigator.wakeLock.request('screen');
      lock.addEventListener('release', () => { lock = null; });
    } catch (e) { /* refused (battery saver, say): the screen may dim */ }
  }
  // The browser lets go of the lock while the page is hidden.
  document.addEventListener('visibilitychange', keepAwake);

  // The worker keeps the data package of a language (js/data.js) once
  // asked: the one of this start, and the other one as soon as the player
  // switches to it, so that the next start in it needs no network. Whether
  // it could be kept: true or false.
  const offline = 'serviceWorker' in navigator && location.protocol !== 'file:';
  self.keepData = function (file) {
    if (!offline) return Promise.resolve(false);
    return navigator.serviceWorker.ready.then(registration => new Promise(resolve => {
      const channel = new MessageChannel();
      channel.port1.onmessage = event => resolve(!!event.data.kept);
      registration.active.postMessage({ keep: file }, [channel.port2]);
    }));
  };
  const setLanguage = self.setLanguage;
  self.setLanguage = function (code) {
    setLanguage(code);
    if (code === self.gameLanguage || !self.startedAt) return;
    const note = document.getElementById('reload-note');
    note.dataset.text = 'languageNext';
    self.keepData(code + '.data').then(kept => {
      if (kept || self.language !== code) return;
      note.dataset.text = 'languageNeedsNetwork';
      note.textContent = self.text(note.dataset.text);
    });
  };

  const started = self.started, ended = self.ended;
  self.started = function () {
    started();
    keepAwake();
    if (!offline) return;
    navigator.serviceWorker.register('sw.js').catch(error => console.warn('no offline play:', error.message));
    self.keepData(self.dataFile);
  };
  self.ended = function (code) {
    ended(code);
    if (lock) lock.release().catch(() => {});
  };
})();
