// The set of levels this page plays: ?puzzles=SEED, or ?daily (the puzzle
// of today by the local date; &date=YYYY-MM-DD for another day), become the program's
// arguments. The page names the set, links to it for sharing, and offers a
// new random set and the puzzle of the day.
(function () {
  const self = Module.talvoro;
  const query = new URLSearchParams(location.search);
  const seed = query.get('puzzles');
  const two = n => String(n).padStart(2, '0'), now = new Date();
  const day = query.get('date') || now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' + two(now.getDate());
  const keep = query.has('lang') ? '&lang=' + encodeURIComponent(query.get('lang')) : '';
  let name = '', link = '', asked = '';
  Module.arguments = Module.arguments || [];
  if (seed !== null) {
    Module.arguments.push('--puzzles', seed);
    name = self.text('setPuzzles', { seed: seed });
    link = '?puzzles=' + encodeURIComponent(seed);
    asked = seed;
  } else if (query.has('daily') || query.has('date')) {
    Module.arguments.push('--date', day);
    name = self.text('setDaily', { date: day });
    link = '?daily&date=' + day;
    asked = day;
  }

  function randomSeed() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return String(words[0] * 2097152 + (words[1] >>> 11));   // 53 random bits
  }

  function anchor(key, href) {
    const a = document.createElement('a');
    a.textContent = self.text(key);
    a.href = href;
    return a;
  }

  const bar = document.getElementById('puzzles');
  if (name) {
    document.title = 'Talvoro – ' + name;
    self.status(name);
    const shown = document.createElement('span');
    shown.id = 'set-name';
    shown.textContent = name;
    bar.append(shown, ' · ', anchor('shareLink', link + keep));
    bar.lastChild.id = 'share-link';
    bar.append(' · ');
  }
  bar.append(anchor('newPuzzles', '?puzzles=' + randomSeed() + keep), ' · ', anchor('dailyPuzzle', '?daily' + keep));

  // The program refused the set the address asks for (a wrong command
  // line, before anything started): the page says why and offers what can
  // be played instead; the footer no longer names or shares that set.
  self.refusedSet = function (code) {
    if (!name || code !== 64) return false;
    for (const id of ['set-name', 'share-link']) {
      const element = document.getElementById(id);
      if (element) { element.nextSibling.remove(); element.remove(); }
    }
    document.title = self.text('title');
    self.status('');
    const home = anchor('shippedSet', location.pathname + (keep ? '?' + keep.slice(1) : ''));
    home.id = 'shipped-set';
    self.notStarted(self.text('badSet', { set: asked }),
      [home, anchor('newPuzzles', '?puzzles=' + randomSeed() + keep), anchor('dailyPuzzle', '?daily' + keep)]);
    return true;
  };
})();
