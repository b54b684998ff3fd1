// The page's words in German and English. The language: ?lang=de|en in the
// address, else the one the player chose before (kept in local storage),
// else the browser's first language that is German or English, else
// English. text(key, values) fills {name} places from `values`. The game
// gets the language as --lang when it starts; the switch on the page
// changes the page at once and the game from its next start.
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
      notKept: '{file} konnte nicht gespeichert werden: {why}. Das Spiel läuft weiter.',
      storeUnavailable: 'Der Speicher des Browsers ist nicht verfügbar ({why}): Bestenliste und gespeichertes Spiel werden nicht behalten.',
      noAnswer: 'keine Antwort nach {s} s',
      storeUpgraded: 'Talvoro wurde in einem anderen Tab erneuert: diese Seite neu laden, damit wieder gespeichert wird.',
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
      hintTaps: '1 oder 2 tippen, um zu antworten, dann irgendwo aufs Bild tippen, um zu spielen; ABC öffnet die Tastatur für den Namen.',
      hintName: 'Ein neuer Rekord: ABC tippen und den Namen schreiben, zum Schluss Enter.',
      keyPad: 'Tastenfeld',
      up: 'Hoch', left: 'Links', right: 'Rechts', down: 'Runter',
      space: 'Leertaste', nextTarget: 'nächstes Ziel', jump: 'springen',
      name: 'Name',
      languages: 'Sprache',
      languageDe: 'Deutsch',
      languageEn: 'Englisch',
      languageNext: 'Das Spiel spricht ab seinem nächsten Start Deutsch.',
      tapBoard: ' Tippe auf ein Feld, um den Rahmen dorthin zu bringen, auf das helle Ziel, um zu springen.',
      padConnected: 'Controller: Steuerkreuz bewegt, A springt, X oder B nächstes Ziel, Start beendet, L und R sind 1 und 2; beim Namen wählt das Steuerkreuz die Buchstaben.',
      setPuzzles: 'Rätsel {seed}',
      setDaily: 'Rätsel vom {date}',
      shareLink: 'Link zum Teilen',
      newPuzzles: 'Neue Rätsel',
      dailyPuzzle: 'Rätsel des Tages',
      paused: 'Pause',
      pressToGoOn: 'Zum Weiterspielen eine Taste oder einen Knopf drücken oder tippen.',
      boardWaiting: 'Level {level} wird noch gebaut…',
      rulesHeading: 'So wird gespielt',
      rules: 'Jeder Ball springt <b>genau so viele Felder</b> weit, wie die Zahl rechts neben seiner Reihe angibt: ' +
        'hoch, runter, links oder rechts, und nur auf ein <b>leeres Feld</b>. Wo er landet, bleibt ein <b>Block</b> stehen. ' +
        'Räume alle Bälle ab, bevor die Zeit abläuft! Jeder Sprung: 5 Punkte. ' +
        'Zu jedem neuen Level gibt es 40 Sekunden dazu.',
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
      notKept: '{file} could not be kept: {why}. The game goes on.',
      storeUnavailable: "The browser's storage is unavailable ({why}): high scores and saved games are not kept.",
      noAnswer: 'no answer after {s} s',
      storeUpgraded: 'Talvoro was updated in another tab: reload this page to keep files again.',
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
      hintTaps: 'Tap 1 or 2 to answer, then tap the screen to play; ABC opens the keyboard for your name.',
      hintName: 'A new high score: tap ABC to type your name, Enter when done.',
      keyPad: 'Key pad',
      up: 'Up', left: 'Left', right: 'Right', down: 'Down',
      space: 'Space', nextTarget: 'next target', jump: 'jump',
      name: 'Name',
      languages: 'Language',
      languageDe: 'German',
      languageEn: 'English',
      languageNext: 'The game speaks English from its next start.',
      tapBoard: ' Tap a cell to move the frame there, the highlighted target to jump.',
      padConnected: 'Controller: the d-pad moves, A jumps, X or B next target, Start ends, L and R are 1 and 2; for a name the d-pad picks the letters.',
      setPuzzles: 'puzzles {seed}',
      setDaily: 'puzzle of {date}',
      shareLink: 'link to share',
      newPuzzles: 'new puzzles',
      dailyPuzzle: 'puzzle of the day',
      paused: 'Paused',
      pressToGoOn: 'Press a key or a button, or tap, to go on.',
      boardWaiting: 'Level {level} is still being made…',
      rulesHeading: 'How to play',
      rules: 'Each ball jumps <b>exactly as many squares</b> as the number beside its row says: ' +
        'up, down, left or right, and only onto an <b>empty square</b>. Where it lands, a <b>block</b> stays for good. ' +
        'Clear every ball before the time runs out! Each jump: 5 points. ' +
        'Every new level adds 40 seconds to the clock.',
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
  // Every element with data-text="key" shows that text, data-html="key"
  // that text with its <kbd> marks (our own words only), and
  // data-label="key" has it as its label (and a button as its tooltip).
  self.showTexts = function () {
    document.documentElement.lang = self.language;
    document.title = self.text('title');
    const description = document.querySelector('meta[name="description"]');
    if (description) description.content = self.text('description');
    for (const element of document.querySelectorAll('[data-text]'))
      element.textContent = self.text(element.dataset.text);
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
    if (self.startedAt) self.status(code !== self.gameLanguage ? self.text('languageNext') : '');
  };
  for (const button of document.querySelectorAll('#language button'))
    button.addEventListener('click', () => self.setLanguage(button.dataset.lang));
  self.showTexts();
})();
