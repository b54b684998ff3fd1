// Keyboard and mouse, mapped as in the desktop window: keys without a
// character by their name, typed characters (umlauts too, from any
// layout) by what they type. Keys the game takes never scroll the page.
// The function keys stay the browser's (reload, fullscreen, help): the game
// has no use for them.
(function () {
  const self = Module.talvoro;
  // Writes a key's name where the game reads it (web_key_name): only the
  // names of keys without a character, which are short and ASCII.
  function named(key) {
    if (key.length > 31 || !/^[A-Za-z0-9]+$/.test(key)) return false;
    const at = Module._web_key_name();
    for (let i = 0; i < key.length; i++) HEAPU8[at + i] = key.charCodeAt(i);
    HEAPU8[at + key.length] = 0;
    return true;
  }
  // Ctrl+Z and Ctrl+Y: practice's take-back and redo, as in the window.
  const control = { z: 'CtrlZ', y: 'CtrlY' };

  // One key for the game, by the name the page's key events give it (the
  // game knows its named keys: platform/input/key_codes.h) or by the
  // character it types; returns whether the game has a code for it.
  self.pressKey = key => self.toGame(() =>
    (key.length > 1 && named(key) && Module._web_key() !== 0) ||
    ([...key].length === 1 && Module._web_text(key.codePointAt(0)) !== 0));

  // A named key held down or let go (the on-screen pad's arrows): the game
  // repeats it meanwhile, like a held key.
  self.holdKey = (key, down) => self.toGame(() => named(key) && Module._web_key_held(down ? 1 : 0) !== 0, down);

  window.addEventListener('keydown', event => {
    if (event.target && event.target.id === 'typing') return;   // the phone keyboard's own field
    if (event.altKey && event.key === 'Enter') {
      self.toggleFullscreen();
      event.preventDefault();
      return;
    }
    const altGr = event.getModifierState && event.getModifierState('AltGraph');
    const letter = control[event.key.toLowerCase()];
    if (event.ctrlKey && !event.altKey && !event.metaKey && !altGr && letter) {
      if (self.pressKey(letter)) event.preventDefault();
      return;
    }
    const shortcut = (event.ctrlKey || event.altKey || event.metaKey) && !altGr;
    if (shortcut && [...event.key].length === 1) return;   // leave the browser's own keys alone
    if (self.pressKey(event.key)) event.preventDefault();
  });

  // Mouse mode: a click on the screen captures the pointer (the click is
  // not the game's); Esc releases it, as everywhere in the browser.
  let mouseWanted = false;
  const canvas = self.canvas;
  const locked = () => document.pointerLockElement === canvas;
  self.setMouseWanted = function (wanted) {
    mouseWanted = wanted;
    document.body.classList.toggle('mouse-mode', wanted);
    if (!wanted && locked()) document.exitPointerLock();
  };
  // The game's buttons: left 0 and right 1; any other is refused by the game.
  const gameButton = event => ({ 0: 0, 2: 1 })[event.button] ?? event.button + 8;
  canvas.addEventListener('mousedown', event => {
    self.toGame(() => {
      if (locked()) return Module._web_mouse_button(gameButton(event), 1) !== 0;
      if (mouseWanted) canvas.requestPointerLock();
      return false;
    });
  });
  canvas.addEventListener('mouseup', event => {
    self.toGame(() => locked() && Module._web_mouse_button(gameButton(event), 0) !== 0, false);
  });
  canvas.addEventListener('mousemove', event => {
    self.toGame(() => {
      if (!locked()) return false;
      Module._web_mouse_move(Math.round(event.movementX), Math.round(event.movementY));
    }, false);
  });
  canvas.addEventListener('contextmenu', event => event.preventDefault());
})();
