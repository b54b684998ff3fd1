// Touch: an on-screen key pad with the keys the game uses, shown on a
// device without a physical keyboard (or with ?pad in the address), and
// the phone's own keyboard for typing a name (the ABC key).
(function () {
  const self = Module.talvoro;
  const pad = document.getElementById('pad');
  const typing = document.getElementById('typing');
  const coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  const touch = coarse || /[?&]pad\b/.test(location.search);
  if (touch) document.body.classList.add('touch');

  // While the game wants a name, the ABC key stands out and the hint says
  // what to do. Some browsers open their keyboard on a focus from here;
  // most want a tap, which the ABC key gives.
  self.setTextWanted = function (wanted) {
    document.body.classList.toggle('name-wanted', wanted);
    if (!touch) return;
    if (wanted) {
      typing.value = ' ';
      typing.focus();
    } else if (document.activeElement === typing) {
      typing.blur();
    }
  };

  // Keys act on press; the arrows repeat while held, like a keyboard's
  // (the game repeats them: the page says when one goes down and up).
  let held = '';
  function letGo() {
    if (held) self.holdKey(held, false);
    held = '';
  }
  pad.addEventListener('pointerdown', event => {
    const button = event.target.closest('button[data-key]');
    if (!button) return;
    event.preventDefault();
    const key = button.dataset.key;
    if (key === 'typing') {
      typing.value = ' ';
      typing.blur();   // focused already without a keyboard: a fresh focus in the tap opens it
      typing.focus();
      return;
    }
    letGo();
    if (!key.startsWith('Arrow')) self.pressKey(key);
    else if (self.holdKey(key, true)) held = key;
  });
  for (const type of ['pointerup', 'pointercancel', 'pointerleave']) pad.addEventListener(type, letGo);

  // A tap on the screen: the game walks it in keys on its board (a tap
  // elsewhere does nothing). In mouse mode too: the game's mouse moves the
  // cursor by relative steps, so a cell is reached by its keys.
  const canvas = self.canvas;
  canvas.addEventListener('pointerdown', event => {
    if (event.pointerType === 'mouse' || !self.startedAt) return;
    event.preventDefault();   // no mouse events follow: mouse mode's capture stays off
    const box = canvas.getBoundingClientRect();
    self.toGame(() => Module._web_tap((event.clientX - box.left) / box.width, (event.clientY - box.top) / box.height) !== 0);
  });

  // The phone keyboard types into a hidden field that always holds one
  // space, so that even Backspace on an "empty" name arrives.
  typing.addEventListener('input', event => {
    if (event.inputType === 'deleteContentBackward') self.pressKey('Backspace');
    else if (event.inputType === 'insertLineBreak') self.pressKey('Enter');
    else if (event.data) for (const c of event.data) self.pressKey(c);
    typing.value = ' ';
  });
  typing.addEventListener('keydown', event => {
    if (event.key === 'Enter') {
      self.pressKey('Enter');
      event.preventDefault();
      typing.blur();
    }
  });
})();
