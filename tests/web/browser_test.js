// The page in a real headless Chromium, driven by real key and touch
// events: the dialog, the title's tune scheduled in Web Audio with the
// native program's tones and lengths, a game started, a move, a jump and a save, each
// screen compared pixel for pixel with the native program's snapshot of
// the same screen (only the countdown's digits excluded); a reload that
// loads the saved game; a high score typed with an umlaut on a German
// layout that is still in the table after a reload; the share of the main
// thread a waiting page takes; at phone size, a game started, moved and
// ended from the touch key pad and a name typed on the phone's keyboard,
// the ABC key standing out only while the name is wanted;
// the pointer captured in mouse mode; Alt+Enter for fullscreen; a burst of
// keys read as fast as their clicks allow; the languages: an English
// browser gets the page and the game in English, no German word on the
// page, ?lang=de and the switch give German, kept across a reload (the
// other cases run with ?lang=de).
// Prints the measurements.
//   node browser_test.js NATIVE_BINARY DATA_DIR PAGE_DIR WORK_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { chosen, serve, launch, testHooks } = require('./chromium');
const { readPng } = require('./png');

const [nativeBinary, dataDir, pageDir, workDir] = process.argv.slice(2).map(p => path.resolve(p));
const FrameMs = 1000 / 60;
// The countdown's digits on the EGA play screen: they tick with real time.
const Countdown = { x0: 46, y0: 98, x1: 104, y1: 118 };
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// --- The native program's snapshots ----------------------------------------

// Runs the scripts one after the other in one folder (the later ones find
// the files the earlier ones wrote) and reads the snapshots and the first
// script's trace.
function nativeSnapshots(name, scripts, table, options = ['--lang', 'de']) {
  const dir = path.join(workDir, 'native-' + name);
  fs.mkdirSync(dir, { recursive: true });
  fs.cpSync(dataDir, dir, { recursive: true });
  if (table) fs.writeFileSync(path.join(dir, 'HISCORE.DAT'), table);
  for (const [n, script] of scripts.entries()) {
    fs.writeFileSync(path.join(dir, 'input.txt'), script);
    try {
      execFileSync(nativeBinary, ['--headless', '--input', 'input.txt', '--snapshots', '.', '--trace', `trace${n}.txt`, ...options],
                   { cwd: dir, stdio: 'pipe' });
    } catch (error) { /* the script ends the program by running out: exit 3 */ }
  }
  const shots = { firstTrace: fs.readFileSync(path.join(dir, 'trace0.txt'), 'latin1') };
  for (const file of fs.readdirSync(dir).filter(f => f.endsWith('.png')))
    shots[file.slice(0, -4)] = readPng(fs.readFileSync(path.join(dir, file)));
  return shots;
}

// --- The page --------------------------------------------------------------

// How many pixels of the screen the game shows (read through the page's
// test hook) differ from the expected one given to the page before, outside
// `exclude`; counted in the page, so that a poll is quick.
async function differences(page, exclude) {
  return page.evaluate(exclude => {
    const expected = window.expectedScreen;
    const at = Module._web_shown_image() >> 2;
    if (HEAPU32[at - 2] !== expected.width || HEAPU32[at - 1] !== expected.height) return -1;
    let count = 0;
    for (let y = 0; y < expected.height; y++) {
      for (let x = 0; x < expected.width; x++) {
        if (exclude && x >= exclude.x0 && x <= exclude.x1 && y >= exclude.y0 && y <= exclude.y1) continue;
        const p = HEAPU32[at + y * expected.width + x], i = (y * expected.width + x) * 3;
        if ((p >> 16 & 255) !== expected.rgb[i] || (p >> 8 & 255) !== expected.rgb[i + 1] || (p & 255) !== expected.rgb[i + 2]) count++;
      }
    }
    return count;
  }, exclude);
}

// Waits (up to `ms`) until the page shows the snapshot's screen.
async function expectScreen(page, snapshot, what, exclude, ms = 4000) {
  await page.evaluate((width, height, base64) => {
    const rgb = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
    window.expectedScreen = { width, height, rgb };
  }, snapshot.width, snapshot.height, snapshot.rgb.toString('base64'));
  const end = Date.now() + ms;
  let least = Infinity;
  do {
    const count = await differences(page, exclude);
    if (count === 0) return;
    if (count > 0) least = Math.min(least, count);
    await sleep(100);
  } while (Date.now() < end);
  await page.screenshot({ path: path.join(workDir, 'failed-' + what.replace(/\W+/g, '-') + '.png') });
  throw new Error(`${what}: the page never showed the native program's screen (${least} pixels differ at best)`);
}

// The tone changes of a native trace as [ms, hz], silence as 0 Hz.
function tonesOfTrace(trace) {
  const tones = [];
  for (const line of trace.split('\n')) {
    const m = /^(\d+) (tone (\d+)|silent)$/.exec(line);
    if (m) tones.push([+m[1], m[3] ? +m[3] : 0]);
  }
  return tones;
}

// The page scheduled the native program's tones (those before `untilMs`,
// as far as the page has got) in their order, each change
// at its exact distance from the one before (to the sample) unless the
// sound clock had to catch up with a game that fell behind (a busy machine).
async function expectTones(page, trace, untilMs) {
  const native = tonesOfTrace(trace).filter(tone => tone[0] < untilMs);
  const scheduled = (await page.evaluate(() => Module.talvoro.testHooks.toneLog)).slice(0, native.length);
  if (scheduled.length < 20) throw new Error(`only ${scheduled.length} tone changes were scheduled`);
  let exact = 0;
  for (let i = 0; i < scheduled.length; i++) {
    if (scheduled[i].hz !== native[i][1]) throw new Error(`tone change ${i} is ${scheduled[i].hz} Hz, native ${native[i][1]} Hz`);
    if (i > 0 && Math.round((scheduled[i].at - scheduled[i - 1].at) * 48000) === (native[i][0] - native[i - 1][0]) * 48) exact++;
  }
  results.exactToneLengthsPercent = Math.round(100 * exact / (scheduled.length - 1));
  if (exact < 0.9 * (scheduled.length - 1)) throw new Error(`only ${exact} of ${scheduled.length - 1} tone lengths were exact`);
}

async function press(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press(key);
    await sleep(120);
  }
}

// A key of a German layout, as the browser reports it (ü sits where [ is).
async function pressGerman(client, key, code) {
  for (const type of ['keyDown', 'keyUp'])
    await client.send('Input.dispatchKeyEvent', { type, key, code, text: type === 'keyDown' ? key : undefined });
  await sleep(120);
}

async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('talvoro', 1);
    request.onsuccess = () => {
      const files = {};
      const cursor = request.result.transaction('files').objectStore('files').openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return resolve(files);
        files[c.key] = Array.from(c.value);
        c.continue();
      };
    };
    request.onerror = () => reject(request.error);
  }));
}

async function settled(page) {
  await page.waitForFunction(() => Module.talvoro.storage.settled(), { timeout: 5000 });
}

// What the page shows about the name entry: the ABC key standing out (its
// colour against a plain key's), which hint is on show, where the focus is.
async function nameCues(page) {
  return page.evaluate(() => {
    const style = key => getComputedStyle(document.querySelector(`#pad button[data-key="${key}"]`));
    const shown = part => getComputedStyle(document.querySelector('#hint .' + part)).display !== 'none';
    return {
      abcStandsOut: style('typing').backgroundColor !== style('n').backgroundColor,
      hint: ['keys', 'taps', 'name', 'typed'].filter(shown).join(' '),
      typingFocused: document.activeElement.id === 'typing',
    };
  });
}

async function expectCues(page, when, expected) {
  const cues = await nameCues(page);
  for (const [what, value] of Object.entries(expected))
    if (cues[what] !== value) throw new Error(`${when}: ${what} is ${cues[what]}, not ${value}`);
}

async function open(browser, url, viewport) {
  const page = await browser.newPage();
  page.on('pageerror', error => { throw new Error('page error: ' + error.message); });
  if (viewport) await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 10000 });
  return page;
}

// --- The cases -----------------------------------------------------------

const results = {};

async function playSaveReload(browser, url, native) {
  const page = await open(browser, url, { width: 1280, height: 800 });
  results.navigationToDialogMs = Math.round(await page.evaluate(() => Module.talvoro.testHooks.firstPresent));
  results.transferKB = Math.round(await page.evaluate(() => performance.getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource')).reduce((sum, e) => sum + e.transferSize, 0)) / 1024);
  await expectScreen(page, native.dialog, 'the dialog');

  // The waiting page: the dialog waits for a key.
  const client = await page.target().createCDPSession();
  await client.send('Performance.enable');
  const metric = (m, name) => m.metrics.find(x => x.name === name).value;
  const before = await client.send('Performance.getMetrics');
  await sleep(5000);
  const after = await client.send('Performance.getMetrics');
  const busy = metric(after, 'TaskDuration') - metric(before, 'TaskDuration');
  const wall = metric(after, 'Timestamp') - metric(before, 'Timestamp');
  results.waitingMainThreadPercent = +(100 * busy / wall).toFixed(2);
  if (results.waitingMainThreadPercent >= 1) throw new Error(`the waiting page is busy ${results.waitingMainThreadPercent} % of the time`);

  await press(page, '2', '2');
  await sleep(1200);
  await expectTones(page, native.firstTrace, 1500);   // the title's tune until the key
  await press(page, 'x');
  await sleep(1500);
  // Key to changed canvas, from the key event to the canvas drawn: space
  // steps the highlight between the two targets of the 3-ball at column 1,
  // row 3 with no sound before it (an arrow key clicks first).
  await press(page, 'ArrowDown', 'ArrowDown');
  await sleep(500);
  const delays = [];
  for (let i = 0; i < 7; i++) {
    const presents = await page.evaluate(() => {
      window.addEventListener('keydown', event => { Module.talvoro.keyAt = event.timeStamp; }, { capture: true, once: true });
      return Module.talvoro.testHooks.presents;
    });
    await page.keyboard.press('Space');
    await page.waitForFunction(n => Module.talvoro.testHooks.presents > n, { timeout: 2000 }, presents);
    delays.push(await page.evaluate(() => Module.talvoro.testHooks.lastPresent - Module.talvoro.keyAt));
    await sleep(150);
  }
  delays.sort((a, b) => a - b);
  results.keyToCanvasMs = { median: +delays[3].toFixed(1), worst: +delays[6].toFixed(1) };
  if (delays[3] > FrameMs) throw new Error(`the canvas changed ${delays[3]} ms after the key`);
  await press(page, 'ArrowUp', 'ArrowUp', 'ArrowRight');
  await expectScreen(page, native.move, 'after a move', Countdown);
  const audio = await page.evaluate(() => ({ scheduled: Module.talvoro.testHooks.tones, runs: Module.talvoro.audio.runs }));
  results.tonesScheduled = audio.scheduled;
  if (audio.runs < 1 || audio.scheduled < 10) throw new Error(`the sound did not play: ${JSON.stringify(audio)}`);

  await press(page, 'Enter');
  await expectScreen(page, native.jump, 'after the jump', Countdown);
  await press(page, 's');
  await sleep(500);
  await settled(page);
  const saved = await storedFiles(page);
  if (!saved['Savegame.dat'] || saved['Savegame.dat'].length === 0) throw new Error('the saved game was not kept');
  await page.screenshot({ path: path.join(workDir, 'desktop.png') });

  // A reload: the saved game loads.
  await page.reload();
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 10000 });
  results.reloadToDialogMs = Math.round(await page.evaluate(() => Module.talvoro.testHooks.firstPresent));
  await press(page, '2', '2');
  await sleep(1200);
  await press(page, 'x');
  await sleep(1500);
  await press(page, 'l');
  await expectScreen(page, native.loaded, 'the loaded game', Countdown);

  // Esc ends the game; 5 points take place 1: a name with an umlaut.
  await press(page, 'Escape');
  await sleep(4500);
  // Without the key pad the hint says to type the name in place of the
  // keys, and the keys stay the game's.
  if (!await page.evaluate(() => document.body.classList.contains('name-wanted')))
    throw new Error('the page did not hear that a name is wanted');
  await expectCues(page, 'a name on the desktop', { hint: 'typed', typingFocused: false });
  await pressGerman(client, 'J', 'KeyJ');
  await pressGerman(client, 'ü', 'BracketLeft');
  for (const c of 'rgen') await pressGerman(client, c, 'Key' + c.toUpperCase());
  await press(page, 'Enter');
  await sleep(500);
  await settled(page);

  await page.reload();
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 10000 });
  const table = Buffer.from(await page.evaluate(() => Array.from(FS.readFile('/game/HISCORE.DAT'))));
  if (!table.includes(Buffer.from('J\x81rgen', 'latin1'))) throw new Error('the name is not in the kept table');
  const title = nativeSnapshots('table', ['10 key 2\n20 key 2\n16000 snap table\n16100 key esc\n'], table);
  await press(page, '2', '2');
  await expectScreen(page, title.table, 'the table on the title after a reload', null, 25000);
  await page.close();
}

async function touch(browser, url, native) {
  const context = await browser.createIncognitoBrowserContext();
  const page = await context.newPage();
  await page.emulate({
    viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36',
  });
  await page.goto(url);
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 10000 });
  if (!await page.evaluate(() => getComputedStyle(document.getElementById('pad')).display !== 'none'))
    throw new Error('no key pad on a touch screen');
  const tap = async (key, after = 150) => {
    const box = await (await page.$(`#pad button[data-key="${key}"]`)).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await sleep(after);
  };
  await tap('2');
  await tap('2', 1200);
  await tap('Enter', 1500);
  await tap('ArrowRight', 300);
  await expectScreen(page, native.move, 'a move from the key pad', Countdown);
  await page.screenshot({ path: path.join(workDir, 'phone.png') });
  const plain = { abcStandsOut: false, hint: 'taps', typingFocused: false };
  await expectCues(page, 'in the game', plain);
  // A jump, the end of the game and a name typed on the phone's keyboard:
  // meanwhile the ABC key stands out and the hint says to tap it.
  await tap('Enter', 1000);
  await tap('Escape', 4500);
  await expectCues(page, 'while a name is wanted', { abcStandsOut: true, hint: 'name', typingFocused: true });
  await page.screenshot({ path: path.join(workDir, 'phone-name.png') });
  await page.evaluate(() => document.getElementById('typing').blur());
  await tap('typing', 300);
  if (!await page.evaluate(() => document.activeElement.id === 'typing')) throw new Error('no phone keyboard for the name');
  await page.keyboard.sendCharacter('Müller');
  await sleep(300);
  await page.keyboard.press('Enter');
  await sleep(500);
  await settled(page);
  const table = Buffer.from(await page.evaluate(() => Array.from(FS.readFile('/game/HISCORE.DAT'))));
  if (!table.includes(Buffer.from('M\x81ller\r\n', 'latin1'))) throw new Error('the name typed by touch is not in the table');
  await expectCues(page, 'after the name', plain);
  await context.close();
}

// ?puzzles=SEED plays the set of that seed: the first board is the native
// program's, the page names the set and links to it, and the set's saved
// game is kept apart from the shipped set's.
async function puzzleSet(browser, url) {
  const native = nativeSnapshots('puzzles', ['100 key 2\n200 key 2\n1500 key x\n3000 snap board\n3500 key esc\n5500 key esc\n'],
                                 null, ['--puzzles', '4711', '--lang', 'en']);
  const context = await browser.createIncognitoBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url + '&puzzles=4711&lang=en');
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks && Module.talvoro.testHooks.presents > 0, { timeout: 10000 });
  await press(page, '2', '2');
  await sleep(1200);
  await press(page, 'x');
  await expectScreen(page, native.board, 'the first board of puzzles 4711', Countdown);
  const shown = await page.evaluate(() => ({
    title: document.title, name: document.getElementById('set-name').textContent,
    link: document.getElementById('share-link').getAttribute('href'),
  }));
  if (shown.title !== 'Talvoro – puzzles 4711' || shown.name !== 'puzzles 4711' || !shown.link.startsWith('?puzzles=4711'))
    throw new Error('the page does not name the set: ' + JSON.stringify(shown));
  await page.screenshot({ path: path.join(workDir, 'puzzles.png') });
  await switchRedrawsEveryWord(page);
  await press(page, 's');
  await sleep(500);
  await settled(page);
  const files = Object.keys(await storedFiles(page));
  if (!files.includes('sets/puzzles-4711/Savegame.dat') || files.includes('Savegame.dat'))
    throw new Error('the set\'s saved game is not kept on its own: ' + files.join(', '));
  await context.close();
}

// The words of the footer and the title that the switch must write anew,
// and whether the footer names the set beside the status line.
function footerWords() {
  const links = Array.from(document.querySelectorAll('#puzzles a'), a => a.textContent);
  const note = document.getElementById('reload-note');
  return {
    title: document.title, name: document.getElementById('set-name').textContent,
    nameTwice: document.getElementById('set-name').getClientRects().length > 0,
    status: document.getElementById('status').textContent, links: links.join(' | '),
    note: note.hidden ? '' : note.textContent,
  };
}

// On the English page of puzzles 4711 at level 1: the switch to German
// writes every word at once (the set's name, its links, the status line
// with the set and the level) and says that the game's screen changes
// with a reload; the switch back leaves no German word and no note.
async function switchRedrawsEveryWord(page) {
  const english = await page.evaluate(footerWords);
  const want = { title: 'Talvoro – puzzles 4711', name: 'puzzles 4711', nameTwice: false, status: 'puzzles 4711, level 1',
                 links: 'link to share | new puzzles | puzzle of the day', note: '' };
  if (JSON.stringify(english) !== JSON.stringify(want))
    throw new Error('the English page of the set: ' + JSON.stringify(english));
  await page.click('#language button[data-lang="de"]');
  const german = await page.evaluate(footerWords);
  const wantGerman = { title: 'Talvoro – Rätsel 4711', name: 'Rätsel 4711', nameTwice: false, status: 'Rätsel 4711, Level 1',
                       links: 'Link zum Teilen | Neue Rätsel | Rätsel des Tages',
                       note: 'Das Spiel selbst spricht Deutsch, sobald die Seite neu geladen ist.' };
  if (JSON.stringify(german) !== JSON.stringify(wantGerman))
    throw new Error('the switch to German left words behind: ' + JSON.stringify(german));
  await expectPageLanguage(page, 'de', 'the switch to German during a game');
  await page.click('#language button[data-lang="en"]');
  const back = await page.evaluate(footerWords);
  if (JSON.stringify(back) !== JSON.stringify(want))
    throw new Error('the switch back to English: ' + JSON.stringify(back));
  await expectPageLanguage(page, 'en', 'the switch back to English during a game');
}

// A set the address asks for that cannot be made: the page says what is
// wrong in its language instead of loading for ever, no longer names or
// shares the set, and offers the game's own levels and new puzzles; the
// game's own levels then start.
async function badSets(browser, url) {
  const cases = [
    ['&puzzles=Hello%20World&lang=en', 'Hello World', 'cannot be made'],
    ['&puzzles=%C3%A4pfel&lang=de', 'äpfel', 'nicht machen lassen'],
    ['&puzzles=' + 'abcdefghij'.repeat(4) + '&lang=en', 'abcdefghij'.repeat(4), 'cannot be made'],
    ['&daily&date=2026-02-30&lang=de', '2026-02-30', 'nicht machen lassen'],
    ['&date=garbage&lang=en', 'garbage', 'cannot be made'],
  ];
  for (const [query, asked, words] of cases) {
    const context = await browser.createIncognitoBrowserContext();
    const page = await testHooks(await context.newPage());   // also on the page the offer leads to
    page.on('pageerror', error => { throw new Error('page error: ' + error.message); });
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(url + query);
    await page.waitForSelector('#instead', { timeout: 10000 })
      .catch(() => { throw new Error(query + ': still loading'); });
    const shown = await page.evaluate(() => ({
      text: document.querySelector('#loading p').textContent,
      loadingShown: getComputedStyle(document.getElementById('loading')).display !== 'none',
      barHidden: document.getElementById('progress').hidden,
      setNamed: !!document.getElementById('set-name') || !!document.getElementById('share-link'),
      title: document.title,
      home: document.getElementById('shipped-set').getAttribute('href'),
      offers: document.querySelectorAll('#instead a').length,
    }));
    if (!shown.text.includes(words) || !shown.text.includes(asked) || !shown.loadingShown || !shown.barHidden ||
        shown.setNamed || shown.title.includes(asked) || /puzzles|date|daily/.test(shown.home) || shown.offers !== 3)
      throw new Error(query + ': ' + JSON.stringify(shown));
    await page.screenshot({ path: path.join(workDir, 'bad-set-' + cases.findIndex(c => c[0] === query) + '.png') });
    if (query.includes('Hello')) {
      await Promise.all([page.waitForNavigation(), page.click('#shipped-set')]);
      await page.waitForFunction(() => Module.talvoro.testHooks && Module.talvoro.testHooks.presents > 0, { timeout: 10000 })
        .catch(() => { throw new Error('the game\'s own levels offered do not start'); });
    }
    await context.close();
  }
}

// A fresh page at desktop size, the dialog answered (EGA, then `input`: '2'
// keys, '1' mouse) and a game started from the title.
async function desktopGame(browser, url, input) {
  const context = await browser.createIncognitoBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 10000 });
  await press(page, '2', input);
  await sleep(1200);
  await press(page, 'x');
  await sleep(1500);
  return { context, page };
}

// Mouse mode: a click captures the pointer; a move of 32 pixels moves the
// cursor frame one cell, as a 32-pixel move does in the native window.
async function mouse(browser, url, native) {
  const { context, page } = await desktopGame(browser, url, '1');
  await page.mouse.click(640, 400);
  await sleep(300);
  if (!await page.evaluate(() => document.pointerLockElement === Module.talvoro.canvas))
    throw new Error('the click did not capture the pointer');
  await page.mouse.move(672, 400);
  await expectScreen(page, native.mouse, 'a mouse move', Countdown);
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await sleep(300);
  if (!await page.evaluate(() => !!document.fullscreenElement)) throw new Error('Alt+Enter did not go fullscreen');
  await context.close();
}

// --- The languages ----------------------------------------------------------

const GermanWords = new Set(fs.readFileSync(path.join(__dirname, '../support/german_words.txt'), 'utf8')
  .split('\n').filter(line => line && !line.startsWith('#')));

function germanWordIn(text) {
  for (const word of text.split(/[^A-Za-zÄÖÜäöüß]+/))
    if (GermanWords.has(word.toLowerCase()) || /[äöüÄÖÜß]/.test(word)) return word;
  return null;
}

// The page speaks `code`: its language, and every word it shows outside
// the canvas (the title, the visible text, the buttons' labels).
async function expectPageLanguage(page, code, when) {
  const shown = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    text: [document.title, document.body.innerText,
           ...Array.from(document.querySelectorAll('[aria-label], [title]'),
                         e => (e.getAttribute('aria-label') || '') + ' ' + (e.title || ''))].join('\n'),
    fullscreen: document.getElementById('fullscreen').textContent,
  }));
  if (shown.lang !== code) throw new Error(`${when}: the page's language is ${shown.lang}, not ${code}`);
  const german = germanWordIn(shown.text);
  if (code === 'en' && german) throw new Error(`${when}: the English page shows the German word "${german}"`);
  if (code === 'de' && (!german || shown.fullscreen !== 'Vollbild')) throw new Error(`${when}: the page is not German`);
}

async function opened(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks && Module.talvoro.testHooks.presents > 0, { timeout: 10000 });
}

async function languages(browser, url) {
  const english = nativeSnapshots('english', [
    '50 snap dialog\n100 key 2\n200 key 2\n1000 snap title\n1500 key x\n3000 snap play\n3100 key esc\n6000 key esc\n'],
  null, ['--lang', 'en']);
  const german = nativeSnapshots('german', ['50 snap dialog\n100 key esc\n'], null);
  const context = await browser.createIncognitoBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'languages', { get: () => ['en-GB', 'en'] });
    Object.defineProperty(navigator, 'language', { get: () => 'en-GB' });
  });
  await page.setViewport({ width: 1280, height: 800 });
  await opened(page, url);
  await expectPageLanguage(page, 'en', 'an English browser');
  await expectScreen(page, english.dialog, 'the English dialog');
  await press(page, '2', '2');
  await expectScreen(page, english.title, 'the English title');
  await press(page, 'x');
  await expectScreen(page, english.play, 'the English play screen', Countdown);
  await expectPageLanguage(page, 'en', 'an English game');
  await page.screenshot({ path: path.join(workDir, 'english.png') });

  await opened(page, url + '&lang=de');
  await expectPageLanguage(page, 'de', '?lang=de');
  await expectScreen(page, german.dialog, 'the German dialog of ?lang=de');

  // The switch: the page at once, the game from its next start, both kept.
  await opened(page, url);
  await expectPageLanguage(page, 'en', 'an English browser again');
  await page.click('#language button[data-lang="de"]');
  await expectPageLanguage(page, 'de', 'the switch to German');
  await page.reload();
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks && Module.talvoro.testHooks.presents > 0, { timeout: 10000 });
  await expectPageLanguage(page, 'de', 'a reload after the switch');
  await expectScreen(page, german.dialog, 'the German dialog after the switch and a reload');
  await page.click('#language button[data-lang="en"]');
  await page.reload();
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks && Module.talvoro.testHooks.presents > 0, { timeout: 10000 });
  await expectPageLanguage(page, 'en', 'a reload after the switch back');
  await expectScreen(page, english.dialog, 'the English dialog after the switch back');
  await context.close();
}

// A burst typed while play waits: 20 arrows 20 ms apart, then Esc. Keys
// that come during an arrow's 30 ms click wait in the buffer; each must be
// acted on (its sound begun) within a frame of the later of its coming and
// the end of the click before it, never after an idle sleep. A loaded
// machine may hold up one or two; sleeps held up most of them.
async function burst(browser, url) {
  const { context, page } = await desktopGame(browser, url, '2');
  await sleep(1000);
  await page.evaluate(() => {
    const t = Module.talvoro, tone = t.audio.tone;
    t.burst = { keys: [], tones: [] };
    window.addEventListener('keydown', event => t.burst.keys.push(event.timeStamp), { capture: true });
    t.audio.tone = (seconds, hz) => { t.burst.tones.push({ hz, at: performance.now() }); tone(seconds, hz); };
  });
  for (let i = 0; i < 20; i++) {
    await page.keyboard.press(i % 2 ? 'ArrowDown' : 'ArrowUp');
    await sleep(20);
  }
  await page.keyboard.press('Escape');
  await sleep(1500);
  const { keys, tones } = await page.evaluate(() => Module.talvoro.burst);
  // Key i's sound begins with tone change 2i; the click before it ended with 2i - 1.
  const gaps = [];
  for (let i = 1; i <= 20 && 2 * i < tones.length; i++)
    gaps.push(Math.round(tones[2 * i].at - Math.max(tones[2 * i - 1].at, keys[i])));
  results.burstGapsMs = gaps;
  const clicks = tones.filter((tone, n) => n % 2 === 0).slice(0, 20);
  if (keys.length !== 21 || gaps.length < 20 || clicks.some(click => click.hz !== clicks[0].hz || !click.hz))
    throw new Error(`the burst's 20 clicks and Esc were not all acted on: ${keys.length} keys, ${JSON.stringify(tones.slice(0, 44))}`);
  const late = gaps.filter(gap => gap > FrameMs).length;
  if (late > 2) throw new Error(`${late} keys of the burst waited more than a frame: ${gaps.join(' ')} ms`);
  await context.close();
}

(async () => {
  fs.rmSync(workDir, { recursive: true, force: true });
  fs.mkdirSync(workDir, { recursive: true });
  const native = nativeSnapshots('game', [
    '50 snap dialog\n100 key 2\n200 key 2\n1500 key x\n3000 key right\n3500 snap move\n4000 key enter\n' +
    '5500 snap jump\n5600 key s\n6000 key esc\n8000 key esc\n',
    '100 key 2\n200 key 2\n1500 key x\n3000 key l\n4000 snap loaded\n5000 key esc\n7000 key esc\n',
    '100 key 2\n200 key 1\n1500 key x\n3000 mouse move 32 0\n3500 snap mouse\n4000 key esc\n6000 key esc\n'], null);

  const served = await serve(pageDir, 0);
  const server = served.server, url = served.url + '?test';   // the page's test hooks
  const browser = await launch(workDir);
  let failed = 0;
  for (const [name, test] of [['play, save, reload', playSaveReload], ['touch key pad', touch], ['mouse mode', mouse],
                              ['a burst of keys', burst], ['puzzle set', puzzleSet], ['a bad set in the address', badSets],
                              ['languages', languages]]) {
    if (!chosen(name)) continue;
    const started = Date.now();
    try {
      // The German game, whatever the browser's language, for the cases
      // that compare it with the native program's German screens.
      await test(browser, test === languages || test === puzzleSet || test === badSets ? url : url + '&lang=de', native);
      console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      failed++;
      console.log(`FAIL ${name}: ${error.message}`);
    }
  }
  await browser.close();
  server.kill();
  console.log('measurements ' + JSON.stringify(results));
  process.exit(failed ? 1 : 0);
})();
