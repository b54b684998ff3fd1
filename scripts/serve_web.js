// Serves a static folder (the browser build's page) on 127.0.0.1, gzipped
// where the browser accepts it (a file's .gz beside it when there is one
// newer than the file):
// node serve_web.js FOLDER [PORT] (0: any free port)
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 8000);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
const gzipped = new Map();   // path -> [mtime, bytes]

function gzip(file, stat) {
  const known = gzipped.get(file);
  if (known && known[0] === stat.mtimeMs) return known[1];
  const bytes = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
  gzipped.set(file, [stat.mtimeMs, bytes]);
  return bytes;
}

http.createServer((request, response) => {
  let name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  if (name.endsWith('/')) name += 'index.html';
  const file = path.join(root, path.normalize(name));
  let stat;
  try { stat = fs.statSync(file); } catch { stat = null; }
  if (!file.startsWith(root + path.sep) || !stat || !stat.isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    return response.end('not found\n');
  }
  const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
  let body;
  // The .gz as the build wrote it (talvoro-server sends it too), unless the
  // file changed after it.
  const sibling = file + '.gz';
  let fresh = false;
  try { fresh = fs.statSync(sibling).mtimeMs >= stat.mtimeMs; } catch { fresh = false; }
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && fresh) {
    body = fs.readFileSync(sibling);
    headers['Content-Encoding'] = 'gzip';
  } else if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && path.extname(file) !== '.png') {
    body = gzip(file, stat);
    headers['Content-Encoding'] = 'gzip';
  } else {
    body = fs.readFileSync(file);
  }
  // Asked again whether it changed (a service worker's install): 304.
  const tag = `"${body.length}-${Math.round(stat.mtimeMs)}${headers['Content-Encoding'] ? '-gz' : ''}"`;
  headers.ETag = tag;
  headers.Vary = 'Accept-Encoding';
  if (request.headers['if-none-match'] === tag) {
    response.writeHead(304, headers);
    return response.end();
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
}).listen(port, '127.0.0.1', function () {
  console.log(`Talvoro is served on http://127.0.0.1:${this.address().port}/ (Ctrl+C stops)`);
});
