// The page's words in German and English. The language: ?lang=de|en in the
// address, else the one the player chose before (kept in local storage),
// else the browser's first language that is German or English, else
// English. text(key, values) fills {name} places from `values`.
(function () {
  const self = Module.talvoro;
  const Texts = {
    de: {
      title: 'Talvoro – Puzzle mit springenden Kugeln · 1 oder 2 drücken',
      loading: 'Talvoro wird geladen… {kb} KB',
      loadFailed: 'Das Spiel konnte nicht geladen werden: {why}',
      aborted: 'Das Spiel wurde angehalten: {why}',
      ended: 'Talvoro ist beendet. Eine Taste drücken oder tippen, um wieder zu spielen.',
      stopped: 'Talvoro wurde angehalten: {why}. Eine Taste drücken oder tippen, um neu zu starten.',
      errorCode: 'Fehler {code}',
      fullscreen: 'Vollbild',
      soundOn: 'Ton an',
      soundOff: 'Ton aus',
      setPuzzles: 'Rätsel {seed}',
      setDaily: 'Rätsel vom {date}',
      shareLink: 'Link zum Teilen',
      newPuzzles: 'Neue Rätsel',
      dailyPuzzle: 'Rätsel des Tages',
    },
    en: {
      title: 'Talvoro – jumping balls puzzle · press 1 or 2 to start',
      loading: 'Loading Talvoro… {kb} KB',
      loadFailed: 'The game could not be loaded: {why}',
      aborted: 'The game stopped: {why}',
      ended: 'Talvoro has ended. Press a key or tap to play again.',
      stopped: 'Talvoro stopped: {why}. Press a key or tap to start again.',
      errorCode: 'error {code}',
      fullscreen: 'Fullscreen',
      soundOn: 'Sound on',
      soundOff: 'Sound off',
      setPuzzles: 'puzzles {seed}',
      setDaily: 'puzzle of {date}',
      shareLink: 'link to share',
      newPuzzles: 'new puzzles',
      dailyPuzzle: 'puzzle of the day',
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
  self.text = function (key, values) {
    const text = Texts[self.language][key];
    return text.replace(/\{(\w+)\}/g, (all, name) => values && name in values ? values[name] : all);
  };
  // Every element with data-text="key" shows that text.
  self.showTexts = function () {
    document.documentElement.lang = self.language;
    document.title = self.text('title');
    for (const element of document.querySelectorAll('[data-text]'))
      element.textContent = self.text(element.dataset.text);
  };
  self.showTexts();
})();
