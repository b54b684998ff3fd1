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
  let words = null, link = '', asked = '';
  Module.arguments = Module.arguments || [];
  if (seed !== null) {
    Module.arguments.push('--puzzles', seed);
    words = { key: 'setPuzzles', values: { seed: seed } };
    link = '?puzzles=' + encodeURIComponent(seed);
    asked = seed;
  } else if (query.has('daily') || query.has('date')) {
    Module.arguments.push('--date', day);
    words = { key: 'setDaily', values: { date: day } };
    link = '?daily&date=' + day;
    asked = day;
  }
  self.setWords = words;
  self.setName = self.setNameText();

  function randomSeed() {
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return String(words[0] * 2097152 + (words[1] >>> 11));   // 53 random bits
  }

  // The links and the set's name carry their key: the language switch
  // writes them anew.
  function anchor(key, href) {
    const a = document.createElement('a');
    a.dataset.text = key;
    a.textContent = self.text(key);
    a.href = href;
    return a;
  }

  const bar = document.getElementById('puzzles');
  if (words) {
    document.title = self.text('setTitle', { set: self.setName });
    const shown = document.createElement('span');
    shown.id = 'set-name';
    shown.dataset.text = words.key;
    shown.dataset.values = JSON.stringify(words.values);
    shown.textContent = self.setName;
    // Hidden while the status line names the set with its level (page.css).
    const named = document.createElement('span');
    named.id = 'set-named';
    named.append(shown, ' · ');
    bar.append(named, anchor('shareLink', link + keep));
    bar.lastChild.id = 'share-link';
    bar.append(' · ');
  }
  bar.append(anchor('newPuzzles', '?puzzles=' + randomSeed() + keep), ' · ', anchor('dailyPuzzle', '?daily' + keep));

  // The program refused the set the address asks for (a wrong command
  // line, before anything started): the page says why and offers what can
  // be played instead; the footer no longer names or shares that set.
  self.refusedSet = function (code) {
    if (!words || code !== 64) return false;
    self.setWords = null;
    self.setName = '';
    const named = document.getElementById('set-named'), share = document.getElementById('share-link');
    if (named) named.remove();
    if (share) { share.nextSibling.remove(); share.remove(); }
    document.title = self.text('title');
    self.say(null);
    const home = anchor('shippedSet', location.pathname + (keep ? '?' + keep.slice(1) : ''));
    home.id = 'shipped-set';
    self.notStarted(self.text('badSet', { set: asked }),
      [home, anchor('newPuzzles', '?puzzles=' + randomSeed() + keep), anchor('dailyPuzzle', '?daily' + keep)]);
    return true;
  };
})();
