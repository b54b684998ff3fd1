// Game controllers through the Gamepad API, mapped as in the window
// (platform/input/pad_keys.h: the game turns a button into keys, and
// repeats a held direction). The page says only when a button goes down
// and up. Looked at only while a controller is connected, so an idle page
// stays idle.
(function () {
  const self = Module.talvoro;
  // The standard layout's buttons, by the game's names (see PadButton).
  const Buttons = { 12: 0, 13: 1, 14: 2, 15: 3, 0: 4, 1: 5, 2: 6, 9: 7, 4: 8, 5: 9, 3: 10, 8: 11 };
  const Directions = [0, 1, 2, 3];   // up, down, left, right
  let timer = 0;
  let pressed = new Set();
  let held = -1;   // the one direction held: the d-pad's first, then the stick's

  function pads() { return navigator.getGamepads ? [...navigator.getGamepads()].filter(Boolean) : []; }

  function change(button, down) {
    self.toGame(() => Module._web_pad_button(button, down ? 1 : 0) !== 0, down);
  }

  // The left stick past half way counts as its direction.
  function stick(pad) {
    const x = pad.axes[0] || 0, y = pad.axes[1] || 0;
    if (Math.max(Math.abs(x), Math.abs(y)) < 0.5) return -1;
    return Math.abs(x) >= Math.abs(y) ? (x < 0 ? 2 : 3) : (y < 0 ? 0 : 1);
  }

  function look() {
    const down = new Set();
    let direction = -1;
    for (const pad of pads()) {
      pad.buttons.forEach((b, i) => { if (b.pressed && i in Buttons) down.add(Buttons[i]); });
      const s = stick(pad);
      if (s >= 0) down.add(s);
    }
    for (const button of down) {
      if (Directions.includes(button)) { if (direction < 0) direction = button; continue; }
      if (!pressed.has(button)) change(button, true);
    }
    for (const button of pressed) if (!Directions.includes(button) && !down.has(button)) change(button, false);
    pressed = down;
    if (direction !== held) {
      if (held >= 0) change(held, false);
      held = direction;
      if (held >= 0) change(held, true);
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
    for (const button of pressed) if (!Directions.includes(button)) change(button, false);
    if (held >= 0) change(held, false);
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
