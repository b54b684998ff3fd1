// Practice on the page: ?practice in the address, or the switch below the
// screen (kept for the next visit like the language), starts the game
// with --practice: no clock, no table, take-back and hints. The page and
// its title say "Übung" / "Practice" while it is on.
(function () {
  const self = Module.talvoro;
  const StoreKey = 'talvoro.practice';
  const query = new URLSearchParams(location.search);

  function kept() {
    try { return localStorage.getItem(StoreKey) === '1'; } catch (e) { return false; }
  }

  self.practice = query.has('practice') || kept();
  if (self.practice) {
    Module.arguments = (Module.arguments || []).concat(['--practice']);
    document.body.classList.add('practice');
  }

  const button = document.getElementById('practice');
  function show() {
    button.setAttribute('aria-pressed', String(self.practice));
    if (self.practice) document.title = self.text('practice') + ' – ' + document.title;
  }
  // The switch takes effect at the next start: the game running keeps its rules.
  button.addEventListener('click', () => {
    const on = button.getAttribute('aria-pressed') !== 'true';
    try { localStorage.setItem(StoreKey, on ? '1' : '0'); } catch (e) { /* for this page only */ }
    const address = new URL(location.href);
    if (on) address.searchParams.set('practice', '');
    else address.searchParams.delete('practice');
    history.replaceState(history.state, '', address);
    button.setAttribute('aria-pressed', String(on));
    self.say(on ? 'practiceNext' : 'practiceOffNext');
  });
  show();
})();
