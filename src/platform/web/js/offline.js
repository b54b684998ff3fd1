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

  const started = self.started, ended = self.ended;
  self.started = function () {
    started();
    keepAwake();
    if ('serviceWorker' in navigator && location.protocol !== 'file:')
      navigator.serviceWorker.register('sw.js').catch(error => console.warn('no offline play:', error.message));
  };
  self.ended = function (code) {
    ended(code);
    if (lock) lock.release().catch(() => {});
  };
})();
