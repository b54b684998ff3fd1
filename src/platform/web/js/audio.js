// The speaker: one square-wave oscillator (band-limited by the browser)
// behind a gain that switches it on and off, both set at the exact times
// the game's sound clock stamped. The context starts at the first key or
// tap, as browsers require.
Module.talvoro.audio = (function () {
  const Volume = 0.2;
  const Lead = 0.03;   // seconds: every change a little after its stamp, all alike
  const self = { runs: 0, muted: false };   // runs: how often the context started, for the sound clock
  let context = null, oscillator = null, gate = null, master = null;
  let held = false;   // the game waits for its player: see hold()

  function start() {
    if (held) return;   // the press that ends a pause resumes through hold()
    if (context) {
      if (context.state !== 'running' && context.state !== 'closed') context.resume();   // closed: the program ended
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    context = new Context({ latencyHint: 'interactive' });
    oscillator = context.createOscillator();
    oscillator.type = 'square';
    gate = context.createGain();
    gate.gain.value = 0;
    master = context.createGain();
    master.gain.value = self.muted ? 0 : Volume;
    oscillator.connect(gate).connect(master).connect(context.destination);
    oscillator.start();
    let running = false;
    const counted = () => {
      if (context.state === 'running' && !running) self.runs++;
      running = context.state === 'running';
    };
    context.onstatechange = counted;
    counted();
    context.resume();
  }
  for (const type of ['keydown', 'pointerdown', 'touchstart'])
    window.addEventListener(type, start, { capture: true });

  self.open = function (mute) { if (mute) self.setMuted(true); };
  self.close = function () { if (context) context.close(); };

  // While the game waits for its player the context's time line stands;
  // scheduled changes go on from where it stood.
  self.hold = function (hold) {
    held = hold;
    if (!context || context.state === 'closed') return;
    (hold ? context.suspend() : context.resume()).catch(() => {});   // a context the browser refuses stays as it is
  };

  self.rendered = function (rate) {
    return context && context.state === 'running' ? context.currentTime * rate : -1;
  };

  self.tone = function (seconds, hz) {
    if (!context || context.state !== 'running') return;
    const at = Math.max(seconds + Lead, context.currentTime);
    if (hz > 0) {
      oscillator.frequency.setValueAtTime(hz, at);
      gate.gain.setValueAtTime(1, at);
    } else {
      gate.gain.setValueAtTime(0, at);
    }
    const hooks = Module.talvoro.testHooks;
    if (hooks) {
      hooks.tones++;
      hooks.toneLog.push({ at: seconds, hz: hz });
      if (hooks.toneLog.length > 1000) hooks.toneLog.shift();
    }
  };

  self.setMuted = function (muted) {
    self.muted = muted;
    if (master) master.gain.value = muted ? 0 : Volume;
    const button = document.getElementById('mute');
    button.dataset.text = muted ? 'soundOff' : 'soundOn';   // kept when the language changes
    button.textContent = Module.talvoro.text(button.dataset.text);
    button.setAttribute('aria-pressed', String(muted));
  };
  document.getElementById('mute').addEventListener('click', () => self.setMuted(!self.muted));
  return self;
})();
