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
      tapBoard: ' Tippe auf ein Feld, um den Rahmen dorthin zu bringen, auf das helle Ziel, um zu springen.',
      padConnected: 'Controller: Steuerkreuz bewegt, A springt, X oder B nächstes Ziel, Start beendet, L und R sind 1 und 2; beim Namen wählt das Steuerkreuz die Buchstaben.',
    },
    en: {
      title: 'Talvoro – jumping balls puzzle · press 1 or 2 to start',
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
      tapBoard: ' Tap a cell to move the frame there, the highlighted target to jump.',
      padConnected: 'Controller: the d-pad moves, A jumps, X or B next target, Start ends, L and R are 1 and 2; for a name the d-pad picks the letters.',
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
