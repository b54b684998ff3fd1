// The page's words in German and English. The language: ?lang=de|en in the
// address, else the one the player chose before (kept in local storage),
// else the browser's first language that is German or English, else
// English. text(key, values) fills {name} places from `values`. The game
// gets the language as --lang when it starts; the switch on the page
// changes every word of the page at once (the status line and the set's
// name and links too) and says that the game's screen changes with a
// reload.
(function () {
  const self = Module.talvoro;
  const Texts = {
    de: {
      title: 'Talvoro – Puzzle mit springenden Kugeln · 1 oder 2 drücken',
      description: 'Talvoro, ein Denkspiel mit springenden Kugeln auf einem Brett von 6 × 6 Feldern, im Browser.',
      screen: 'Der Bildschirm des Spiels',
      loadingStart: 'Talvoro wird geladen…',
      loading: 'Talvoro wird geladen… {kb} KB',
      downloadFailed: '{file} konnte nicht geladen werden ({why}). Neu laden hilft vielleicht.',
      short: '{got} von {want} Bytes',
      networkError: 'Netzwerkfehler',
      notWhole: 'nicht vollständig angekommen',
      reload: 'Neu laden',
      notKept: '{file} konnte nicht gesichert werden: {why}. Das Spiel läuft weiter.',
      storeUnavailable: 'Der Speicher des Browsers ist nicht verfügbar ({why}): Bestenliste und gesichertes Spiel werden nicht behalten.',
      noAnswer: 'keine Antwort nach {s} s',
      storeUpgraded: 'Talvoro wurde in einem anderen Tab erneuert: diese Seite neu laden, damit wieder gesichert wird.',
      unreadableSetAside: '{file} im Speicher war keine Datei und wurde beiseitegelegt (als {key}).',
      setAside: '{file} beiseitelegen und neu starten',
      notSetAside: '{file} konnte nicht beiseitegelegt werden: {why}',
      aborted: 'Das Spiel wurde angehalten: {why}',
      ended: 'Talvoro ist beendet. Eine Taste drücken oder tippen, um wieder zu spielen.',
      stopped: 'Talvoro wurde angehalten: {why}. Eine Taste drücken oder tippen, um neu zu starten.',
      errorCode: 'Fehler {code}',
      fullscreen: 'Vollbild',
      soundOn: 'Ton an',
      soundOff: 'Ton aus',
      hintKeys: '<kbd>1</kbd> oder <kbd>2</kbd> beantwortet die Fragen, nach dem Titel eine beliebige Taste. ' +
        'Pfeiltasten bewegen, <kbd>Enter</kbd> springt, <kbd>Leertaste</kbd> nächstes Ziel, ' +
        '<kbd>s</kbd>/<kbd>l</kbd> sichern/laden, <kbd>Esc</kbd> beendet.',
      hintMouse: ' Mit Maus: ein Klick auf das Bild fängt den Mauszeiger ein, <kbd>Esc</kbd> gibt ihn frei.',
      hintTaps: '1 oder 2 tippen, nach dem Titel eine beliebige Taste; ABC öffnet die Tastatur für den Namen.',
      hintName: 'Ein Platz in der Bestenliste: ABC tippen und den Namen schreiben, zum Schluss Enter.',
      hintNameKeys: 'Ein Platz in der Bestenliste: den Namen eingeben, zum Schluss Enter.',
      keyPad: 'Tastenfeld',
      up: 'Hoch', left: 'Links', right: 'Rechts', down: 'Runter',
      space: 'Leertaste', nextTarget: 'nächstes Ziel', jump: 'springen',
      name: 'Name',
      languages: 'Sprache',
      languageDe: 'Deutsch',
      languageEn: 'Englisch',
      languageNext: 'Das Spiel selbst spricht Deutsch, sobald die Seite neu geladen ist.',
      tapBoard: ' Tippe auf ein Feld, um den Rahmen dorthin zu bringen, auf das helle Ziel, um zu springen.',
      padConnected: 'Controller: Steuerkreuz bewegt, A springt, X oder B nächstes Ziel, Start beendet, L und R sind 1 und 2; beim Namen wählt das Steuerkreuz die Buchstaben.',
      setPuzzles: 'Rätsel {seed}',
      setDaily: 'Rätsel vom {date}',
      shareLink: 'Link zum Teilen',
      newPuzzles: 'Neue Rätsel',
      dailyPuzzle: 'Rätsel des Tages',
      setTitle: 'Talvoro – {set}',
      gameSet: 'die Level von Talvoro',
      playing: '{set}, Level {level}',
      paused: 'Pause',
      pressToGoOn: 'Zum Weiterspielen eine Taste oder einen Knopf drücken oder tippen.',
    },
    en: {
      title: 'Talvoro – jumping balls puzzle · press 1 or 2 to start',
      description: 'Talvoro, a puzzle game of jumping balls on a 6 × 6 board, in the browser.',
      screen: 'The game\'s screen',
      loadingStart: 'Loading Talvoro…',
      loading: 'Loading Talvoro… {kb} KB',
      downloadFailed: '{file} could not be loaded ({why}). Reloading the page may help.',
      short: '{got} of {want} bytes',
      networkError: 'network error',
      notWhole: 'it did not arrive whole',
      reload: 'Reload',
      notKept: '{file} could not be saved: {why}. The game goes on.',
      storeUnavailable: "The browser's storage is unavailable ({why}): high scores and saved games are lost when the page closes.",
      noAnswer: 'no answer after {s} s',
      storeUpgraded: 'Talvoro was updated in another tab: reload this page to save files again.',
      unreadableSetAside: '{file} in the store was no file and has been set aside (as {key}).',
      setAside: 'Set {file} aside and start again',
      notSetAside: '{file} could not be set aside: {why}',
      aborted: 'The game stopped: {why}',
      ended: 'Talvoro has ended. Press a key or tap to play again.',
      stopped: 'Talvoro stopped: {why}. Press a key or tap to start again.',
      errorCode: 'error {code}',
      fullscreen: 'Fullscreen',
      soundOn: 'Sound on',
      soundOff: 'Sound off',
      hintKeys: 'Press <kbd>1</kbd> or <kbd>2</kbd> to answer, any key after the title. ' +
        'Arrows move, <kbd>Enter</kbd> jumps, <kbd>Space</kbd> next target, ' +
        '<kbd>s</kbd>/<kbd>l</kbd> save/load, <kbd>Esc</kbd> ends.',
      hintMouse: ' Mouse mode: click the screen to capture the mouse, <kbd>Esc</kbd> releases it.',
      hintTaps: 'Tap 1 or 2 to answer, any key after the title; ABC opens the keyboard for your name.',
      hintName: 'A place in the high scores: tap ABC to type your name, Enter when done.',
      hintNameKeys: 'A place in the high scores: type your name, Enter when done.',
      keyPad: 'Keypad',
      up: 'Up', left: 'Left', right: 'Right', down: 'Down',
      space: 'Space', nextTarget: 'next target', jump: 'jump',
      name: 'Name',
      languages: 'Language',
      languageDe: 'German',
      languageEn: 'English',
      languageNext: 'The game itself speaks English once the page is reloaded.',
      tapBoard: ' Tap a square to move the frame there, the highlighted target to jump.',
      padConnected: 'Controller: the d-pad moves, A jumps, X or B next target, Start ends, L and R are 1 and 2; for a name the d-pad picks the letters.',
      setPuzzles: 'puzzles {seed}',
      setDaily: 'puzzle of {date}',
      shareLink: 'link to share',
      newPuzzles: 'new puzzles',
      dailyPuzzle: 'puzzle of the day',
      setTitle: 'Talvoro – {set}',
      gameSet: 'the levels of Talvoro',
      playing: '{set}, level {level}',
      paused: 'Paused',
      pressToGoOn: 'Press a key or a button, or tap, to go on.',
    },
  };
  const StoreKey = 'talvoro.lang';

  function chosen() {
    const asked = new URLSearchParams(location.search).get('lang');
    if (asked in Texts) return asked;
    try {
      const kept = localStorage.getItem(StoreKey);
      if (kept in Texts) return kept;
    } catch (e) { /* storage blocked: the browser's languages decide */ }
    for (const tag of navigator.languages || [navigator.language || '']) {
      const code = String(tag).slice(0, 2).toLowerCase();
      if (code in Texts) return code;
    }
    return 'en';
  }

  self.language = chosen();
  self.gameLanguage = self.language;   // what the game speaks until it starts again
  Module.arguments = (Module.arguments || []).concat(['--lang', self.language]);

  self.text = function (key, values) {
    const text = Texts[self.language][key];
    return text.replace(/\{(\w+)\}/g, (all, name) => values && name in values ? values[name] : all);
  };
  // A text by its key, with values that may be texts by key themselves
  // ({ key, values }): what the page shows again in another language.
  function wordsOf(said) {
    const values = {};
    // (No destructuring in a for-of: the build's minifier drops it.)
    for (const name of Object.keys(said.values || {})) {
      const value = said.values[name];
      values[name] = value && value.key ? wordsOf(value) : value;
    }
    return self.text(said.key, values);
  }
  // The status line said by key: the switch says it again in the new
  // language. (A line of the game's own, self.status(text), stays as the
  // game wrote it.)
  let said = null;
  self.say = function (key, values) {
    said = key ? { key: key, values: values } : null;
    self.status(said ? wordsOf(said) : '');
  };
  // The set played, by key ({ key, values }), or null for the game's own.
  self.setWords = null;
  self.setNameText = () => self.setWords ? wordsOf(self.setWords) : '';
  // The game names the level on its play screen (0: none): the status line
  // names the set and the level.
  self.levelShown = function (level) {
    if (level > 0) self.say('playing', { set: self.setWords || { key: 'gameSet' }, level: level });
    else if (said && said.key === 'playing') self.say(null);
  };
  // Every element with data-text="key" shows that text, data-html="key"
  // that text with its <kbd> marks (our own words only), and
  // data-label="key" has it as its label (and a button as its tooltip).
  self.showTexts = function () {
    document.documentElement.lang = self.language;
    document.title = self.setWords ? self.text('setTitle', { set: self.setNameText() }) : self.text('title');
    const description = document.querySelector('meta[name="description"]');
    if (description) description.content = self.text('description');
    for (const element of document.querySelectorAll('[data-text]'))
      element.textContent = element.dataset.values ? wordsOf({ key: element.dataset.text, values: JSON.parse(element.dataset.values) })
        : self.text(element.dataset.text);
    for (const element of document.querySelectorAll('[data-html]'))
      element.innerHTML = self.text(element.dataset.html);
    for (const element of document.querySelectorAll('[data-label]')) {
      element.setAttribute('aria-label', self.text(element.dataset.label));
      if (element.tagName === 'BUTTON') element.title = self.text(element.dataset.label);
    }
    for (const button of document.querySelectorAll('#language button'))
      button.setAttribute('aria-pressed', String(button.dataset.lang === self.language));
  };

  // The switch: kept for the next visit, and in the address if it names one.
  self.setLanguage = function (code) {
    if (!(code in Texts)) return;
    self.language = code;
    try { localStorage.setItem(StoreKey, code); } catch (e) { /* kept for this page only */ }
    const address = new URL(location.href);
    if (address.searchParams.has('lang')) {
      address.searchParams.set('lang', code);
      history.replaceState(history.state, '', address);
    }
    self.showTexts();
    if (said) self.say(said.key, said.values);
    // The game's own screen keeps its language until the page is reloaded.
    document.getElementById('reload-note').hidden = code === self.gameLanguage;
  };
  for (const button of document.querySelectorAll('#language button'))
    button.addEventListener('click', () => self.setLanguage(button.dataset.lang));
  self.showTexts();
})();
