// Game controllers through the Gamepad API, mapped as in the window
// (platform/pad_keys.h: the game turns a button into keys). Looked at
// only while a controller is connected, so an idle page stays idle.
(function () {
  const self = Module.talvoro;
  // The standard layout's buttons, by the game's names (see PadButton).
  const Buttons = { 12: 0, 13: 1, 14: 2, 15: 3, 0: 4, 1: 5, 2: 6, 9: 7, 4: 8, 5: 9 };
  const Directions = [0, 1, 2, 3];   // up, down, left, right
  const RepeatDelay = 400, RepeatInterval = 100;
  let timer = 0;
  let pressed = new Set();
  let held = -1, nextRepeat = 0;

  function pads() { return navigator.getGamepads ? [...navigator.getGamepads()].filter(Boolean) : []; }

  function press(button) {
    if (typeof Module._web_pad != 'function' || !self.startedAt || self.pressTakenByPause()) return;
    Module._web_pad(button);
    if (self.wake) self.wake();
  }

  // The left stick past half way counts as its direction.
  function stick(pad) {
    const x = pad.axes[0] || 0, y = pad.axes[1] || 0;
    if (Math.max(Math.abs(x), Math.abs(y)) < 0.5) return -1;
    return Math.abs(x) >= Math.abs(y) ? (x < 0 ? 2 : 3) : (y < 0 ? 0 : 1);
  }

  function look() {
    const now = performance.now();
    const down = new Set();
    let direction = -1;
    for (const pad of pads()) {
      pad.buttons.forEach((b, i) => { if (b.pressed && i in Buttons) down.add(Buttons[i]); });
      const s = stick(pad);
      if (s >= 0) down.add(s);
    }
    for (const button of down) {
      if (Directions.includes(button)) { if (direction < 0) direction = button; continue; }
      if (!pressed.has(button)) press(button);
    }
    pressed = down;
    if (direction !== held) {
      held = direction;
      if (held >= 0) { press(held); nextRepeat = now + RepeatDelay; }
    } else if (held >= 0 && now >= nextRepeat) {
      press(held);
      nextRepeat = now + RepeatInterval;
    }
    if (!pads().length) stop();
  }

  function start() {
    if (timer) return;
    timer = setInterval(look, 16);
    self.say('padConnected');
  }
  function stop() {
    clearInterval(timer);
    timer = 0;
    pressed = new Set();
    held = -1;
  }
  window.addEventListener('gamepadconnected', start);
  window.addEventListener('gamepaddisconnected', () => {
    self.controllerUnplugged();
    if (!pads().length) stop();
  });
  if (pads().length) start();
})();
