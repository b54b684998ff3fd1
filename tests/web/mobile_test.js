// The page on a phone, with a controller and without the network, in
// headless Chromium with touch emulation: taps on board cells move the
// cursor frame there, level 1 cleared by taps alone (the screen then as the
// native program shows it after the same taps), the landscape layout
// (the screen the whole height, no scrolling), a stubbed controller
// answering the dialog, moving and jumping, the game waiting while the
// page is hidden or a controller is gone, the manifest and its icons, a
// reload with the server stopped, and a new version used whole at the next
// start; in practice the pad's hint and undo keys. Writes the phone
// screenshots for the README.
//   node mobile_test.js NATIVE_BUILD_DIR PAGE_DIR WORK_DIR [DOCS_DIR]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { serve, launch, testHooks, runCases } = require('./chromium');
const { readPng } = require('./png');

const [buildDir, pageDir, workDir, docsDir] = process.argv.slice(2).map(p => p && path.resolve(p));
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const Countdown = { x0: 46, y0: 98, x1: 104, y1: 118 };
const StepMs = 300;

// The solver's moves for level 1: [col, row, toCol, toRow].
function level1Moves() {
  const out = execFileSync(path.join(buildDir, 'tools/levels/talvoro-levels'), [path.join(buildDir, 'data/Level.1')]);
  return [...String(out).matchAll(/column (\d), row (\d): \w+ to column (\d), row (\d)/g)].map(m => m.slice(1).map(Number));
}

// A cell's middle in thousandths of the EGA screen, as a script's tap takes it.
const cellX = col => (185 + 70 * (col - 1)) / 640;
const cellY = row => (32 + 57 * (row - 1)) / 350;

const stop = server => new Promise(resolve => { server.on('exit', resolve); server.kill(); });

async function phone(context, url, width, height, prepare = async () => {}) {
  const page = await context.newPage();
  await testHooks(page);
  page.on('pageerror', error => { throw new Error('page error: ' + error.message); });
  const client = await page.target().createCDPSession();
  await client.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 2, mobile: true });
  await client.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await prepare(page, client);
  await page.goto(url);
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 15000 });
  const touchAt = async (x, y, after) => {
    for (const type of ['touchStart', 'touchEnd'])
      await client.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await sleep(after);
  };
  // Where an element is; after holdLayout() asked of the page once: a
  // query is a script run on the page's main thread (on a slowed CPU a
  // task of the test's own, which the phone case would count as the page's).
  let boxes = null;
  const boxOf = async selector => {
    if (boxes && boxes.has(selector)) return boxes.get(selector);
    const box = await (await page.$(selector)).boundingBox();
    if (boxes) boxes.set(selector, box);
    return box;
  };
  return {
    page,
    // The emulated screen as the phone shows it.
    shot: async file => fs.writeFileSync(file, Buffer.from((await client.send('Page.captureScreenshot', { format: 'png' })).data, 'base64')),
    client,
    holdLayout: async selectors => {
      boxes = new Map();
      for (const selector of selectors) await boxOf(selector);
    },
    key: async (key, after = 150) => {
      const box = await boxOf(`#pad button[data-key="${key}"]`);
      await touchAt(box.x + box.width / 2, box.y + box.height / 2, after);
    },
    cell: async (col, row, after = StepMs) => {
      const box = await boxOf('#screen');
      await touchAt(box.x + cellX(col) * box.width, box.y + cellY(row) * box.height, after);
    },
  };
}

// Where the white cursor frame is on the EGA board, read from the screen.
async function frameCells(page) {
  return page.evaluate(() => {
    const at = Module._web_shown_image() >> 2, width = HEAPU32[at - 2], cells = [];
    for (let col = 1; col <= 6; col++)
      for (let row = 1; row <= 6; row++) {
        const x = 150 + 70 * (col - 1) + 30, y = 6 + 57 * (row - 1);
        if ((HEAPU32[at + y * width + x] & 0xffffff) === 0xffffff) cells.push([col, row]);
      }
    return cells;
  });
}

// Waits until the frame is on `cell` alone ([col, row]), at most 4 s.
async function expectFrame(page, cell, what) {
  let cells = '';
  const start = Date.now();
  for (const until = Date.now() + 4000; Date.now() < until; await sleep(100))
    if ((cells = JSON.stringify(await frameCells(page))) === JSON.stringify([cell])) {
      results[what + ' ms'] = Date.now() - start;
      return;
    }
  throw new Error(`${what}: the frame is at ${cells}`);
}

// Pixels differing from a native snapshot, outside the countdown.
async function differences(page, png) {
  return page.evaluate((width, height, rgb, box) => {
    const at = Module._web_shown_image() >> 2;
    if (HEAPU32[at - 2] !== width || HEAPU32[at - 1] !== height) return -1;
    const bytes = atob(rgb);
    let count = 0;
    for (let y = 0; y < height; y++)
      for (let x = 0; x < width; x++) {
        if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1) continue;
        const i = (y * width + x) * 3;
        const want = (bytes.charCodeAt(i) << 16) | (bytes.charCodeAt(i + 1) << 8) | bytes.charCodeAt(i + 2);
        if ((HEAPU32[at + y * width + x] & 0xffffff) !== want) count++;
      }
    return count;
  }, png.width, png.height, Buffer.from(png.rgb).toString('base64'), Countdown);
}

// The native program after the same input, taps as script lines, in
// German as the pages of these cases (?lang=de).
function nativeShot(script, args = []) {
  const dir = path.join(workDir, 'native');
  fs.mkdirSync(dir, { recursive: true });
  fs.cpSync(path.join(buildDir, 'data'), dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'input.txt'), script);
  try {
    execFileSync(path.join(buildDir, 'talvoro'), ['--headless', '--input', 'input.txt', '--snapshots', '.', '--lang', 'de', ...args],
                 { cwd: dir, stdio: 'pipe' });
  } catch (error) { /* the script runs out: exit 3 */ }
  return readPng(fs.readFileSync(path.join(dir, 'shot.png')));
}

const results = {};

async function portraitTaps(context, url) {
  const p = await phone(context, url, 390, 844);
  await p.key('2');
  await p.key('2', 1200);
  await p.key('Enter', 1500);
  await expectFrame(p.page, [1, 1], 'at the start');
  await p.cell(4, 2, 0);
  await expectFrame(p.page, [4, 2], 'after a tap on cell 4,2');
  await p.cell(-1, 3, 300);   // the score's panel, off the board: nothing
  // Level 1 by taps alone: the ball, then its target.
  let t = 1500, script = '100 key 2\n200 key 2\n1500 key enter\n';
  const tapLine = (col, row, wait) => { script += `${t += 100} tap ${Math.floor(cellX(col) * 1000)} ${Math.floor(cellY(row) * 1000)}\n`; t += wait; };
  tapLine(4, 2, 800);
  tapLine(-1, 3, 300);
  let shown = false;
  for (const [col, row, toCol, toRow] of level1Moves()) {
    await p.cell(col, row, 1500);
    tapLine(col, row, 1500);
    if (docsDir && !shown) await p.shot(path.join(docsDir, 'phone-portrait.png'));
    shown = true;
    await p.cell(toCol, toRow, 1500);
    tapLine(toCol, toRow, 1500);
  }
  await sleep(4000);
  script += `${t + 4000} snap shot\n`;
  const shot = nativeShot(script);
  const differ = await differences(p.page, shot);
  if (differ !== 0) {
    await p.page.screenshot({ path: path.join(workDir, 'failed-taps.png') });
    throw new Error(`after level 1 by taps ${differ} pixels differ from the native program's`);
  }
  return p.page;
}

// Practice on a phone (?practice): the page says so, the pad's hint key
// moves the frame to a ball, Enter jumps and the pad's undo key takes the
// jump back: the screen then as the native program's after the same keys.
async function practiceKeys(context, url) {
  const p = await phone(context, url, 390, 844);
  const said = await p.page.evaluate(() => ({
    title: document.title, pressed: document.getElementById('practice').getAttribute('aria-pressed') }));
  if (!said.title.startsWith('Übung') || said.pressed !== 'true') throw new Error(`the page does not say practice: ${JSON.stringify(said)}`);
  await p.key('2');
  await p.key('2', 1200);
  await p.key('Enter', 1500);
  await expectFrame(p.page, [1, 1], 'practice at the start');
  await p.key('h', 800);
  const cells = await frameCells(p.page);
  if (cells.length !== 1 || JSON.stringify(cells) === '[[1,1]]') throw new Error(`the hint left the frame at ${JSON.stringify(cells)}`);
  await p.key('Enter', 1500);
  await p.key('u', 1500);
  const shot = nativeShot('100 key 2\n200 key 2\n1500 key enter\n3000 key h\n4000 key enter\n6000 key u\n8000 snap shot\n',
                          ['--practice']);
  const differ = await differences(p.page, shot);
  if (differ !== 0) {
    await p.page.screenshot({ path: path.join(workDir, 'failed-practice.png') });
    throw new Error(`after a hint, its jump and the undo key ${differ} pixels differ from the native program's`);
  }
  await p.page.close();
}

async function landscape(context, url) {
  const p = await phone(context, url, 844, 390);
  const fit = await p.page.evaluate(() => ({
    canvas: document.getElementById('screen').getBoundingClientRect().height,
    height: innerHeight,
    scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
  }));
  results.landscapeCanvasShare = Math.round(100 * fit.canvas / fit.height);
  if (fit.canvas < 0.9 * fit.height) throw new Error(`the screen takes ${fit.canvas} of ${fit.height} pixels`);
  if (fit.scrolls) throw new Error('the page scrolls');
  await p.key('2');
  await p.key('2', 1200);
  await p.key('Enter', 1500);
  await p.cell(3, 2, 0);
  await expectFrame(p.page, [3, 2], 'in landscape after a tap on cell 3,2');
  await p.cell(2, 1, 1200);   // a ball: its targets are offered
  if (docsDir) await p.shot(path.join(docsDir, 'phone-landscape.png'));
  await p.page.close();
}

// A set's saved game at level 9 (sets/puzzles-SEED/Savegame.dat): one ball
// at column 1, row 1 (row 1's distance, 1) above an empty cell; every other
// cell a block. Written to the page's store before the page opens.
async function seedSavedGame(context, url, seed) {
  const lines = [0, 60, 0, 9];
  for (let col = 1; col <= 6; col++)
    for (let row = 1; row <= 6; row++)
      lines.push(col === 1 && row === 1 ? 1 : col === 1 && row === 2 ? 0 : 9);
  const text = lines.join('\r\n') + '\r\n';
  const page = await context.newPage();
  await page.goto(url + 'page.css');
  await page.evaluate((key, text) => new Promise((resolve, reject) => {
    const request = indexedDB.open('talvoro', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('files');
    request.onsuccess = () => {
      const transaction = request.result.transaction('files', 'readwrite');
      transaction.objectStore('files').put(Uint8Array.from(text, c => c.charCodeAt(0)), key);
      transaction.oncomplete = () => { request.result.close(); resolve(); };
      transaction.onabort = () => reject(transaction.error);
    };
  }), `sets/puzzles-${seed}/Savegame.dat`, text);
  await page.close();
}

// The canvas's pixels, as a string to compare.
const canvasPixels = page => page.evaluate(() => {
  const canvas = document.getElementById('screen');
  const bytes = document.createElement('canvas').getContext('2d');
  bytes.canvas.width = canvas.width;
  bytes.canvas.height = canvas.height;
  bytes.drawImage(canvas, 0, 0);
  return Array.from(bytes.getImageData(0, 0, canvas.width, canvas.height).data.filter((_, i) => i % 64 === 0)).join();
});

// The thread time of each task of the renderers' main threads in a trace
// (those over 5 ms of the wall clock).
function mainThreadTaskCpuMs(trace) {
  const events = trace.traceEvents || trace;
  const mains = new Set(events.filter(e => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain')
                              .map(e => e.pid + ':' + e.tid));
  return events.filter(e => e.ph === 'X' && e.name === 'ThreadControllerImpl::RunTask' && e.dur > 5000 &&
                            mains.has(e.pid + ':' + e.tid))
               .map(e => (e.tdur || 0) / 1000);
}

// A generated set's late levels on a phone with Chromium's CPU slowed four
// times: a new player passes the dialog and the title by taps, loads the
// saved game at level 9, clears it by two taps and plays into level 10,
// whose board the page's worker made. No main-thread task may take over
// 50 ms from the title on, so that the page stays answering: the Long Tasks
// API finds them (its wall-clock figure is printed), the trace gives each
// its main thread's own time, which the verdict takes (on a machine busy
// with other work the wall clock also counts the others' turns).
// Then the canvas, drawn a changed band at a time, is the same as drawn
// whole (the canvas resized and back while the page is hidden, so that the
// countdown stands, and drawn whole when it shows again).
async function lateLevelsQuickly(context, url) {
  const seed = 4711;
  // A machine busy with other builds can stretch a task now and then; the
  // play is tried a second time before a long task fails the case.
  try {
    await lateLevelsOnce(context, url, seed);
  } catch (error) {
    if (!/main-thread tasks/.test(error.message)) throw error;
    console.log(`     again after: ${error.message}`);
    await lateLevelsOnce(context, url, seed);
  }
}

async function lateLevelsOnce(context, url, seed) {
  await seedSavedGame(context, url, seed);
  const p = await phone(context, `${url}?puzzles=${seed}&lang=de`, 390, 844, async (page, client) => {
    await page.evaluateOnNewDocument(() => {
      window.longTasks = [];
      new PerformanceObserver(list => {
        for (const entry of list.getEntries()) window.longTasks.push({ at: entry.startTime, ms: entry.duration });
      }).observe({ type: 'longtask', buffered: true });
      let state = 'visible';
      Object.defineProperty(document, 'visibilityState', { get: () => state });
      Object.defineProperty(document, 'hidden', { get: () => state === 'hidden' });
      window.setVisibility = to => { state = to; document.dispatchEvent(new Event('visibilitychange')); };
    });
    await client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  });
  results.phoneDialogSeconds = +(await p.page.evaluate(() => Module.talvoro.testHooks.firstPresent / 1000)).toFixed(2);
  await p.key('2', 600);   // EGA
  await p.key('2', 1200);   // keyboard only
  await p.holdLayout(['#screen', '#pad button[data-key="l"]']);   // the test's own queries before the measuring
  const titleAt = await p.page.evaluate(() => performance.now());
  await p.page.tracing.start({ categories: ['toplevel'] });
  await p.cell(3, 3, 1500);   // the title: a tap starts
  await p.key('l', 2000);   // the saved game: level 9
  await p.cell(1, 1, 2000);   // the frame walks there and takes the ball up
  await p.cell(1, 2, 0);
  await p.page.waitForFunction(() => (Module.talvoro.testHooks.boards || []).some(b => b.level === 10),
                               { timeout: 30000, polling: 100 });
  await sleep(3000);   // level 10 under way: its fanfare, the countdown's seconds
  const level10 = (await p.page.evaluate(() => Module.talvoro.testHooks.boards)).find(b => b.level === 10);
  results.phoneLevel10WaitMs = Math.round(level10.waitedMs);
  const tasks = (await p.page.evaluate(() => window.longTasks)).filter(t => t.at >= titleAt);
  results.phoneLongestTaskMs = Math.round(tasks.reduce((most, t) => Math.max(most, t.ms), 0));
  // A long task's own time: what the page's main thread spent on it (the
  // trace's thread time, the fourfold slowing included), without the time
  // a loaded machine gave to other processes meanwhile.
  const cpuMs = mainThreadTaskCpuMs(JSON.parse(await p.page.tracing.stop()));
  results.phoneLongestTaskCpuMs = Math.round(Math.max(0, ...cpuMs));
  if (results.phoneLongestTaskCpuMs > 50) {
    await p.page.close();
    throw new Error(`main-thread tasks over 50 ms while the set was played: ${cpuMs.filter(ms => ms > 50).map(Math.round)} ms ` +
                    `(Long Tasks API: ${tasks.map(t => `${Math.round(t.ms)} ms at ${((t.at - titleAt) / 1000).toFixed(1)} s`)})`);
  }

  await p.client.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await countdownJustChanged(p.page);   // the next second is about a second away
  await p.page.evaluate(() => window.setVisibility('hidden'));
  await sleep(100);
  const banded = await canvasPixels(p.page);
  for (const width of [391, 390]) {   // while hidden the clock stands
    await p.client.send('Emulation.setDeviceMetricsOverride', { width, height: 844, deviceScaleFactor: 2, mobile: true });
    await sleep(300);
  }
  const shownAt = Date.now();
  await p.page.evaluate(() => window.setVisibility('visible'));   // drawn whole at the size of before
  // once the game has drawn again (at its next pass, within the pacing of
  // presents, even in the middle of a delay)
  await p.page.waitForFunction(() => !Module.talvoro.canvasCleared, { timeout: 5000, polling: 20 });
  results.phoneDrawnAgainMs = Date.now() - shownAt;
  if (await canvasPixels(p.page) !== banded) throw new Error('the canvas drawn by changed bands differs from the whole');
  await p.page.close();
}

// A controller that the page reads through a stubbed navigator.getGamepads.
async function controller(context, url) {
  const page = await context.newPage();
  await testHooks(page);
  await page.evaluateOnNewDocument(() => {
    window.fakePad = { index: 0, id: 'test pad', mapping: 'standard', connected: true, axes: [0, 0, 0, 0],
                       buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
    navigator.getGamepads = () => [window.fakePad];
  });
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 15000 });
  const button = async (index, after = 200) => {
    await page.evaluate(i => { window.fakePad.buttons[i].pressed = true; }, index);
    await sleep(60);
    await page.evaluate(i => { window.fakePad.buttons[i].pressed = false; }, index);
    await sleep(after);
  };
  await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
  const R = 5, A = 0, Right = 15;
  await button(R);
  await button(R, 1200);
  await button(A, 1500);
  await button(Right, 500);
  await button(A, 1500);
  // What the page may hand over that the game does not know is refused,
  // and changes nothing on the screen.
  const taken = await page.evaluate(() => [
    Module._web_pad_button(12, 1), Module._web_pad_button(-1, 1), Module._web_tap(NaN, 0.5),
    Module._web_tap(0.5, 1), Module._web_tap(-Infinity, 0.5), Module._web_mouse_button(2, 1),
    Module._web_mouse_button(31, 1), Module._web_mouse_button(-1, 0)]);
  if (taken.some(t => t !== 0)) throw new Error(`the game took input it does not know: ${taken}`);
  const shot = nativeShot('100 key 2\n200 key 2\n1500 key x\n3000 key right\n4000 key enter\n5500 snap shot\n');
  const differ = await differences(page, shot);
  if (differ !== 0) throw new Error(`after a controller's move and jump ${differ} pixels differ`);
  await page.close();
}

// The countdown's pixels on the shown screen, as a string to compare.
function countdown(page) {
  return page.evaluate(box => {
    const at = Module._web_shown_image() >> 2, width = HEAPU32[at - 2];
    let pixels = '';
    for (let y = box.y0; y < box.y1; y++)
      for (let x = box.x0; x < box.x1; x++) pixels += (HEAPU32[at + y * width + x] & 0xffffff).toString(36) + ',';
    return pixels;
  }, Countdown);
}

// The countdown as it is just after it changed: a second to the next.
async function countdownJustChanged(page) {
  const first = await countdown(page);
  for (const until = Date.now() + 3000; Date.now() < until; await sleep(10)) {
    const now = await countdown(page);
    if (now !== first) return now;
  }
  throw new Error('the countdown stands');
}

async function expectPaused(page, what, pressToGoOn) {
  const shown = await page.evaluate(() => {
    const notice = document.getElementById('paused');
    return notice.hidden ? '' : notice.innerText.replace(/\s+/g, ' ').trim();
  });
  const expected = pressToGoOn ? 'Pause Zum Weiterspielen eine Taste oder einen Knopf drücken oder tippen.' : 'Pause';
  if (shown !== expected) throw new Error(`${what}: the page says "${shown}"`);
}

// The game waits for its player: the page hidden for 3 s (the phone
// locked, another app), then a controller unplugged until a key, which is
// not the game's. The countdown shows the same number before and after,
// and the game goes on. Headless Chromium's pages are always visible, so
// the page's visibility is set as the browser would report it.
async function waits(context, url) {
  const page = await context.newPage();
  await testHooks(page);
  await page.evaluateOnNewDocument(() => {
    let state = 'visible';
    Object.defineProperty(document, 'visibilityState', { get: () => state });
    Object.defineProperty(document, 'hidden', { get: () => state === 'hidden' });
    window.setVisibility = to => { state = to; document.dispatchEvent(new Event('visibilitychange')); };
  });
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(url);
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 15000 });
  await page.keyboard.press('2');
  await page.keyboard.press('2');
  await sleep(1500);
  await page.keyboard.press('x');
  await expectFrame(page, [1, 1], 'in play');

  let before = await countdownJustChanged(page);
  await page.evaluate(() => window.setVisibility('hidden'));
  await expectPaused(page, 'hidden', false);
  await sleep(3000);
  await page.evaluate(() => window.setVisibility('visible'));
  if (await countdown(page) !== before) throw new Error('the countdown went on while the page was hidden');
  if (await page.evaluate(() => !document.getElementById('paused').hidden)) throw new Error('still paused when visible');
  await page.keyboard.press('ArrowDown');
  await expectFrame(page, [1, 2], 'after the page was hidden');
  await countdownJustChanged(page);

  before = await countdownJustChanged(page);
  await page.evaluate(() => window.dispatchEvent(new Event('gamepaddisconnected')));
  await expectPaused(page, 'a controller gone', true);
  await sleep(1500);
  if (await countdown(page) !== before) throw new Error('the countdown went on after the controller went');
  await page.keyboard.press('ArrowDown');   // ends the pause, and is not the game's
  await sleep(300);
  await expectFrame(page, [1, 2], 'the key that ended the pause');
  await page.keyboard.press('ArrowDown');
  await expectFrame(page, [1, 3], 'after the pause');
  await page.close();
}

async function manifest(url) {
  const text = await (await fetch(url + 'manifest.webmanifest')).text();
  const m = JSON.parse(text);
  if (!m.name || !m.start_url || !m.icons.length) throw new Error('the manifest lacks its name, start or icons');
  for (const icon of m.icons) {
    const bytes = Buffer.from(await (await fetch(new URL(icon.src, url))).arrayBuffer());
    const size = `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
    if (size !== icon.sizes) throw new Error(`${icon.src} is ${size}, not ${icon.sizes}`);
  }
  // The first visit's transfer: the files the service worker keeps, each
  // as the server sends it (its .gz beside it, which must be the file, or
  // the file itself where the build kept none), and one language's data.
  const sw = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8');
  const list = name => JSON.parse('[' + new RegExp(name + ' = \\[(.*)\\]').exec(sw)[1].replace(/'/g, '"') + ']');
  const sent = file => {
    const plain = fs.readFileSync(path.join(pageDir, file)), gz = path.join(pageDir, file + '.gz');
    if (!fs.existsSync(gz)) return plain.length;
    const packed = fs.readFileSync(gz);
    if (!zlib.gunzipSync(packed).equals(plain)) throw new Error(`${file}.gz is not ${file}`);
    return packed.length;
  };
  const core = ['sw.js', ...list('Files')].reduce((sum, file) => sum + sent(file), 0);
  const packs = list('Packs');
  if (packs.join() !== 'de.data,en.data') throw new Error(`the languages' data are ${packs}`);
  for (const pack of packs) results['gzippedKB_' + pack] = Math.round((core + sent(pack)) / 1024);
  results.gzippedKB = Math.max(...packs.map(pack => results['gzippedKB_' + pack]));
  if (results.gzippedKB >= 250) throw new Error(`the page is ${results.gzippedKB} KB gzipped`);
}

// Offline: a reload with the server stopped starts and plays, in the
// language of the first visit, whose data alone was fetched; a switch to
// the other language offline says that it needs the network, and the
// start that cannot fetch it offers the kept language; then a new version
// served is used whole at the next start, keeps the kept language's data
// again, and a switch with the network keeps the other's for play offline.
async function offline(context, first) {
  const { server, url } = first;
  const page = await context.newPage();
  await testHooks(page);
  const started = (language, ms = 15000) => page.waitForFunction(language =>
    Module.talvoro && Module.talvoro.testHooks.presents > 0 && Module.talvoro.gameLanguage === language, { timeout: ms }, language);
  // Whether the one cache holds [de.data, en.data].
  const kept = () => page.evaluate(async () => {
    const names = await caches.keys();
    if (names.length !== 1) return names;
    const cache = await caches.open(names[0]);
    return Promise.all(['de.data', 'en.data'].map(async name => !!(await cache.match(name))));
  });
  const fetched = [], installed = {};
  page.on('request', request => fetched.push(new URL(request.url()).pathname.split('/').pop()));
  // The bytes the worker's install got over the network for each file: the
  // page had just fetched them, so the server's answer is that they did
  // not change (a 304, which the browser's cache turns into its copy).
  context.on('targetcreated', async target => {
    if (target.type() !== 'service_worker') return;
    const session = await target.createCDPSession();
    const names = {};
    session.on('Network.responseReceived', e => { names[e.requestId] = e.response.url.split('/').pop(); });
    session.on('Network.loadingFinished', e => { installed[names[e.requestId]] = e.encodedDataLength; });
    await session.send('Network.enable');
  });
  await page.goto(url + '?pad&lang=en');
  await started('en');
  const datas = fetched.filter(name => /\.data$|^texts\.js$/.test(name));
  if (datas.join() !== 'en.data') throw new Error(`a first visit in English fetched ${datas}`);
  await page.waitForFunction(() => navigator.serviceWorker.controller || navigator.serviceWorker.ready.then(() => true),
                             { timeout: 15000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => caches.match('en.data').then(Boolean), { timeout: 15000, polling: 200 });
  if (JSON.stringify(await kept()) !== '[false,true]') throw new Error(`the languages' data kept: ${JSON.stringify(await kept())}`);
  if (!(installed['index.wasm'] < 1024 && installed['index.js'] < 1024))
    throw new Error(`the worker's install fetched the page's files again: ${JSON.stringify(installed)}`);
  await stop(server);
  const port = new URL(url).port;
  await page.goto(url + '?lang=en');
  await started('en');
  await page.keyboard.press('2');
  await page.keyboard.press('2');
  await sleep(1500);
  await page.keyboard.press('x');
  await sleep(1500);
  await page.keyboard.press('ArrowDown');
  await expectFrame(page, [1, 2], 'offline');

  await page.click('#language button[data-lang="de"]');
  await page.waitForFunction(() => document.getElementById('reload-note').dataset.text === 'languageNeedsNetwork' &&
    !document.getElementById('reload-note').hidden, { timeout: 10000 });
  await page.reload();   // at ?lang=de now
  await page.waitForFunction(() => document.querySelector('#loading p').textContent.includes('de.data konnte nicht geladen werden'),
                             { timeout: 15000 });
  const offer = await page.waitForSelector('#loading button:nth-of-type(2)', { timeout: 5000 });
  if (await offer.evaluate(b => b.textContent) !== 'Auf Englisch spielen') throw new Error('no start in English offered');
  await Promise.all([page.waitForNavigation(), offer.click()]);
  await started('en');

  // A new version: one changed file, and the worker the build would write.
  const next = path.join(workDir, 'page-next');
  fs.rmSync(next, { recursive: true, force: true });
  fs.cpSync(pageDir, next, { recursive: true });
  fs.appendFileSync(path.join(next, 'page.css'), '\n/* next */\n');
  fs.writeFileSync(path.join(next, 'index.html'),
    fs.readFileSync(path.join(next, 'index.html'), 'utf8').replace('<body>', '<body data-next="yes">'));
  const sw = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8');
  const list = name => new RegExp(name + ' = \\[(.*)\\]').exec(sw)[1].replace(/'|\s/g, '').split(',').join(';');
  execFileSync('cmake', [`-DPAGE_DIR=${next}`, '-DVERSION=next', `-DTEMPLATE=${path.join(__dirname, '../../src/platform/web/offline/sw.js.in')}`,
    `-DFILES=${list('Files')}`, `-DPACKS=${list('Packs')}`, '-P', path.join(__dirname, '../../src/platform/web/offline/service_worker.cmake')]);
  const second = await serve(next, port);
  await page.reload();   // the old version still, while the new one is fetched
  await page.waitForFunction(() => caches.keys().then(k => k.length === 1 && k[0].startsWith('talvoro-next-')),
                             { timeout: 20000, polling: 200 });
  await page.reload();
  await started('en');
  const whole = await page.evaluate(async () => document.body.dataset.next === 'yes' &&
    (await (await fetch('page.css')).text()).includes('/* next */'));
  if (!whole) throw new Error('the new version is not used whole');
  if (JSON.stringify(await kept()) !== '[false,true]') throw new Error(`the new version keeps ${JSON.stringify(await kept())}`);

  await page.click('#language button[data-lang="de"]');
  await page.waitForFunction(() => caches.match('de.data').then(Boolean), { timeout: 15000, polling: 200 });
  if (await page.evaluate(() => document.getElementById('reload-note').dataset.text) !== 'languageNext')
    throw new Error('the switch with the network says it needs the network');
  await stop(second.server);
  await page.reload();
  await started('de');
  await page.close();
}

(async () => {
  fs.rmSync(workDir, { recursive: true, force: true });
  fs.mkdirSync(workDir, { recursive: true });
  const first = await serve(pageDir, 0);
  const browser = await launch(workDir);
  const cases = [
    ['taps in portrait, level 1 by taps', c => portraitTaps(c, first.url + '?lang=de').then(p => p.close())],
    ['landscape', c => landscape(c, first.url + '?lang=de')],
    ['practice: the undo and hint keys of the pad', c => practiceKeys(c, first.url + '?lang=de&practice')],
    ['a controller', c => controller(c, first.url + '?lang=de')],
    ['hidden, and a controller gone: the game waits', c => waits(c, first.url + '?lang=de')],
    ['a generated set\'s level 10, CPU slowed 4x: no main-thread task over 50 ms', c => lateLevelsQuickly(c, first.url)],
    ['manifest and size', () => manifest(first.url)],
    ['offline and a new version', c => offline(c, first)],
  ];
  const failed = await runCases(browser, cases, workDir);
  await browser.close();
  first.server.kill();
  console.log('measurements ' + JSON.stringify(results));
  process.exit(failed ? 1 : 0);
})();
