// The page around the game: the canvas in its 4:3 letterboxed place, the
// buttons, and the status line. The other scripts add to Module.talvoro.
var Module = typeof Module != 'undefined' ? Module : {};
Module.talvoro = (function () {
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const context = canvas.getContext('2d', { alpha: false });
  const MaxPixels = 2560 * 1920;
  const self = { canvas: canvas };
  // What the browser tests read (HACKING, "The page's test hooks"): only
  // with ?test in the address or the tests' flag, so the page a player
  // opens keeps no counts.
  if (window.talvoroTestHooks || new URLSearchParams(location.search).has('test')) {
    self.testHooks = { presents: 0, firstPresent: 0, lastPresent: 0, tones: 0, toneLog: [] };
    // The tests' flag may give the game more arguments (a trace to compare).
    const more = window.talvoroTestHooks && window.talvoroTestHooks.arguments;
    if (Array.isArray(more)) Module.arguments = (Module.arguments || []).concat(more.map(String));
  }

  // The largest 4:3 area in the stage, in device pixels, so the game's own
  // scaler (crisp at whole multiples) decides every pixel.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const w = stage.clientWidth, h = stage.clientHeight;
    let cw = w, ch = Math.floor(w * 3 / 4);
    if (ch > h) { ch = h; cw = Math.floor(h * 4 / 3); }
    canvas.style.width = cw + 'px';
    canvas.style.height = ch + 'px';
    let pw = Math.max(1, Math.round(cw * ratio)), ph = Math.max(1, Math.round(ch * ratio));
    // The pixels pass through the game's memory, which can grow but never
    // shrink: beyond MaxPixels the browser enlarges the canvas instead.
    const over = Math.sqrt(pw * ph / MaxPixels);
    if (over > 1) { pw = Math.floor(pw / over); ph = Math.floor(ph / over); }
    if (canvas.width !== pw || canvas.height !== ph) {
      canvas.width = pw;
      canvas.height = ph;
      self.canvasCleared = true;   // drawn whole next, even at a size it had before
      if (self.wake) self.wake();
    }
  }
  new ResizeObserver(fit).observe(stage);
  window.addEventListener('resize', fit);
  fit();

  self.canvasWidth = () => canvas.width;
  self.takeCanvasCleared = function () {
    const cleared = self.canvasCleared;
    self.canvasCleared = false;
    return cleared;
  };
  self.canvasHeight = () => canvas.height;
  // The game's pixels, of which rows [top, top + rows) changed.
  self.putPixels = function (pointer, width, height, top, rows) {
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4);
    if (rows > 0) context.putImageData(new ImageData(bytes, width, height), 0, 0, 0, top, width, rows);
    const hooks = self.testHooks;
    if (hooks) {
      hooks.presents++;
      hooks.lastPresent = performance.now();
      if (!hooks.firstPresent) hooks.firstPresent = hooks.lastPresent;   // after navigation start
    }
  };

  self.toggleFullscreen = function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  };
  document.getElementById('fullscreen').addEventListener('click', self.toggleFullscreen);
  // A clicked button gives the focus back, so that space and Enter go to
  // the game and do not press the button again.
  document.getElementById('controls').addEventListener('click', event => {
    if (event.target.blur) event.target.blur();
  });

  self.status = function (text) {
    document.getElementById('status').textContent = text;
  };
  self.started = function () {
    document.body.classList.add('running');
    self.startedAt = performance.now();
    self.awayChanged();   // opened in a tab behind: the game waits from its start
  };

  // The program ended (Esc on the title, or a run-time error): say so, with
  // the game's own error lines, which it prints after it has ended, and
  // let the next key or tap start it again.
  let lastError = '', firstError = '';
  Module.printErr = text => {
    console.warn(text);
    lastError = lastError ? lastError + ' ' + text : text;
    firstError = firstError || text;
  };
  // Stopped before the game started (a wrong command line): the loading box
  // tells it, in the page's words where the page asked for a set.
  function refused(code) {
    if (self.refusedSet(code)) return;
    const why = firstError.replace(/^talvoro: /, '') || self.text('errorCode', { code: code });
    const again = document.createElement('button');
    again.textContent = self.text('reload');
    again.addEventListener('click', () => location.reload());
    self.notStarted(self.text('notStarted', { why: why }), [again]);
  }
  self.ended = function (code) {
    if (!document.body.classList.contains('running')) {
      setTimeout(() => refused(code), 0);   // after the program's error lines
      return;
    }
    self.startedAt = 0;
    document.body.classList.add('ended');
    setTimeout(() => {
      if (code === 0) self.say('ended');
      else self.say('stopped', { why: lastError || { key: 'errorCode', values: { code: code } } });
      if (code !== 0) self.offerSetAside(lastError);
    }, 0);
    // The page's own buttons (the offer among them) keep their work.
    const again = event => {
      if (!event.target.closest || !event.target.closest('#controls button, #records, #records-bar')) location.reload();
    };
    setTimeout(() => {
      for (const type of ['keydown', 'pointerdown']) window.addEventListener(type, again);
    }, 500);
  };
  return self;
})();
