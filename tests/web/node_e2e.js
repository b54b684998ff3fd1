// Plays every end-to-end script of the native suite (each with the options
// of its NAME.args, else in German whatever the locale) through the native
// program and through the Node build, and requires the same exit code,
// the same trace, the same snapshots (pixel for pixel), the same sound
// (the --wav file, sample for sample) and the same files from both.
//   node node_e2e.js NATIVE_BINARY NODE_BUILD_JS SCRIPTS_TOOL DATA_DIR WORK_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync, execFile } = require('child_process');
const { readPng } = require('./png');

const [nativeBinary, nodeBuild, scriptsTool, dataDir, workDir] = process.argv.slice(2).map(p => path.resolve(p));
fs.rmSync(workDir, { recursive: true, force: true });
const scriptsDir = path.join(workDir, 'scripts');
fs.mkdirSync(scriptsDir, { recursive: true });
execFileSync(scriptsTool, [scriptsDir], { cwd: dataDir });

function run(kind, name) {
  const dir = path.join(workDir, name, kind);
  fs.mkdirSync(dir, { recursive: true });
  fs.cpSync(dataDir, dir, { recursive: true });
  const table = path.join(scriptsDir, name + '.HISCORE.DAT');
  if (fs.existsSync(table)) fs.copyFileSync(table, path.join(dir, 'HISCORE.DAT'));
  const extra = path.join(scriptsDir, name + '.args');
  const args = ['--headless', '--input', path.join(scriptsDir, name + '.txt'), '--trace', 'trace.txt', '--snapshots', '.', '--wav', 'sound.wav',
    ...(fs.existsSync(extra) ? fs.readFileSync(extra, 'utf8').split(/\s+/).filter(Boolean) : ['--lang', 'de'])];
  const [program, programArgs] = kind === 'native' ? [nativeBinary, args] : [process.execPath, ['--no-experimental-fetch', nodeBuild, ...args]];
  return new Promise(resolve => {
    execFile(program, programArgs, { cwd: dir, maxBuffer: 1 << 24 }, error => resolve({ dir, code: error ? error.code : 0 }));
  });
}

function compare(name, native, node) {
  const faults = [];
  if (native.code !== node.code) faults.push(`exit code ${node.code}, native ${native.code}`);
  const read = (r, f) => fs.existsSync(path.join(r.dir, f)) ? fs.readFileSync(path.join(r.dir, f)) : null;
  for (const file of ['trace.txt', 'sound.wav', 'HISCORE.DAT', 'Savegame.dat']) {
    const a = read(native, file), b = read(node, file);
    if ((a === null) !== (b === null) || (a && !a.equals(b))) faults.push(`${file} differs`);
  }
  const snaps = dir => fs.readdirSync(dir).filter(f => f.endsWith('.png')).sort();
  const shots = snaps(native.dir);
  if (shots.join() !== snaps(node.dir).join()) faults.push('different snapshots were written');
  for (const shot of shots) {
    if (!read(node, shot)) continue;   // reported above
    const a = readPng(read(native, shot)), b = readPng(read(node, shot));
    if (a.width !== b.width || a.height !== b.height || !a.rgb.equals(b.rgb)) faults.push(`${shot}: pixels differ`);
  }
  if (shots.length === 0 && !/next_run/.test(name)) faults.push('no snapshots to compare');
  return { faults, shots: shots.length };
}

(async () => {
  const names = fs.readdirSync(scriptsDir).filter(f => f.endsWith('.txt')).map(f => f.slice(0, -4)).sort();
  let failed = 0;
  for (const name of names) {
    const started = Date.now();
    const [native, node] = await Promise.all([run('native', name), run('node', name)]);
    const { faults, shots } = compare(name, native, node);
    const seconds = ((Date.now() - started) / 1000).toFixed(1);
    if (faults.length) {
      failed++;
      console.log(`FAIL ${name} (${seconds} s): ${faults.join('; ')}`);
    } else {
      console.log(`ok   ${name}: same exit code (${native.code}), trace, sound and ${shots} snapshots (${seconds} s)`);
    }
  }
  if (names.length === 0) failed++;
  console.log(failed ? `${failed} of ${names.length} scripts differ` : `all ${names.length} scripts agree`);
  process.exit(failed ? 1 : 0);
})();
