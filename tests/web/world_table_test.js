// The world table in headless Chromium, against a real talvoro-server
// (SQLite) serving the page: a finished game of the day is sent (asked
// once), shows in the world top 10, a second game of the same page load
// goes too, and a row is watched, played back in the page from its
// recording, saying so, and keeping none of the watched game's files. Both games, as the page recorded them, replay natively
// headless to the page's trace and points.
//   node world_table_test.js BUILD_DIR PAGE_DIR WORK_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { spawn, execFileSync } = require('child_process');
const { launch, runCases } = require('./chromium');

const [buildDir, pageDir, workDir] = process.argv.slice(2).map(p => path.resolve(p));
const server = path.join(buildDir, 'talvoro-server');
const data = path.join(buildDir, 'data');
const day = new Date().toISOString().slice(0, 10);
const moves = ['ArrowRight', 'ArrowLeft', 'ArrowDown', 'ArrowUp'];
const keyName = { ArrowRight: 'right', ArrowLeft: 'left', ArrowDown: 'down', ArrowUp: 'up', Enter: 'enter' };

// The points the server gives a game of the day that types `keys` on the
// board, then Esc: played by its own replay mode.
function points(keys) {
  let t = 0;
  const lines = ['clock 12:00:00'];
  const key = (k, after) => { t += after; lines.push(`${t} key ${k}`); };
  key('2', 300); key('2', 300); key('x', 600); t += 1500;
  for (const k of keys) key(keyName[k], 600);
  key('esc', 1500);
  const out = execFileSync(server, ['--replay', day, '--data', data], { input: lines.join('\n') + '\n' });
  return JSON.parse(String(out)).points || 0;
}

// Two jumps on today's first board, found by trying: the cursor walked to
// a cell, Enter shows its targets, Enter jumps to the first.
function twoJumps() {
  let keys = [];
  for (let jump = 0; jump < 2; jump++) {
    const before = points(keys);
    let found = null;
    for (let row = 0; row < 6 && !found; row++) {
      for (let col = 0; col < 6 && !found; col++) {
        const walk = Array(row).fill('ArrowDown').concat(Array(col).fill('ArrowRight'));
        const back = Array(6).fill('ArrowUp').concat(Array(6).fill('ArrowLeft'));
        const tried = keys.concat(back, walk, ['Enter', 'Enter']);
        if (points(tried) > before) found = tried;
      }
    }
    if (!found) throw new Error('no jump found on the board of ' + day);
    keys = found;
  }
  return keys;
}

function startServer(db) {
  const portFile = path.join(workDir, 'port');
  fs.rmSync(portFile, { force: true });
  const child = spawn(server, ['--page', pageDir, '--data', data, '--db', db, '--port', '0', '--port-file', portFile, '--rate', '0'],
                      { stdio: 'ignore' });
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const look = () => {
      const text = fs.existsSync(portFile) ? fs.readFileSync(portFile, 'utf8') : '';
      if (text.endsWith('\n')) return resolve({ child, url: `http://127.0.0.1:${text.trim()}/` });
      if (Date.now() - started > 20000) return reject(new Error('talvoro-server did not start'));
      setTimeout(look, 50);
    };
    look();
  });
}

// The game as the page played it, played again by the native program
// headless from the page's recording: the page's trace, up to where the
// game ended, is the start of the native one, which reads no key after it,
// and the game named `name` has the page's points in the native table.
function replayedNatively(game, name) {
  const folder = fs.mkdtempSync(path.join(workDir, 'native-'));
  for (const entry of fs.readdirSync(data)) fs.symlinkSync(path.join(data, entry), path.join(folder, entry));
  fs.writeFileSync(path.join(folder, 'game.txt'), game.recording);
  try {
    execFileSync(path.join(buildDir, 'talvoro'), ['--headless', '--input', 'game.txt', '--trace', 'trace.txt'],
                 { cwd: folder, stdio: 'ignore' });
  } catch (error) {
    if (error.status !== 3) throw error;   // the input ends where the page's recording did
  }
  const trace = fs.readFileSync(path.join(folder, 'trace.txt'), 'utf8');
  if (!game.trace || !trace.startsWith(game.trace))
    throw new Error('the native trace is not the page\'s: ' + firstDifference(game.trace || '', trace));
  const after = trace.slice(game.trace.length).split('\n').filter(line => / key /.test(line));
  if (after.length) throw new Error('the native game read keys the page did not: ' + after.join(', '));
  const sets = path.join(folder, 'sets');
  const set = fs.readdirSync(sets).find(entry => fs.existsSync(path.join(sets, entry, 'HISCORE.DAT')));
  const table = fs.readFileSync(path.join(sets, set, 'HISCORE.DAT'), 'latin1').split('\r\n');
  const points = Number(table[table.indexOf(name, 10) - 10]);
  if (points !== game.points) throw new Error(`${name}: ${game.points} points in the page, ${points} replayed natively`);
  fs.rmSync(folder, { recursive: true, force: true });
}

function firstDifference(a, b) {
  const x = a.split('\n'), y = b.split('\n');
  const at = x.findIndex((line, k) => line !== y[k]);
  return `line ${at + 1}: page "${x[at]}", native "${y[at]}"`;
}

async function sendAndWatch(context, url, keys) {
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => { window.talvoroTestHooks = { arguments: ['--trace', '/tmp/talvoro-trace.txt'] }; });
  await page.goto(url + '?daily&date=' + day, { waitUntil: 'load' });
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 20000 });
  await page.focus('#screen');
  const press = async (key, ms) => { await page.keyboard.press(key); await new Promise(r => setTimeout(r, ms)); };
  await press('2', 300); await press('2', 300); await press('x', 600);
  await new Promise(r => setTimeout(r, 1500));
  for (const key of keys) await press(key, 600);
  await press('Escape', 6000);   // the game ends: its picture, then the table
  for (const key of ['W', 'e', 'b']) await press(key, 200);
  await press('Enter', 500);
  await page.waitForSelector('#world-ask:not([hidden])', { timeout: 10000 });
  await page.click('#world-yes');
  await page.waitForFunction(() => [...document.querySelectorAll('#world-top a')].some(a => a.textContent.startsWith('Web · ')),
                             { timeout: 20000 });
  const shown = await page.$eval('#world-top a', a => [a.textContent, a.getAttribute('href')]);
  if (!/^Web · [1-9]\d* ?$/.test(shown[0].trim())) throw new Error('the world table shows ' + shown[0]);
  // A second game in the same page load: the answer is remembered, the
  // game goes by itself, and the server scores it after the first.
  await page.focus('#screen');
  await press('x', 1500);
  for (const key of keys) await press(key, 250);
  await press('Escape', 6000);
  for (const key of ['Z', 'w', 'e', 'i']) await press(key, 200);
  await press('Enter', 500);
  await page.waitForFunction(() => [...document.querySelectorAll('#world-top a')].some(a => a.textContent.startsWith('Zwei · ')),
                             { timeout: 20000 });
  const asked = await page.$eval('#world-ask', a => !a.hidden);
  if (asked) throw new Error('the second game asked again');
  // Both games replayed natively to the page's trace and points, which
  // are the server's.
  const games = await page.evaluate(() => Module.talvoro.testHooks.gamesEnded);
  if (games.length !== 2) throw new Error(games.length + ' games ended in the page');
  replayedNatively(games[0], 'Web');
  replayedNatively(games[1], 'Zwei');
  const rows = await page.$$eval('#world-top a', links => links.map(a => a.textContent.trim()));
  for (const [name, game] of [['Web', games[0]], ['Zwei', games[1]]]) {
    if (!rows.includes(name + ' · ' + game.points)) throw new Error(`${name} has ${game.points} points in the page; the world table shows ${rows.join(', ')}`);
  }
  // Watched: the row's recording is the page's input.
  const keptBefore = await page.evaluate(keptInStore);
  await page.evaluateOnNewDocument(() => {
    new MutationObserver(() => { if (document.body.classList.contains('name-wanted')) window.nameWantedSeen = true; })
      .observe(document.documentElement, { subtree: true, attributes: true, attributeFilter: ['class'] });
  });
  await page.click('#world-top a');
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0 &&
                             Module.arguments.includes('--input'), { timeout: 20000 });
  const status = await page.$eval('#status', s => s.textContent);
  const watching = await page.evaluate(() => Module.talvoro.text('worldWatching'));
  if (status !== watching) throw new Error('while watching the status line says ' + status);
  const presents = await page.evaluate(() => Module.talvoro.testHooks.presents);
  await page.waitForFunction(n => Module.talvoro.testHooks.presents > n + 20, { timeout: 20000 }, presents);
  // On the board the status line still says the game is watched.
  const level = await page.evaluate(() => Module.talvoro.text('worldWatchingLevel',
    { set: Module.talvoro.setNameText() || Module.talvoro.text('gameSet'), level: 1 }));
  await page.waitForFunction(text => document.getElementById('status').textContent === text, { timeout: 20000 }, level)
    .catch(async () => { throw new Error('on the watched board the status line says ' + await page.$eval('#status', s => s.textContent)); });
  // The watched game is the other player's: it finds none of the viewer's
  // files, and once it has typed its name into its table, the viewer's
  // kept files (table, saved game, statistics) are as they were.
  const found = await page.evaluate(() => Module.talvoro.storage.keptFiles().filter(name => /HISCORE\.DAT$/.test(name) &&
    FS.readFile(name, { encoding: 'utf8' }).includes('Web')));
  if (found.length) throw new Error('the watched game found the viewer\'s table ' + found.join(', '));
  await page.waitForFunction(() => Module.talvoro.storage.keptFiles().some(name => /HISCORE\.DAT$/.test(name) &&
    FS.readFile(name, { encoding: 'utf8' }).includes('Web')), { timeout: 120000, polling: 500 });
  await page.waitForFunction(() => Module.talvoro.storage.settled(), { timeout: 10000 });
  if (await page.evaluate(keptInStore) !== keptBefore) throw new Error('watching a game changed the viewer\'s kept files');
  // Its result and its name entry are the other player's.
  if (await page.$eval('#share', b => !b.hidden)) throw new Error('the watched game\'s result is offered to share');
  if (await page.evaluate(() => window.nameWantedSeen === true)) throw new Error('the viewer was asked to type the watched game\'s name');
}

// The page's kept files in the browser's store, as one text.
async function keptInStore() {
  const entries = await Module.talvoro.store.readAll();
  return JSON.stringify(entries.map(entry =>   // in the order of their keys
    [entry.key, Array.from(entry.value instanceof Uint8Array ? entry.value : new Uint8Array(entry.value))]));
}

(async () => {
  fs.mkdirSync(workDir, { recursive: true });
  const keys = twoJumps();
  const { child, url } = await startServer(path.join(workDir, 'scores.db'));
  const browser = await launch(workDir);
  let failed = 1;
  try {
    failed = await runCases(browser, [['daily games sent, shown in the world table and watched',
                                       context => sendAndWatch(context, url, keys)]], workDir);
  } finally {
    await browser.close();
    child.kill();
  }
  process.exit(failed ? 1 : 0);
})().catch(error => { console.log('FAIL ' + error.message); process.exit(1); });
