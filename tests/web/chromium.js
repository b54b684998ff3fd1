// What the browser tests share: the page's local server and headless
// Chromium with a fresh profile.
'use strict';
const fs = require('fs');
const path = require('path');
const { spawn } = require('child_process');
const puppeteer = require('puppeteer-core');

// Serves `dir` on `port` (0: any free one); resolves to { server, url }.
function serve(dir, port) {
  const server = spawn(process.execPath, [path.join(__dirname, '../../scripts/serve_web.js'), dir, String(port)]);
  return new Promise((resolve, reject) => {
    server.stdout.on('data', data => { const m = /http:\S+/.exec(String(data)); if (m) resolve({ server, url: m[0] }); });
    server.on('exit', () => reject(new Error('the server did not start')));
  });
}

function launch(workDir) {
  const profile = fs.mkdtempSync(path.join(workDir, 'profile-'));
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: 'new',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`],
  });
}

// Switches the page's test hooks on (HACKING, "The page's test hooks")
// before its scripts run, at every load of `page`, whatever its address.
async function testHooks(page) {
  await page.evaluateOnNewDocument(() => { window.talvoroTestHooks = true; });
  return page;
}

// Whether a case runs: its name holds TALVORO_CASE (when set) and not
// TALVORO_SKIP_CASE (when set).
function chosen(name) {
  const only = process.env.TALVORO_CASE, skip = process.env.TALVORO_SKIP_CASE;
  return !(only && !name.includes(only)) && !(skip && name.includes(skip));
}

// Runs each [name, test] case in a fresh incognito context of `browser`
// (those chosen: see chosen), says ok or FAIL
// with a screenshot of a failed case's page in `workDir`; resolves to the
// number of failures.
async function runCases(browser, cases, workDir) {
  let failed = 0;
  for (const [name, test] of cases) {
    if (!chosen(name)) continue;
    const started = Date.now();
    const context = await browser.createIncognitoBrowserContext();
    try {
      await test(context);
      console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      failed++;
      console.log(`FAIL ${name}: ${error.message}`);
      const pages = await context.pages();
      if (pages.length) await pages[0].screenshot({ path: path.join(workDir, 'failed-' + name.replace(/\W+/g, '-') + '.png') }).catch(() => {});
    }
    await context.close();
  }
  return failed;
}

module.exports = { chosen, serve, launch, testHooks, runCases };
