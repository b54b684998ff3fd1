// The game's data package of the language it speaks (de.data, en.data:
// the levels and every picture it shows, src/platform/web/offline/pack_data.js),
// fetched from the start beside the WebAssembly and written into the
// game's folder (/game) before the game starts. A failed or short
// download is refused with a line on the page, never a game that starts
// with missing files; a package the page could not get while a kept one of
// the other language is at hand (offline, say) offers that language.
(function () {
  const self = Module.talvoro;
  const Folder = '/game';
  const name = self.language + '.data';
  self.dataFile = name;

  function unpack(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const length = bytes.length >= 4 ? view.getUint32(0, true) : 0;
    let list = null;
    try { list = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length))); } catch (e) { /* below */ }
    if (!Array.isArray(list)) throw new Error(self.text('short', { got: bytes.length, want: '?' }));
    const want = list.reduce((sum, file) => sum + file[1], 4 + length);
    if (bytes.length !== want) throw new Error(self.text('short', { got: bytes.length, want: want }));
    return { list: list, at: 4 + length };
  }

  // Read as it arrives, for the loading box's count.
  const arrived = fetch(name).then(async response => {
    if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
    const all = response.headers.get('Content-Encoding') ? 0 : +response.headers.get('Content-Length') || 0;
    const reader = response.body.getReader();
    const parts = [];
    let got = 0;
    for (;;) {
      const chunk = await reader.read();
      if (chunk.done) break;
      parts.push(chunk.value);
      got += chunk.value.length;
      if (self.dataProgress) self.dataProgress(got, all);
    }
    const bytes = new Uint8Array(got);
    let at = 0;
    for (const part of parts) { bytes.set(part, at); at += part.length; }
    return bytes;
  }, error => { throw new Error(self.text('networkError')); });
  arrived.catch(() => {});   // told once the game waits for it, below

  // The other language, when its package is kept for play without the network.
  async function otherKept() {
    const other = self.language === 'de' ? 'en' : 'de';
    try {
      return (window.caches && await caches.match(other + '.data')) ? other : null;
    } catch (e) {
      return null;
    }
  }

  Module.preRun = [].concat(Module.preRun || [], () => {
    addRunDependency(name);
    arrived.then(bytes => {
      const pack = unpack(bytes);
      let at = pack.at;
      for (const entry of pack.list) {
        const where = Folder + '/' + entry[0], size = entry[1];
        FS.mkdirTree(where.slice(0, where.lastIndexOf('/')));
        FS.writeFile(where, bytes.subarray(at, at + size));
        at += size;
      }
      removeRunDependency(name);
    }).catch(async error => {
      self.loadFailed(name, error.message || String(error));
      const other = await otherKept();
      if (other) self.offerLanguage(other);
    });
  });
})();
