// A generated set's late levels on a phone: a 390 x 844 touch screen with
// Chromium's CPU slowed four times. A new player opens the set, passes the
// dialog and the title by taps, loads a saved game at level 9 (the board
// one jump from cleared), clears it by two taps and plays into level 10,
// whose board the page's worker made. Fails on any main-thread task over
// 50 ms (the Long Tasks API) from the title on, and prints the figures of
// bench/README.md: navigation to the dialog, the longest task, the wait at
// level 10's start.
//   node phone_speed_test.js PAGE_DIR WORK_DIR [SET]
// Not yet in tests/web/run.sh: on the loaded build machine it still finds
// main-thread tasks of up to 185 ms (not the boards, which the worker
// makes; where they come from is yet to be found).
'use strict';
const fs = require('fs');
const path = require('path');
const { serve, launch, testHooks, runCases } = require('./chromium');

const [pageDir, workDir] = process.argv.slice(2, 4).map(p => path.resolve(p));
const set = process.argv[4] || 'puzzles=4711';
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const LongTaskMs = 50;
const results = {};

// The saved game of a set's folder: level 9, one ball at column 1, row 1
// (row 1's distance, 1) above an empty cell; every other cell a block.
function savedGame() {
  const lines = [0, 60, 0, 9];
  for (let col = 1; col <= 6; col++)
    for (let row = 1; row <= 6; row++)
      lines.push(col === 1 && row === 1 ? 1 : col === 1 && row === 2 ? 0 : 9);
  return lines.join('\r\n') + '\r\n';
}

async function seed(context, url, key, text) {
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
  }), key, text);
  await page.close();
}

// A cell's middle in fractions of the EGA screen.
const cellX = col => (185 + 70 * (col - 1)) / 640;
const cellY = row => (32 + 57 * (row - 1)) / 350;

async function lateLevels(context, url) {
  const folder = 'sets/puzzles-' + /puzzles=(\w+)/.exec(set)[1];
  await seed(context, url, folder + '/Savegame.dat', savedGame());
  const page = await context.newPage();
  await testHooks(page);
  page.on('pageerror', error => { throw new Error('page error: ' + error.message); });
  await page.evaluateOnNewDocument(() => {
    window.longTasks = [];
    new PerformanceObserver(list => {
      for (const entry of list.getEntries()) window.longTasks.push({ at: entry.startTime, ms: entry.duration });
    }).observe({ type: 'longtask', buffered: true });
  });
  const client = await page.target().createCDPSession();
  await client.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 2, mobile: true });
  await client.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const tap = async (x, y, after) => {
    for (const type of ['touchStart', 'touchEnd'])
      await client.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    await sleep(after);
  };
  const screen = async () => (await page.$('#screen')).boundingBox();
  const tapCell = async (col, row, after) => {
    const box = await screen();
    await tap(box.x + cellX(col) * box.width, box.y + cellY(row) * box.height, after);
  };
  const padKey = async (key, after) => {
    const box = await (await page.$(`#pad button[data-key="${key}"]`)).boundingBox();
    await tap(box.x + box.width / 2, box.y + box.height / 2, after);
  };

  await page.goto(url + '?' + set + '&lang=de');
  await page.waitForFunction(() => Module.talvoro && Module.talvoro.testHooks.presents > 0, { timeout: 60000 });
  results.dialogSeconds = +(await page.evaluate(() => Module.talvoro.testHooks.firstPresent / 1000)).toFixed(2);
  await padKey('2', 1000);   // EGA
  await padKey('2', 2000);   // keyboard only
  const titleAt = await page.evaluate(() => performance.now());
  const box = await screen();
  await tap(box.x + box.width / 2, box.y + box.height / 2, 3000);   // the title: a tap starts
  await padKey('l', 3000);   // the saved game: level 9
  await tapCell(1, 1, 3500);   // the frame walks there and takes the ball up
  await tapCell(1, 2, 0);
  await page.waitForFunction(() => (Module.talvoro.testHooks.boards || []).some(b => b.level === 10),
                             { timeout: 60000, polling: 100 });
  await sleep(8000);   // level 10 under way, the worker going on with the later levels
  const taken = await page.evaluate(() => Module.talvoro.testHooks.boards);
  const level10 = taken.find(b => b.level === 10);
  results.level10WaitMs = Math.round(level10.waitedMs);
  const tasks = (await page.evaluate(() => window.longTasks)).filter(t => t.at >= titleAt);
  results.longestTaskMs = Math.round(tasks.reduce((most, t) => Math.max(most, t.ms), 0));
  results.longTasks = tasks.length;
  if (results.longestTaskMs > LongTaskMs)
    throw new Error(`a main-thread task of ${results.longestTaskMs} ms while the set was played`);
  await page.close();
}

(async () => {
  fs.rmSync(workDir, { recursive: true, force: true });
  fs.mkdirSync(workDir, { recursive: true });
  const { server, url } = await serve(pageDir, 0);
  const browser = await launch(workDir);
  const failed = await runCases(browser, [
    [`a generated set's level 10 on a phone, CPU slowed 4x: no main-thread task over ${LongTaskMs} ms`,
     c => lateLevels(c, url)],
  ], workDir);
  await browser.close();
  server.kill();
  console.log('measurements ' + JSON.stringify(results));
  process.exit(failed ? 1 : 0);
})();
