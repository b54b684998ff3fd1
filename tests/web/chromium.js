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

module.exports = { serve, launch };
