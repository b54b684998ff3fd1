// Touch: an on-screen key pad with the keys the game uses, shown on a
// device without a physical keyboard (or with ?pad in the address), and
// the phone's own keyboard for typing a name (the ABC key).
(function () {
  const self = Module.talvoro;
  const pad = document.getElementById('pad');
  const typing = document.getElementById('typing');
  const coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  if (coarse || /[?&]pad\b/.test(location.search)) document.body.classList.add('touch');

  // Keys act on press, and repeat while held, like a keyboard.
  let repeat = 0;
  function stop() { clearTimeout(repeat); clearInterval(repeat); repeat = 0; }
  pad.addEventListener('pointerdown', event => {
    const button = event.target.closest('button[data-key]');
    if (!button) return;
    event.preventDefault();
    const key = button.dataset.key;
    if (key === 'typing') {
      typing.value = ' ';
      typing.focus();
      return;
    }
    stop();
    self.pressKey(key);
    if (key.startsWith('Arrow')) repeat = setTimeout(() => { repeat = setInterval(() => self.pressKey(key), 100); }, 400);
  });
  for (const type of ['pointerup', 'pointercancel', 'pointerleave']) pad.addEventListener(type, stop);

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
