// The player's records on the page, in headless Chromium: a finished game
// of the day offers Share and the clipboard receives the result, the
// statistics panel and the archive show the game (in both languages, with
// screenshots in WORK_DIR), a link asks before it leaves a game in play,
// two tabs ending games at once both count, a code exported from one
// browser imports into another, and a damaged statistics file is set aside,
// said on the status line in the page's language, and the game counts on
// afresh.
//   node records_test.js PAGE_DIR WORK_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { serve, launch, testHooks, runCases } = require('./chromium');

const [pageDir, workDir] = process.argv.slice(2).map(p => path.resolve(p));
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
let url = '';

function today() {
  const d = new Date(), two = n => String(n).padStart(2, '0');
  return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate());
}

function expect(what, ok) { if (!ok) throw new Error(what); }

// A page of `query` in `context`, with the clipboard granted and without a
// share sheet (as on a desktop), so that Share copies; `phone`: a phone's
// screen held upright, touch and all.
async function openPage(context, query, phone) {
  await context.overridePermissions(new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await context.newPage();
  await testHooks(page);
  page.errors = [];
  page.on('pageerror', error => page.errors.push(error.message));
  await page.evaluateOnNewDocument(() => { delete Navigator.prototype.share; });
  await page.setViewport(phone ? { width: 390, height: 844, isMobile: true, hasTouch: true } : { width: 1000, height: 800 });
  await page.goto(url + query);
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 20000 });
  return page;
}

async function press(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await sleep(120);
  }
}

// The dialog answered (EGA, keyboard), the title skipped, and the game
// ended with Esc at once.
async function playToEnd(page) {
  await page.focus('#screen');
  await press(page, '2', '2');
  await sleep(1200);
  await press(page, 'x');
  await page.waitForFunction(() => Module.talvoro.playing === true, { timeout: 10000 });
  await press(page, 'Escape');
  await page.waitForFunction(() => !document.getElementById('share').hidden, { timeout: 15000 });
}

async function statsFile(page) {
  await page.waitForFunction(() => Module.talvoro.storage.settled(), { timeout: 10000 });
  return page.evaluate(() => {
    try { return new TextDecoder().decode(FS.readFile('/game/statistics.txt')); } catch (e) { return ''; }
  });
}

function shareAndPanels(lang) {
  return async context => {
    const date = today();
    const page = await openPage(context, `?daily&lang=${lang}`);
    await playToEnd(page);
    await page.click('#share');
    await page.waitForFunction(() => !document.getElementById('shared').hidden, { timeout: 5000 });
    const shared = await page.evaluate(() => navigator.clipboard.readText());
    const words = lang === 'en' ? ['puzzle of ' + date, '0 of 19 levels', '0 points']
      : ['Rätsel vom ' + date, '0 von 19 Leveln', '0 Punkte'];
    for (const word of [...words, '\u{1F7E5}', '?daily&date=' + date])
      expect(`the clipboard holds ${JSON.stringify(shared)}, without ${word}`, shared.includes(word));
    expect('the result shows a board', !/[0-9]\s[0-9]\s[0-9]/.test(shared));
    const status = await page.$eval('#status', e => e.textContent);
    expect(`after the game the status line says ${JSON.stringify(status)}`, !/level/i.test(status));
    await page.screenshot({ path: path.join(workDir, `${lang}-share.png`) });

    await page.click('#stats-button');
    const stats = await page.$eval('#stats-body', e => e.innerText);
    expect(`the statistics say ${JSON.stringify(stats)}`, /1\s/.test(stats) && stats.includes(lang === 'en' ? 'Puzzles of the day' : 'Rätsel des Tages'));
    expect('the streak is not 1', await page.$eval('#stats .streak strong', e => e.textContent) === '1');
    await page.screenshot({ path: path.join(workDir, `${lang}-stats.png`) });

    await page.click('#records-close');
    await page.click('#archive-button');
    expect('the archive is not shown', await page.$eval('#archive', e => !e.hidden && !e.closest('#records').hidden));
    const first = await page.$eval('#archive-list li', e => e.innerText);
    expect(`the archive's first day says ${JSON.stringify(first)}`,
      first.includes(date) && first.includes(lang === 'en' ? 'reached level 1' : 'bis Level 1'));
    const link = await page.$eval('#archive-list li:nth-child(2) a', a => a.getAttribute('href'));
    expect(`a past day's link is ${link}`, /^\?daily&date=\d{4}-\d{2}-\d{2}/.test(link));
    await page.screenshot({ path: path.join(workDir, `${lang}-archive.png`) });
    expect('errors: ' + page.errors.join('; '), page.errors.length === 0);
  };
}

// The DE/EN switch after a game: Share gives the result in the page's new
// language, a refused code is told in it, and every link of the page that
// named the language now names the new one.
async function switchAfterTheGame(context) {
  const date = today();
  const page = await openPage(context, '?daily&lang=en');
  await playToEnd(page);
  await page.click('#language button[data-lang="de"]');
  await page.click('#share');
  await page.waitForFunction(() => !document.getElementById('shared').hidden, { timeout: 5000 });
  const shared = await page.evaluate(() => navigator.clipboard.readText());
  for (const word of ['Rätsel vom ' + date, '0 von 19 Leveln', '0 Punkte'])
    expect(`after the switch the clipboard holds ${JSON.stringify(shared)}, without ${word}`, shared.includes(word));
  await page.click('#archive-button');
  const links = await page.$$eval('#puzzles a, #archive-list a', list => list.map(a => a.getAttribute('href')));
  for (const link of links)
    expect(`after the switch a link is ${link}`, link.endsWith('&lang=de') && !link.includes('lang=en'));
  expect('the footer and the archive have no links', links.length > 30);
  await page.click('#records-close');
  await page.click('#move-button');
  await page.type('#import-code', 'TALVORO1-xyz-00000000');
  await page.click('#import-button');
  await page.waitForFunction(() => document.getElementById('import-said').textContent !== '', { timeout: 5000 });
  const said = await page.$eval('#import-said', e => e.textContent);
  expect(`a refused code is told as ${JSON.stringify(said)}`, said.includes('beschädigt'));
  expect('errors: ' + page.errors.join('; '), page.errors.length === 0);
}

// A game of the day and one of a seed: each kind's games on bars of their
// own, under the kind's name, the bar of their levels cleared filled; in
// both languages every bar begins where the others do, its label on one
// line (a full bar once squeezed its label, "alle 19" over two lines).
async function barsPerKind(context) {
  for (const query of ['?daily&lang=en', '?puzzles=4711&lang=en']) {
    const page = await openPage(context, query);
    await playToEnd(page);
    await page.close();
  }
  const page = await openPage(context, '?lang=en');
  await page.click('#stats-button');
  const kinds = await page.$$eval('#stats .kind-bars', parts => parts.map(part => ({
    kind: part.dataset.kind, name: part.querySelector('h4').textContent,
    first: part.querySelector('.bar').textContent, filled: part.querySelectorAll('.bar:not(.none)').length })));
  expect(`the bars are ${JSON.stringify(kinds)}`, JSON.stringify(kinds) === JSON.stringify([
    { kind: 'daily', name: 'Puzzles of the day', first: '1', filled: 1 },
    { kind: 'puzzles', name: 'Puzzles from a seed', first: '1', filled: 1 }]));
  for (const lang of ['en', 'de']) {
    await page.click(`#language button[data-lang="${lang}"]`);
    await page.click('#records-close');
    await page.click('#stats-button');
    const rows = await page.$$eval('#stats .bar-row', list => list.map(row => ({
      label: row.querySelector('.bar-label').textContent, left: row.querySelector('.bar').getBoundingClientRect().left,
      height: row.querySelector('.bar-label').getBoundingClientRect().height })));
    for (const row of rows)
      expect(`${lang}: the bar of ${row.label} begins at ${row.left}, its label ${row.height} px high, the first ${JSON.stringify(rows[0])}`,
        Math.abs(row.left - rows[0].left) < 0.5 && Math.abs(row.height - rows[0].height) < 0.5);
  }
}

// On a phone held upright, in both languages: the panel within the screen,
// its title clear of the close button, every day of the archive on a line
// of its own, none over another.
function archiveOnAPhone(lang) {
  return async context => {
    const page = await openPage(context, `?daily&lang=${lang}`, true);
    await playToEnd(page);
    await page.click('#archive-button');
    const panel = await page.$eval('#records', e => { const r = e.getBoundingClientRect(); return [r.left, r.right]; });
    expect(`the panel lies at ${panel}`, panel[0] >= 0 && panel[1] <= 390);
    const title = await page.$eval('#archive h2', h => {
      const words = document.createRange();
      words.selectNodeContents(h);
      return { right: words.getBoundingClientRect().right, close: document.getElementById('records-close').getBoundingClientRect().left };
    });
    expect(`the title reaches ${title.right} px, the close button begins at ${title.close}`, title.right <= title.close);
    const days = await page.$$eval('#archive-list li', list => list.map(li => {
      const r = li.getBoundingClientRect(), a = li.querySelector('a').getBoundingClientRect();
      return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, line: a.height, text: li.innerText };
    }));
    expect(`the archive lists ${days.length} days`, days.length === 30);
    for (const [k, day] of days.entries()) {
      expect(`${JSON.stringify(day.text)} takes ${day.bottom - day.top} px, a line being ${day.line}`, day.bottom - day.top < 1.5 * day.line);
      for (const other of days.slice(k + 1))
        expect(`${JSON.stringify(day.text)} lies over ${JSON.stringify(other.text)}`,
          day.right <= other.left || other.right <= day.left || day.bottom <= other.top || other.bottom <= day.top);
    }
    await page.screenshot({ path: path.join(workDir, `${lang}-phone-archive.png`) });
  };
}

async function leavingAsks(context) {
  const page = await openPage(context, '?puzzles=4711&lang=en');
  await page.focus('#screen');
  await press(page, '2', '2');
  await sleep(1200);
  await press(page, 'x');
  await page.waitForFunction(() => Module.talvoro.playing === true, { timeout: 10000 });
  let asked = '';
  page.once('dialog', dialog => { asked = dialog.message(); dialog.dismiss(); });
  const before = page.url();
  await page.click('#share-link');
  await sleep(500);
  expect('leaving did not ask', asked.includes('game in play'));
  expect('the page left the game', page.url() === before);
}

async function twoTabs(context) {
  const a = await openPage(context, '?puzzles=77&lang=en'), b = await openPage(context, '?puzzles=77&lang=en');
  for (const page of [a, b]) {
    await page.bringToFront();
    await page.focus('#screen');
    await press(page, '2', '2');
    await sleep(1200);
    await press(page, 'x');
    await page.waitForFunction(() => Module.talvoro.playing === true, { timeout: 10000 });
  }
  // Both end one right after the other (a hidden tab waits: each is in
  // front as it ends); each counts into what the other may just have written.
  for (const page of [a, b]) {
    await page.bringToFront();
    await page.keyboard.press('Escape');
  }
  for (const page of [b, a]) {
    await page.bringToFront();
    await page.waitForFunction(() => !document.getElementById('share').hidden, { timeout: 15000 });
  }
  await sleep(500);
  const text = await statsFile(a);
  expect(`the statistics hold ${JSON.stringify(text)}`, / puzzles 2 2 2\n/.test(text));
}

// Puts `text` as the kept file `name` into the store of `context`, before
// the game's page opens.
async function keepFile(context, name, text) {
  const page = await context.newPage();
  await page.goto(url + 'page.css');
  await page.evaluate((name, text) => new Promise((resolve, reject) => {
    const request = indexedDB.open('talvoro', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onsuccess = () => {
      const transaction = request.result.transaction('files', 'readwrite');
      transaction.objectStore('files').put(new TextEncoder().encode(text), name);
      transaction.oncomplete = () => { request.result.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
  }), name, text);
  await page.close();
}

async function damagedStatistics(context) {
  const damaged = 'talvoro-stats 1\nnot a line of statistics\n';
  await keepFile(context, 'statistics.txt', damaged);
  const page = await openPage(context, '?daily&lang=de');
  await playToEnd(page);
  const status = () => page.$eval('#status', e => e.textContent);
  expect(`the status line says ${JSON.stringify(await status())}`,
    (await status()).includes('Die Statistik war beschädigt und liegt jetzt als statistics.damaged.txt'));
  await page.click('#language button[data-lang="en"]');
  expect(`in English the status line says ${JSON.stringify(await status())}`,
    (await status()).includes('The statistics were damaged and are kept as statistics.damaged.txt'));
  const fresh = await statsFile(page);
  expect(`the statistics after the game are ${JSON.stringify(fresh)}`, / daily 1 1 /.test(fresh));
  const aside = await page.evaluate(() => new TextDecoder().decode(FS.readFile('/game/statistics.damaged.txt')));
  expect(`the file set aside holds ${JSON.stringify(aside)}`, aside === damaged);
  expect('errors: ' + page.errors.join('; '), page.errors.length === 0);
}

async function moveRecords(context) {
  const page = await openPage(context, '?puzzles=99&lang=en');
  await playToEnd(page);
  await page.click('#move-button');
  const code = await page.$eval('#export-code', e => e.value);
  expect(`the code is ${code}`, code.startsWith('TALVORO1-'));
  const before = await statsFile(page);
  await page.type('#import-code', code.slice(0, 30) + 'x' + code.slice(31));
  await page.click('#import-button');
  await page.waitForFunction(() => document.getElementById('import-said').textContent !== '', { timeout: 5000 });
  expect('a damaged code was not refused', (await page.$eval('#import-said', e => e.textContent)).includes('damaged'));
  expect('a damaged code changed the statistics', await statsFile(page) === before);
  await page.close();

  const other = await context.browser().createIncognitoBrowserContext();
  try {
    const there = await openPage(other, '?lang=en');
    await there.click('#move-button');
    await there.$eval('#import-code', (e, code) => { e.value = code; }, code);
    await there.click('#import-button');
    await there.waitForFunction(() => document.getElementById('import-said').textContent.includes('Imported'), { timeout: 5000 });
    const moved = await statsFile(there);
    expect(`the imported statistics are ${JSON.stringify(moved)}`, / puzzles 1 1 1\n/.test(moved));
  } finally {
    await other.close();
  }
}

const Cases = [
  ['Share, statistics and archive in English', shareAndPanels('en')],
  ['Share, statistics and archive in German', shareAndPanels('de')],
  ['the switch of language after a game', switchAfterTheGame],
  ['each kind of set on bars of its own', barsPerKind],
  ['the archive on a phone in English', archiveOnAPhone('en')],
  ['the archive on a phone in German', archiveOnAPhone('de')],
  ['a link asks before it leaves a game', leavingAsks],
  ['two tabs ending games at once both count', twoTabs],
  ['records moved to another browser', moveRecords],
  ['damaged statistics set aside and said', damagedStatistics],
];

(async () => {
  fs.rmSync(workDir, { recursive: true, force: true });
  fs.mkdirSync(workDir, { recursive: true });
  const served = await serve(pageDir, 0);
  url = served.url;
  const browser = await launch(workDir);
  const failed = await runCases(browser, Cases, workDir);
  await browser.close();
  served.server.kill();
  process.exit(failed ? 1 : 0);
})();
