// The page tried as a hostile player would, in headless Chromium: two tabs
// that each earn a place and save, a store that refuses (a quota of one
// byte, a put that throws, an open that never answers, an upgrade in
// another tab), a store holding garbage, a 2 MB value, a number and a
// foreign key, a bad file set aside, downloads that fail or arrive short,
// a reload mid-name, a key after the end. Each case asserts what the store
// holds and what the page shows.
//   node storage_test.js PAGE_DIR WORK_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { serve, launch, testHooks, runCases } = require('./chromium');

const [pageDir, workDir] = process.argv.slice(2).map(p => path.resolve(p));
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
let url = '';

// A saved game the game loads: level 1, 100 s left, a board of ones.
const SavedGame = '0\r\n100\r\n0\r\n1\r\n' + '1\r\n'.repeat(36);

// --- The driver ------------------------------------------------------------

// A page in `context` (a fresh incognito one unless given): `before` runs
// in it ahead of the page's scripts, `respond` may answer its requests.
async function openPage(context, { before, respond, lang = 'en', quota } = {}) {
  const page = await context.newPage();
  await testHooks(page);
  page.errors = [];
  page.on('pageerror', error => page.errors.push(error.message));
  await page.setViewport({ width: 800, height: 600 });
  if (before) await page.evaluateOnNewDocument(before);
  if (respond) {
    await page.setRequestInterception(true);
    page.on('request', request => respond(request) || request.continue());
  }
  if (quota !== undefined) {
    const client = await page.target().createCDPSession();
    await client.send('Storage.overrideQuotaForOrigin', { origin: new URL(url).origin, quotaSize: quota });
  }
  await page.goto(url + '?lang=' + lang);
  return page;
}

async function running(page, ms = 10000) {
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: ms });
}

async function press(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await sleep(120);
  }
}

// The dialog answered (EGA, keyboard), the title skipped: a game runs.
async function toGame(page) {
  await press(page, '2', '2');
  await sleep(1200);
  await press(page, 'x');
  await sleep(1500);
}

// A jump of the ball right of the cursor: 5 points.
async function jump(page) {
  await press(page, 'ArrowRight', 'Enter');
  await sleep(1000);
}

// Esc ends the game; its points take a place, whose name is typed.
async function toNameEntry(page, name) {
  await press(page, 'Escape');
  await page.waitForFunction(() => document.body.classList.contains('name-wanted'), { timeout: 8000 });
  for (const c of name) await press(page, c);
}

async function settled(page) {
  await page.waitForFunction(() => Module.talvoro.storage.settled(), { timeout: 10000 });
}

const statusText = page => page.$eval('#status', e => e.textContent);

async function expectStatus(page, ...parts) {
  try {
    await page.waitForFunction(parts => parts.every(p => document.getElementById('status').textContent.includes(p)),
      { timeout: 8000 }, parts);
  } catch (error) {
    throw new Error(`the status line says "${await statusText(page)}", not ${JSON.stringify(parts)}`);
  }
}

// What the store holds, read in `page` (any page of the origin): each
// entry as its type and, for bytes, their text.
async function stored(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('talvoro');
    request.onsuccess = () => {
      const db = request.result, files = {};
      if (!db.objectStoreNames.contains('files')) { db.close(); return resolve(files); }
      const cursor = db.transaction('files').objectStore('files').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) { db.close(); return resolve(files); }
        files[c.key] = c.value instanceof Uint8Array
          ? { bytes: c.value.length, text: new TextDecoder('latin1').decode(c.value.slice(0, 2000)) } : { value: c.value };
        c.continue();
      };
    };
    request.onerror = () => reject(request.error);
  }));
}

// Puts `entries` (key: string for bytes, or any other value as it is)
// into the store of `context` before the game's page opens.
async function seed(context, entries) {
  const page = await context.newPage();
  await testHooks(page);
  await page.goto(url + 'page.css');
  await page.evaluate(entries => new Promise((resolve, reject) => {
    const request = indexedDB.open('talvoro', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onsuccess = () => {
      const transaction = request.result.transaction('files', 'readwrite');
      for (const [key, value] of Object.entries(entries))
        transaction.objectStore('files').put(value.text !== undefined
          ? Uint8Array.from(value.repeat ? value.text.repeat(value.repeat) : value.text, c => c.charCodeAt(0)) : value.value, key);
      transaction.oncomplete = () => { request.result.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
  }), entries);
  await page.close();
}

const fileOf = (page, name) => page.evaluate(name => {
  try { return new TextDecoder('latin1').decode(FS.readFile('/game/' + name)); } catch (e) { return null; }
}, name);

function expect(what, ok) { if (!ok) throw new Error(what); }

// --- The cases -------------------------------------------------------------

// Tab B opens before tab A saves; B saves after A. A's `l` loads B's game;
// both earn a place (A's later), and both places are kept.
async function twoTabs(context) {
  const a = await openPage(context), b = await openPage(context);
  await running(a);
  await running(b);
  await a.bringToFront();
  await toGame(a);
  await press(a, 's');
  await settled(a);
  await b.bringToFront();
  await toGame(b);
  await jump(b);   // B's game differs from A's, and has points
  await press(b, 's');
  await settled(b);
  const saved = (await stored(b))['Savegame.dat'].text;
  await a.bringToFront();
  await press(a, 'l');
  await sleep(500);
  expect("tab A's l did not load the game tab B saved last", await fileOf(a, 'Savegame.dat') === saved);
  for (const [page, name] of [[a, 'Anna'], [b, 'Bert']]) {
    await page.bringToFront();
    await toNameEntry(page, name);
    await press(page, 'Enter');
    await settled(page);
  }
  const table = (await stored(a))['HISCORE.DAT'].text;
  expect(`a place is lost: ${JSON.stringify(table)}`, table.includes('\r\nAnna\r\n') && table.includes('\r\nBert\r\n'));
}

// A store that refuses the save: the status line names the file and the
// browser's reason, nothing is stored, and the game goes on.
function refusedSave(options, reason) {
  return async context => {
    const page = await openPage(context, options);
    await running(page);
    await toGame(page);
    await press(page, 's');
    await expectStatus(page, 'Savegame.dat', reason);
    expect('a refused save is in the store', !(await stored(page))['Savegame.dat']);
    const presents = await page.evaluate(() => Module.talvoro.testHooks.presents);
    await press(page, 'ArrowDown');
    await sleep(300);
    expect('the game stopped after a refused save', await page.evaluate(n => Module.talvoro.testHooks.presents > n, presents));
  };
}

// An open that never answers: the game starts without kept files after
// a few seconds, and says so.
async function neverOpens(context) {
  const page = await openPage(context, { before: () => { indexedDB.open = () => ({}); } });
  await running(page, 8000);
  await expectStatus(page, 'unavailable', 'no answer after');
}

// A bad HISCORE.DAT beside a valid saved game and a foreign Level.1.
function corruptStore(table, expectStop) {
  return async context => {
    await seed(context, { 'HISCORE.DAT': table, 'Savegame.dat': { text: SavedGame }, 'Level.1': { text: 'foreign' } });
    const page = await openPage(context);
    await running(page);
    expect('the valid saved game was not restored', await fileOf(page, 'Savegame.dat') === SavedGame);
    expect("a foreign key replaced the game's Level.1", await fileOf(page, 'Level.1') !== 'foreign');
    await press(page, '2', '2');
    if (!expectStop) {
      await expectStatus(page, 'HISCORE.DAT', 'set aside');
      const now = await stored(page);
      expect('the unreadable entry is still under HISCORE.DAT: ' + JSON.stringify(now), !now['HISCORE.DAT']);
      expect('the unreadable entry was not kept aside',
        Object.keys(now).some(k => k.startsWith('aside/') && k.endsWith('/HISCORE.DAT') && now[k].value === table.value));
      await sleep(1000);
      expect('the game stopped', await page.evaluate(() => !!Module.talvoro.startedAt));
      return;
    }
    // The game's own error lines, and the offer to set the file aside.
    await expectStatus(page, 'Runtime error', 'HISCORE.DAT');
    await page.waitForSelector('#set-aside', { timeout: 2000 });
    if (expectStop !== 'set aside') return;
    await Promise.all([page.waitForNavigation(), page.click('#set-aside')]);
    await running(page);
    await press(page, '2', '2');
    await sleep(1500);
    expect('the next start stopped again: ' + await statusText(page), await page.evaluate(() => !!Module.talvoro.startedAt));
    const now = await stored(page);
    const aside = Object.keys(now).find(k => k.startsWith('aside/') && k.endsWith('/HISCORE.DAT'));
    expect('the bad file was not kept aside', aside && now[aside].text === table.text);
    expect('the bad file is still under HISCORE.DAT', !now['HISCORE.DAT']);
  };
}

// Another tab opens a newer version of the store: this page lets it, and
// says that it keeps nothing more until reloaded.
async function blockedUpgrade(context) {
  const page = await openPage(context);
  await running(page);
  const other = await context.newPage();
  await other.goto(url + 'page.css');
  const result = await other.evaluate(() => new Promise(resolve => {
    const request = indexedDB.open('talvoro', 2);
    request.onsuccess = () => { request.result.close(); resolve('upgraded'); };
    request.onblocked = () => setTimeout(() => resolve('blocked'), 3000);
  }));
  expect('the page blocked an upgrade in another tab', result === 'upgraded');
  await expectStatus(page, 'updated in another tab');
}

// A download fails or arrives short: a line names the file and offers a
// reload; the game never starts.
// A part of the page missing or cut short: the loading box says which, in
// the page's language (the line of a missing index.js is the page's own,
// index.html's), and offers a reload.
const CouldNotLoad = { de: ' konnte nicht geladen werden', en: ' could not be loaded' };
function brokenDownload(file, cut, lang = 'en') {
  return async context => {
    const page = await openPage(context, {
      lang: lang,
      respond: request => {
        if (!request.url().endsWith('/' + file)) return false;
        if (!cut) return request.respond({ status: 404, contentType: 'text/plain', body: 'not found' });
        const bytes = fs.readFileSync(path.join(pageDir, file));
        return request.respond({ status: 200, contentType: 'application/octet-stream', body: bytes.subarray(0, bytes.length >> 1) });
      },
    });
    try {
      await page.waitForFunction(line => document.querySelector('#loading p').textContent.includes(line) &&
        document.querySelector('#loading button'), { timeout: 8000 }, file + CouldNotLoad[lang]);
    } catch (error) {
      throw new Error(`the page says "${await page.$eval('#loading', e => e.textContent)}"`);
    }
    await sleep(500);
    expect('the game started', !(await page.evaluate(() => document.body.classList.contains('running'))));
  };
}

// The tab reloads while a name is typed: the place keeps the name so far.
async function reloadMidName(context) {
  const page = await openPage(context);
  await running(page);
  await toGame(page);
  await jump(page);
  await toNameEntry(page, 'Zoe');
  await page.reload();
  await running(page);
  const table = (await stored(page))['HISCORE.DAT'];
  expect(`the place typed so far is lost: ${table && JSON.stringify(table.text)}`, table && table.text.includes('\r\nZoe\r\n'));
}

// Esc on the title ends the program; the next key throws nothing.
async function keyAfterEnd(context) {
  const page = await openPage(context);
  await running(page);
  await press(page, '2', '2');
  await sleep(1200);
  await press(page, 'Escape');
  await page.waitForFunction(() => document.body.classList.contains('ended'), { timeout: 5000 });
  await sleep(600);
  await page.keyboard.press('a');
  await sleep(300);
  expect('errors after the end: ' + page.errors.join('; '), page.errors.length === 0);
}

const Cases = [
  ['two tabs with a place each', twoTabs],
  ['a quota of one byte', refusedSave({ quota: 1 }, 'QuotaExceededError')],
  ['a put that throws', refusedSave({ before: () => {
    IDBObjectStore.prototype.put = () => { throw new DOMException('refused by the test', 'UnknownError'); };
  } }, 'UnknownError')],
  ['a store that never opens', neverOpens],
  ['garbage under HISCORE.DAT', corruptStore({ text: 'garbage\x00\xff\r\n' }, true)],
  ['2 MB under HISCORE.DAT', corruptStore({ text: '7', repeat: 2 << 20 }, true)],
  ['a number under HISCORE.DAT', corruptStore({ value: 42 }, false)],
  ['a bad file set aside, and a new start', corruptStore({ text: 'x\r\n' }, 'set aside')],
  ['a blocked upgrade', blockedUpgrade],
  ['index.js missing', brokenDownload('index.js')],
  ['index.wasm missing', brokenDownload('index.wasm')],
  ['index.js missing, in German', brokenDownload('index.js', false, 'de')],
  ['en.data missing', brokenDownload('en.data')],
  ['en.data cut short', brokenDownload('en.data', true)],
  ['de.data cut short, in German', brokenDownload('de.data', true, 'de')],
  ['a reload during name entry', reloadMidName],
  ['a key after the end', keyAfterEnd],
];

(async () => {
  fs.rmSync(workDir, { recursive: true, force: true });
  fs.mkdirSync(workDir, { recursive: true });
  const served = await serve(pageDir, 0);
  const server = served.server;
  url = served.url;
  const browser = await launch(workDir);
  const failed = await runCases(browser, Cases, workDir);
  await browser.close();
  server.kill();
  process.exit(failed ? 1 : 0);
})();
