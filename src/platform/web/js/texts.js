// The page's words in German and English. The language: as index.html
// chose it (talvoroLanguage: ?lang=de|en in the address, else the one the
// player chose before, else the browser's, else English).
// text(key, values) fills {name} places from `values`. The game gets the
// language as --lang when it starts; the switch on the page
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
      hintTaps: '1 oder 2 tippen, um zu antworten, dann aufs Bild tippen, um zu spielen; ABC öffnet die Tastatur für den Namen.',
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
      languageNeedsNetwork: 'Das Spiel selbst spricht Deutsch, sobald die Seite mit Netz neu geladen ist: ' +
        'seine deutschen Bilder sind noch nicht gesichert.',
      playGerman: 'Auf Deutsch spielen',
      playEnglish: 'Auf Englisch spielen',
      practice: 'Übung',
      practiceSwitch: 'Übung: ohne Uhr und Bestenliste, mit Zurücknehmen und Tipps',
      practiceNext: 'Ab dem nächsten Start wird geübt.',
      practiceOffNext: 'Ab dem nächsten Start zählt das Spiel wieder für die Bestenliste.',
      undo: 'Zurück',
      hint: 'Tipp',
      tapBoard: ' Tippe auf ein Feld, um den Rahmen dorthin zu bringen, auf das helle Ziel, um zu springen.',
      padConnected: 'Controller: Steuerkreuz bewegt, A springt, X oder B nächstes Ziel, Start beendet, L und R sind 1 und 2; beim Namen wählt das Steuerkreuz die Buchstaben.',
      setPuzzles: 'Rätsel {seed}',
      setDaily: 'Rätsel vom {date}',
      shareLink: 'Link zum Teilen',
      newPuzzles: 'Neue Rätsel',
      dailyPuzzle: 'Rätsel des Tages',
      setTitle: 'Talvoro – {set}',
      gameSet: 'Talvoro',
      playing: '{set}, Level {level}',
      badSet: 'Diese Adresse verlangt Rätsel, die sich nicht machen lassen: „{set}“. Ein Startwert ist eine Zahl ' +
        'oder ein Wort aus bis zu 32 Buchstaben und Ziffern (A–Z, 0–9, ohne Umlaute und Leerzeichen); ' +
        'ein Tag wird JJJJ-MM-TT geschrieben und muss es im Kalender geben.',
      shippedSet: 'Die 19 Level des Spiels spielen',
      notStarted: 'Talvoro konnte nicht starten: {why}',
      paused: 'Pause',
      pressToGoOn: 'Zum Weiterspielen eine Taste oder einen Knopf drücken oder tippen.',
      share: 'Teilen',
      copied: 'Das Ergebnis ist in der Zwischenablage – jetzt einfügen und teilen.',
      notCopied: 'Der Browser lässt nicht in die Zwischenablage kopieren.',
      leaveGame: 'Das laufende Spiel endet, wenn du diese Seite verlässt. Trotzdem weiter?',
      statsButton: 'Statistik',
      archiveButton: 'Vergangene Tage',
      moveButton: 'Aufzeichnungen mitnehmen',
      close: 'Schließen',
      statsTitle: 'Statistik',
      streakNow: 'Tage in Folge',
      streakBest: 'beste Serie',
      played: 'gespielt',
      playedToEnd: 'bis zum Ende',
      kind_daily: 'Rätsel des Tages',
      kind_puzzles: 'Rätsel aus einem Startwert',
      kind_levels: 'Level aus Ordnern',
      howFar: 'Wie weit die Spiele kamen (geschaffte Level)',
      allLevels: 'alle 19',
      bestScores: 'Bester Punktestand je Sammlung',
      archiveTitle: 'Die Rätsel vergangener Tage',
      notPlayed: 'nicht gespielt',
      dayReached: 'bis Level {level}, {points} Punkte',
      dayWon: 'gewonnen, {points} Punkte',
      otherDay: 'Ein anderer Tag:',
      openDay: 'Spielen',
      moveTitle: 'Aufzeichnungen mitnehmen',
      exportHint: 'Dieser Code enthält deine Statistik und Bestenlisten. Gib ihn in einem anderen Browser oder Gerät ein.',
      copyCode: 'Code kopieren',
      importHint: 'Ein Code aus einem anderen Browser oder Gerät: seine Aufzeichnungen werden mit deinen zusammengeführt, nichts geht verloren.',
      code: 'Code',
      importButton: 'Einlesen',
      imported: 'Eingelesen: die Aufzeichnungen sind zusammengeführt.',
      statsSetAside: 'Die Statistik war beschädigt und liegt jetzt als {aside}; sie beginnt neu.',
      worldTitle: 'Weltbestenliste des Tages',
      worldAsk: 'Deine Spiele des Tages an die Weltbestenliste senden?',
      worldYes: 'Ja',
      worldNo: 'Nein',
      worldEmpty: 'Noch niemand.',
      worldWatch: 'Dieses Spiel ansehen',
      worldPlace: 'Dein Platz: {place} ({points} Punkte)',
      worldSent: 'Gesendet: Platz {place} der Welt mit {points} Punkten.',
      worldQueued: 'Die Weltbestenliste ist nicht erreichbar; das Spiel wird gesendet, sobald sie es ist.',
      worldRefused: 'Die Weltbestenliste nimmt das Spiel nicht an: {why}',
      worldUnreachable: 'Die Weltbestenliste ist nicht erreichbar.',
      worldNoName: 'Ohne Namen in der Bestenliste wird das Spiel nicht gesendet.',
      worldWatching: 'Ein Spiel der Weltbestenliste wird gezeigt.',
      worldWatchingLevel: 'Ein Spiel der Weltbestenliste wird gezeigt: {set}, Level {level}',
      boardWaiting: 'Level {level} wird noch gebaut…',
      rulesHeading: 'So wird gespielt',
      rules: 'Jede Kugel springt <b>genau so viele Felder</b> weit, wie die Zahl rechts neben ihrer Reihe angibt: ' +
        'hoch, runter, links oder rechts, über alles dazwischen hinweg, und nur auf ein <b>leeres Feld</b>. ' +
        'Ihr altes Feld wird leer; wo sie landet, bleibt für immer ein <b>Block</b>. ' +
        'Räume alle Kugeln ab, bevor die Zeit abläuft! Jeder Sprung: 5 Punkte. ' +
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
      hintTaps: 'Tap 1 or 2 to answer, then tap the screen to play; ABC opens the keyboard for your name.',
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
      languageNeedsNetwork: 'The game itself speaks English once the page is reloaded with the network: ' +
        'its English pictures are not kept yet.',
      playGerman: 'Play in German',
      playEnglish: 'Play in English',
      practice: 'Practice',
      practiceSwitch: 'Practice: no clock, no high scores, with undo and hints',
      practiceNext: 'The next start is practice.',
      practiceOffNext: 'From the next start the game counts for the high scores again.',
      undo: 'Undo',
      hint: 'Hint',
      tapBoard: ' Tap a square to move the frame there, the highlighted target to jump.',
      padConnected: 'Controller: the d-pad moves, A jumps, X or B next target, Start ends, L and R are 1 and 2; for a name the d-pad picks the letters.',
      setPuzzles: 'puzzles {seed}',
      setDaily: 'puzzle of {date}',
      shareLink: 'link to share',
      newPuzzles: 'new puzzles',
      dailyPuzzle: 'puzzle of the day',
      setTitle: 'Talvoro – {set}',
      gameSet: 'Talvoro',
      playing: '{set}, level {level}',
      badSet: 'This address asks for puzzles that cannot be made: “{set}”. A seed is a number or a word of ' +
        'up to 32 letters and digits (A–Z, 0–9, no accents or spaces); a day is written YYYY-MM-DD and must ' +
        'be in the calendar.',
      shippedSet: "Play the game's own 19 levels",
      notStarted: 'Talvoro could not start: {why}',
      paused: 'Paused',
      pressToGoOn: 'Press a key or a button, or tap, to go on.',
      share: 'Share',
      copied: 'The result is on the clipboard – paste it to share.',
      notCopied: 'The browser does not let the page copy to the clipboard.',
      leaveGame: 'The game in play ends if you leave this page. Leave anyway?',
      statsButton: 'Statistics',
      archiveButton: 'Past days',
      moveButton: 'Move your records',
      close: 'Close',
      statsTitle: 'Statistics',
      streakNow: 'Days in a row',
      streakBest: 'best streak',
      played: 'played',
      playedToEnd: 'to the end',
      kind_daily: 'Puzzles of the day',
      kind_puzzles: 'Puzzles from a seed',
      kind_levels: 'Folders of levels',
      howFar: 'How far the games got (levels cleared)',
      allLevels: 'all 19',
      bestScores: 'Best score per set',
      archiveTitle: 'The puzzles of past days',
      notPlayed: 'not played',
      dayReached: 'reached level {level}, {points} points',
      dayWon: 'won, {points} points',
      otherDay: 'Another day:',
      openDay: 'Play it',
      moveTitle: 'Move your records',
      exportHint: 'This code holds your statistics and high scores. Enter it in another browser or on another device.',
      copyCode: 'Copy the code',
      importHint: 'A code from another browser or device: its records are merged into yours, nothing is lost.',
      code: 'Code',
      importButton: 'Import',
      imported: 'Imported: the records are merged.',
      statsSetAside: 'The statistics were damaged and are kept as {aside}; they start afresh.',
      worldTitle: 'World table of the day',
      worldAsk: 'Send your games of the day to the world table?',
      worldYes: 'Yes',
      worldNo: 'No',
      worldEmpty: 'Nobody yet.',
      worldWatch: 'Watch this game',
      worldPlace: 'Your place: {place} ({points} points)',
      worldSent: 'Sent: place {place} in the world with {points} points.',
      worldQueued: 'The world table cannot be reached; the game goes as soon as it can.',
      worldRefused: 'The world table does not take the game: {why}',
      worldUnreachable: 'The world table cannot be reached.',
      worldNoName: 'Without a name in the table the game is not sent.',
      worldWatching: 'A game of the world table is shown.',
      worldWatchingLevel: 'A game of the world table is shown: {set}, level {level}',
      boardWaiting: 'Level {level} is still being made…',
      rulesHeading: 'How to play',
      rules: 'Each ball jumps <b>exactly as many squares</b> as the number beside its row says: ' +
        'up, down, left or right, over whatever lies between, and only onto an <b>empty square</b>. ' +
        'Its old square becomes empty; where it lands, a <b>block</b> stays for good. ' +
        'Clear every ball before the time runs out! Each jump: 5 points. ' +
        'Every new level adds 40 seconds to the clock.',
    },
  };
  const StoreKey = 'talvoro.lang';   // where index.html finds the language chosen before
  self.language = window.talvoroLanguage in Texts ? window.talvoroLanguage : 'en';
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
    document.body.classList.toggle('level-shown', key === 'playing');   // the footer need not name the set again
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
    const title = self.setWords ? self.text('setTitle', { set: self.setNameText() }) : self.text('title');
    document.title = self.practice ? self.text('practice') + ' – ' + title : title;   // js/practice.js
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

  // What a link of the page's own adds to keep the language: the address's
  // &lang=, when it names one (else the kept choice decides there too).
  self.languageQuery = function () {
    const asked = new URLSearchParams(location.search).get('lang');
    return asked ? '&lang=' + encodeURIComponent(asked) : '';
  };

  // The switch: kept for the next visit, and in the address if it names
  // one, and so in every link of the page that names it.
  self.setLanguage = function (code) {
    if (!(code in Texts)) return;
    self.language = code;
    try { localStorage.setItem(StoreKey, code); } catch (e) { /* kept for this page only */ }
    const address = new URL(location.href);
    if (address.searchParams.has('lang')) {
      address.searchParams.set('lang', code);
      history.replaceState(history.state, '', address);
      for (const link of document.querySelectorAll('a[href*="lang="]')) {
        const href = link.getAttribute('href');
        if (/^\?/.test(href)) link.setAttribute('href', href.replace(/([?&]lang=)[^&#]*/, '$1' + code));
      }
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
