// What the page offers when something went wrong: a reload when a part of
// the page did not arrive, and, when the game stopped on one of its kept
// files, to set that file aside (kept under another key, not thrown away)
// and start again.
(function () {
  const self = Module.talvoro;

  function button(key, values, action) {
    const element = document.createElement('button');
    element.textContent = self.text(key, values);
    element.addEventListener('click', action);
    return element;
  }

  // A download failed: the loading box says which and offers a reload.
  self.loadFailed = function (file, why) {
    const box = document.getElementById('loading');
    if (box.dataset.failed) return;
    box.dataset.failed = file;
    box.querySelector('progress').hidden = true;
    box.querySelector('p').textContent = self.text('downloadFailed', { file: file, why: why });
    box.appendChild(button('reload', null, () => location.reload()));
  };

  // The game's package of this language did not arrive, and the other
  // language's is kept: a start in that language.
  self.offerLanguage = function (code) {
    const box = document.getElementById('loading');
    box.appendChild(button(code === 'de' ? 'playGerman' : 'playEnglish', null, () => {
      self.setLanguage(code);
      location.reload();
    }));
  };

  // The program stopped before its game began: the loading box says why
  // and what can be done (links or buttons in `offers`), never loading on.
  self.notStarted = function (text, offers) {
    const box = document.getElementById('loading');
    if (box.dataset.failed) return;
    box.dataset.failed = 'start';
    box.querySelector('progress').hidden = true;
    box.querySelector('p').textContent = text;
    const choices = document.createElement('p');
    choices.id = 'instead';
    choices.append(...offers);
    box.appendChild(choices);
  };

  // The kept file the error lines name (the longest name, so that a set's
  // own file wins over a file of the same name at the top).
  self.offerSetAside = function (errorLines) {
    const named = self.storage.keptFiles().filter(name => errorLines.includes(name))
      .sort((a, b) => b.length - a.length)[0];
    if (!named) return;
    const offer = button('setAside', { file: named }, () => {
      offer.disabled = true;
      self.storage.setAside(named).then(() => location.reload(),
        error => self.say('notSetAside', { file: named, why: self.store.reason(error) }));
    });
    offer.id = 'set-aside';
    document.getElementById('controls').appendChild(offer);
    offer.focus();
  };
})();
