// Writes the page's data package of one language: node pack_data.js OUT
// DATA_DIR CODE. German reads the pictures at the top of the data folder,
// another language those in CODE/ (FindPictureData), so each package holds
// the files of every language (levels, balls, blocks, the pictures
// without words) and its own language's pictures: a first visit fetches
// one of them. The package is a little-endian 32-bit length, a JSON list
// of [name, bytes] of that length, then the files one after another
// (js/data.js reads it into the game's folder).
'use strict';
const fs = require('fs');
const path = require('path');

const [out, dataDir, language] = process.argv.slice(2);
if (!out || !dataDir || !/^[a-z]{2}$/.test(language || '') || (language !== 'de' && !fs.existsSync(path.join(dataDir, language)))) {
  console.error('usage: node pack_data.js OUT DATA_DIR CODE (de, or a language with its folder of pictures)');
  process.exit(64);
}
const files = (folder, prefix) => fs.readdirSync(path.join(dataDir, folder), { withFileTypes: true })
  .filter(entry => entry.isFile()).map(entry => prefix + entry.name).sort();
const own = language === 'de' ? [] : files(language, language + '/');
const ownNames = new Set(own.map(name => path.basename(name)));
// A top picture with one of the language beside it is German only.
const names = files('.', '').filter(name => language === 'de' || !ownNames.has(name)).concat(own);
const contents = names.map(name => fs.readFileSync(path.join(dataDir, name)));
const header = Buffer.from(JSON.stringify(names.map((name, i) => [name, contents[i].length])));
const length = Buffer.alloc(4);
length.writeUInt32LE(header.length);
const bytes = Buffer.concat([length, header, ...contents]);
fs.mkdirSync(path.dirname(out), { recursive: true });
if (!fs.existsSync(out) || !fs.readFileSync(out).equals(bytes)) fs.writeFileSync(out, bytes);   // touched only when changed
