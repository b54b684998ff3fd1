// The player's records on the page: the Share button when a game of the
// day or of a seed ends (the phone's share sheet, else the clipboard with a
// confirmation), the statistics panel with its bars, the archive of the
// last 30 days and any other past day, and the code that moves records to
// another browser. The game makes the result's text and the figures
// (shell/web_records.cpp); the page only shows them, in its own words.
// A link that would leave a game in play asks first.
(function () {
  const self = Module.talvoro;
  const text = (key, values) => self.text(key, values);
  let result = '';

  // The local date, as the game's puzzle of the day follows it.
  self.localDate = function (date) {
    const d = date || new Date();
    const two = n => String(n).padStart(2, '0');
    return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate());
  };

  const confirmation = document.getElementById('shared');
  function confirm(key) {
    confirmation.textContent = text(key);
    confirmation.hidden = false;
    clearTimeout(confirm.timer);
    confirm.timer = setTimeout(() => { confirmation.hidden = true; }, 6000);
  }

  const share = document.getElementById('share');
  self.resultToShare = function (shared) {
    result = shared;
    share.hidden = false;
  };
  share.addEventListener('click', async () => {
    // In the page's language now, which its switch may have changed since the game ended.
    result = call('web_share_text', self.language) || result;
    if (navigator.share) {
      try { await navigator.share({ text: result }); return; } catch (error) {
        if (error && error.name === 'AbortError') return;   // the player closed the sheet
      }
    }
    try {
      await navigator.clipboard.writeText(result);
      confirm('copied');
    } catch (error) {
      confirm('notCopied');
    }
  });

  // Leaving a game in play asks first.
  document.addEventListener('click', event => {
    const link = event.target.closest && event.target.closest('a[href^="?"]');
    if (link && self.playing && !window.confirm(text('leaveGame'))) event.preventDefault();
  });

  // The game's function `name` with texts after it, its answer as a text.
  function call(name) {
    const fn = Module['_' + name];
    if (typeof fn !== 'function' || !self.startedAt) return null;
    const inputs = Array.prototype.slice.call(arguments, 1).map(argument => allocateUTF8(argument));
    const pointer = fn.apply(null, inputs);
    for (const input of inputs) _free(input);
    const answer = pointer ? UTF8ToString(pointer) : null;
    if (pointer) _free(pointer);
    return answer;
  }

  function element(tag, className, content) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (content !== undefined) e.textContent = content;
    return e;
  }

  function dayLink(date) {
    const a = element('a', '', date);
    a.href = '?daily&date=' + date + self.languageQuery();
    return a;
  }

  function dayText(day) {
    if (!day) return text('notPlayed');
    return day.won ? text('dayWon', { points: day.points })
      : text('dayReached', { level: day.cleared + 1, points: day.points });
  }

  // The bars of how far the games of one kind got: for the sets of 19
  // levels (`full`) every count up to all of them, for folders as far as
  // any game got.
  function bars(cleared, full) {
    const list = element('div', 'bars');
    const most = Math.max(1, ...cleared);
    const count = full ? Math.max(cleared.length, full + 1) : Math.max(cleared.length, 1);
    for (let n = 0; n < count; ++n) {
      const games = cleared[n] || 0;
      const row = element('div', 'bar-row');
      row.append(element('span', 'bar-label', n === full ? text('allLevels') : String(n)));
      const bar = element('span', 'bar', String(games));
      bar.style.width = Math.max(4, 100 * games / most) + '%';
      if (games === 0) bar.classList.add('none');
      row.append(bar);
      list.append(row);
    }
    return list;
  }

  function fillStats(stats) {
    const body = document.getElementById('stats-body');
    body.replaceChildren();
    // Each number after its words: no word has to agree with it ("1 days").
    const streak = element('p', 'streak');
    streak.append(text('streakNow') + ': ', element('strong', '', String(stats.streak)), ' · ' + text('streakBest') + ': ',
      element('strong', '', String(stats.bestStreak)));
    body.append(streak);
    const table = element('table', 'kinds');
    const head = element('tr');
    head.append(element('th'), element('th', '', text('played')), element('th', '', text('playedToEnd')));
    table.append(head);
    for (const kind of ['daily', 'puzzles', 'levels']) {
      const row = element('tr');
      row.append(element('td', '', text('kind_' + kind)), element('td', '', String(stats.kinds[kind].played)),
        element('td', '', String(stats.kinds[kind].ended)));
      table.append(row);
    }
    body.append(table);
    body.append(element('h3', '', text('howFar')));
    // Each kind's games on bars of their own, under its name; before any
    // game ended, the empty bars of the puzzle of the day.
    const ended = ['daily', 'puzzles', 'levels'].filter(kind => stats.kinds[kind].ended > 0);
    for (const kind of ended.length ? ended : ['daily']) {
      const part = element('div', 'kind-bars');
      part.dataset.kind = kind;
      part.append(element('h4', '', text('kind_' + kind)), bars(stats.kinds[kind].cleared, kind === 'levels' ? 0 : 19));
      body.append(part);
    }
    const best = Object.entries(stats.best);
    if (best.length) {
      body.append(element('h3', '', text('bestScores')));
      const list = element('ul', 'best');
      for (const entry of best.slice(-12)) {   // (the page's minifier takes no destructuring here)
        const key = entry[0], points = entry[1];
        const name = key.startsWith('daily-') ? text('setDaily', { date: key.slice(6) })
          : key.startsWith('puzzles-') ? text('setPuzzles', { seed: key.slice(8) }) : key;
        list.append(element('li', '', name + ': ' + points));
      }
      body.append(list);
    }
  }

  function fillArchive(stats) {
    const list = document.getElementById('archive-list');
    list.replaceChildren();
    const today = new Date();
    for (let back = 0; back < 30; ++back) {
      const day = new Date(today.getFullYear(), today.getMonth(), today.getDate() - back);
      const date = self.localDate(day);
      const item = element('li');
      const entry = stats.days[date];
      item.append(dayLink(date), ' ', element('span', entry ? (entry.won ? 'won' : 'reached') : 'none', dayText(entry)));
      list.append(item);
    }
    document.getElementById('archive-date').max = self.localDate(today);
  }

  const panel = document.getElementById('records');
  function open(which) {
    const json = call('web_stats_json');
    if (json === null) return;
    const stats = JSON.parse(json);
    fillStats(stats);
    fillArchive(stats);
    for (const part of panel.querySelectorAll('section')) part.hidden = part.id !== which;
    document.getElementById('import-said').textContent = '';
    panel.hidden = false;
  }
  self.openRecords = open;
  document.getElementById('stats-button').addEventListener('click', () => open('stats'));
  document.getElementById('archive-button').addEventListener('click', () => open('archive'));
  document.getElementById('records-close').addEventListener('click', () => { panel.hidden = true; self.canvas.focus(); });
  document.getElementById('move-button').addEventListener('click', () => {
    open('move');
    document.getElementById('export-code').value = call('web_export_code') || '';
  });

  document.getElementById('archive-open').addEventListener('click', () => {
    const date = document.getElementById('archive-date').value;
    if (!/^\d{4}-\d{2}-\d{2}$/.test(date)) return;
    if (self.playing && !window.confirm(text('leaveGame'))) return;
    location.search = '?daily&date=' + date + self.languageQuery();
  });
  document.getElementById('export-copy').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(document.getElementById('export-code').value);
      confirm('copied');
    } catch (error) {
      document.getElementById('export-code').select();
    }
  });
  document.getElementById('import-button').addEventListener('click', async () => {
    const code = document.getElementById('import-code').value;
    // Under the lock every tab takes around its kept files, with the
    // folder brought up to date first (storage.js).
    await self.storage.lock(4000);
    let answer;
    try { answer = call('web_import_code', code, self.language); } finally { self.storage.unlock(); }
    const said = document.getElementById('import-said');
    if (answer === null) return;
    const taken = answer.startsWith('1 ');
    said.textContent = taken ? text('imported') : answer.slice(2);
    said.className = taken ? 'good' : 'bad';
    if (taken) {
      document.getElementById('import-code').value = '';
      const stats = JSON.parse(call('web_stats_json'));
      fillStats(stats);
      fillArchive(stats);
    }
  });
  // A clicked button gives the focus back, so that space and Enter go to
  // the game and do not press it again (as the page's other buttons).
  document.getElementById('records-bar').addEventListener('click', event => {
    if (event.target.blur) event.target.blur();
  });
  // Keys typed in the panel's fields are the field's, not the game's.
  panel.addEventListener('keydown', event => event.stopPropagation());
})();
