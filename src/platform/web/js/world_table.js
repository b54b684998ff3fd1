// The world table of the puzzle of the day, kept by talvoro-server: the
// page records its daily games from its start; when one ends, the page
// offers (asked once, remembered) to send the recording so far with the
// name typed into the table, and the puzzle's own table as the game read
// it at the start (a later game follows the name entries of the earlier
// ones, which that table decides); the server replays it to the last game
// it ends and keeps its own points. A result made offline
// waits and goes when the page is online again. Beside the game: the day's
// world top 10, the player's place, and a link to watch any row (the page
// plays its recording as the game's input). A failure says so in the
// status line; play goes on.
(function () {
  const self = Module.talvoro;
  const query = new URLSearchParams(location.search);
  const daily = query.has('daily') || query.has('date');
  const watching = query.get('watch');
  if (!daily || typeof fetch !== 'function') return;
  const day = query.get('date') || new Date().toISOString().slice(0, 10);
  const RecordPath = '/tmp/talvoro-record.txt';
  const WatchPath = '/tmp/talvoro-watch.txt';
  const Keys = { consent: 'talvoro.world.send', pending: 'talvoro.world.pending', mine: 'talvoro.world.mine.' + day };
  const Letters = { 129: 'ü', 132: 'ä', 142: 'Ä', 148: 'ö', 153: 'Ö', 154: 'Ü', 225: 'ß', 250: '·' };
  const panel = document.getElementById('world');
  const list = document.getElementById('world-top');
  const place = document.getElementById('world-place');
  const ask = document.getElementById('world-ask');
  let folder = null;
  const tablesAtStart = {};

  // Each set's own table as the game finds it, once the kept files are in
  // its folder; the day's set is known once the game has chosen it.
  const restore = self.storage.restore;
  self.storage.restore = async function (path) {
    await restore(path);
    folder = path;
    try {
      for (const id of FS.readdir(folder + '/sets')) {
        try { tablesAtStart[id] = FS.readFile(folder + '/sets/' + id + '/HISCORE.DAT', { encoding: 'utf8' }); } catch (e) { /* none */ }
      }
    } catch (error) { /* no sets yet */ }
  };

  // The table the day's set began with (none: the game's first table):
  // the set chosen is the first of the sets played last.
  function tableAtStart() {
    try {
      const id = FS.readFile(folder + '/sets/recent.txt', { encoding: 'utf8' }).split('\n')[0];
      return tablesAtStart[id] || '';
    } catch (error) {
      return '';
    }
  }

  function kept(key, fallback) {
    try { return JSON.parse(localStorage.getItem(key)) ?? fallback; } catch (e) { return fallback; }
  }
  function keep(key, value) {
    try { localStorage.setItem(key, JSON.stringify(value)); } catch (e) { /* not kept: asked again next time */ }
  }
  function tell(key, values) { self.say(key, values); }

  // The game's header lines are comments to the game's own script reader.
  function asScript(recording) {
    return recording.split('\n').map(line => /^(version|set) /.test(line) ? '# ' + line : line).join('\n');
  }

  async function api(path, options) {
    const response = await fetch(path, Object.assign({ cache: 'no-store' }, options));
    let body = null;
    try { body = await response.json(); } catch (e) { /* a recording, or a proxy's page */ }
    return { status: response.status, body: body };
  }

  function row(score, mine) {
    const item = document.createElement('li');
    item.value = score.place;
    const link = document.createElement('a');
    link.href = '?date=' + score.day + '&watch=' + score.id + (query.has('lang') ? '&lang=' + query.get('lang') : '');
    link.title = self.text('worldWatch');
    link.textContent = score.name + ' · ' + score.points;
    if (mine) item.className = 'mine';
    item.append(link);
    return item;
  }

  async function showTable() {
    try {
      const { status, body } = await api('api/scores?day=' + day + '&count=10');
      if (status !== 200) throw new Error(status);
      const mine = kept(Keys.mine, null);
      list.replaceChildren(...body.scores.map(score => row(score, mine && score.id === mine)));
      if (!body.scores.length) list.replaceChildren(Object.assign(document.createElement('li'), { textContent: self.text('worldEmpty') }));
      panel.hidden = false;
      if (mine) {
        const own = await api('api/scores/' + mine);
        if (own.status === 200) place.textContent = self.text('worldPlace', { place: own.body.score.place, points: own.body.score.points });
      }
    } catch (error) {
      tell('worldUnreachable');
    }
  }

  // One sender at a time: a game queued meanwhile is sent by the one running.
  let sending = null;
  function sendPending() {
    sending = (sending || Promise.resolve()).then(sendWaiting);
    return sending;
  }

  // Sends what waits; a refusal drops it (saying why), no connection keeps it.
  async function sendWaiting() {
    const waiting = kept(Keys.pending, []);
    while (waiting.length && navigator.onLine !== false) {
      let answer;
      try {
        answer = await api('api/scores', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(waiting[0]) });
      } catch (error) {
        tell('worldQueued');
        return;
      }
      if (answer.status >= 500 || answer.status === 429) {
        tell('worldQueued');
        return;
      }
      waiting.shift();
      keep(Keys.pending, waiting);
      if (answer.status === 200 || answer.status === 201) {
        keep(Keys.mine, answer.body.score.id);
        tell('worldSent', { place: answer.body.score.place, points: answer.body.score.points });
      } else {
        tell('worldRefused', { why: answer.body && answer.body.message || answer.status });
      }
    }
    showTable();
  }

  function queue(submission) {
    const waiting = kept(Keys.pending, []);
    waiting.push(submission);
    keep(Keys.pending, waiting);
    sendPending();
  }

  // Games ended while the question waits for its answer go with it.
  let unanswered = [];
  function offer(submission) {
    const consent = kept(Keys.consent, null);
    if (consent === true) return queue(submission);
    if (consent === false) return;
    unanswered.push(submission);
    ask.hidden = false;
    const answer = yes => () => {
      keep(Keys.consent, yes);
      ask.hidden = true;
      const games = unanswered;
      unanswered = [];
      if (yes) games.forEach(queue);
    };
    document.getElementById('world-yes').onclick = answer(true);
    document.getElementById('world-no').onclick = answer(false);
  }

  // The trace a test asked for (--trace), as far as the game has come.
  function traceSoFar() {
    const at = Module.arguments.indexOf('--trace');
    try { return at < 0 ? null : FS.readFile(Module.arguments[at + 1], { encoding: 'utf8' }); } catch (error) { return null; }
  }

  self.gameEnded = function (version, points, nameCodes) {
    if (watching) return;
    const name = nameCodes.map(code => Letters[code] || String.fromCharCode(code)).join('');
    if (!name.trim()) return tell('worldNoName');
    let recording;
    try {
      recording = FS.readFile(RecordPath, { encoding: 'utf8' });
    } catch (error) {
      return tell('worldUnreachable');
    }
    // The recorder heads the recording with its version and set itself.
    const headed = /^version /.test(recording) ? recording : 'version ' + version + '\nset daily ' + day + '\n' + recording;
    if (self.testHooks) self.testHooks.gamesEnded = (self.testHooks.gamesEnded || []).concat([{ points: points, recording: headed, trace: traceSoFar() }]);
    const submission = { name: name, day: day, recording: headed };
    const table = tableAtStart();
    if (table) submission.table = table;
    offer(submission);
  };

  if (watching) {
    self.storage.keepNothing = true;
    // Its result and its name entry are the other player's: the viewer is
    // offered no Share and not asked to type.
    self.resultToShare = function () {};
    self.setTextWanted = function () {};
    // The status line says, level by level, that the game is watched.
    self.levelShown = function (level) {
      if (level > 0) tell('worldWatchingLevel', { set: self.setWords || { key: 'gameSet' }, level: level });
      else tell('worldWatching');
    };
    // The row's recording is the game's input, fetched before the game starts.
    Module.preRun = [].concat(Module.preRun || [], () => {
      addRunDependency('world-watch');
      fetch('api/scores/' + encodeURIComponent(watching) + '/recording').then(async response => {
        if (!response.ok) throw new Error(response.status);
        FS.writeFile(WatchPath, asScript(await response.text()));
        Module.arguments.push('--input', WatchPath);
        tell('worldWatching');
      }).catch(() => tell('worldUnreachable')).finally(() => removeRunDependency('world-watch'));
    });
  } else {
    Module.arguments.push('--record', RecordPath);
  }
  window.addEventListener('online', sendPending);
  sendPending();
})();
