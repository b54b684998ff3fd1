// Keyboard and mouse, mapped as in the desktop window: keys without a
// character by their name, typed characters (umlauts too, from any
// layout) by what they type. Keys the game takes never scroll the page.
// The function keys stay the browser's (reload, fullscreen, help): the game
// has no use for them.
(function () {
  const self = Module.talvoro;
  const named = {
    Enter: [13, 0], Escape: [27, 0], Backspace: [8, 0], Tab: [9, 0],
    ArrowUp: [72, 1], ArrowDown: [80, 1], ArrowLeft: [75, 1], ArrowRight: [77, 1],
    Home: [71, 1], End: [79, 1], PageUp: [73, 1], PageDown: [81, 1], Insert: [82, 1], Delete: [83, 1],
    CtrlZ: [26, 0], CtrlY: [25, 0],   // practice's take-back and redo, as in the window
  };
  const control = { z: 'CtrlZ', y: 'CtrlY' };

  function ready() { return typeof Module._web_key == 'function' && self.startedAt; }

  // One key for the game; returns whether the game has a code for it.
  self.pressKey = function (key) {
    if (!ready()) return false;
    if (self.pressTakenByPause()) return true;
    let taken = false;
    if (named[key]) {
      Module._web_key(named[key][0], named[key][1]);
      taken = true;
    } else if ([...key].length === 1) {
      taken = Module._web_text(key.codePointAt(0)) !== 0;
    }
    if (taken && self.wake) self.wake();
    return taken;
  };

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
    if (shortcut && !named[event.key]) return;   // leave the browser's own keys alone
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
  canvas.addEventListener('mousedown', event => {
    if (ready() && self.pressTakenByPause()) return;
    if (!locked()) {
      if (mouseWanted) canvas.requestPointerLock();
      return;
    }
    if (event.button === 0 || event.button === 2) {
      Module._web_mouse_button(event.button === 0 ? 0 : 1, 1);
      if (self.wake) self.wake();
    }
  });
  canvas.addEventListener('mouseup', event => {
    if (locked() && (event.button === 0 || event.button === 2)) {
      Module._web_mouse_button(event.button === 0 ? 0 : 1, 0);
      if (self.wake) self.wake();
    }
  });
  canvas.addEventListener('mousemove', event => {
    if (locked() && ready()) {
      Module._web_mouse_move(Math.round(event.movementX), Math.round(event.movementY));
      if (self.wake) self.wake();
    }
  });
  canvas.addEventListener('contextmenu', event => event.preventDefault());
})();
