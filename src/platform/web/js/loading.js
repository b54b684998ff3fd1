// (Emscripten's minifier takes no destructuring: none is used here.)
// Progress while the page loads: the WebAssembly module and the data
// package, fetched with a running count of their bytes.
(function () {
  const self = Module.talvoro;
  const bar = document.getElementById('progress');
  const text = document.querySelector('#loading p');
  const loaded = { wasm: 0, data: 0 }, total = { wasm: 0, data: 0 };
  let sizeUnknown = false;   // a compressed transfer names only its compressed length

  function show() {
    if (document.getElementById('loading').dataset.failed) return;   // the failure stays in view
    const all = total.wasm + total.data, got = loaded.wasm + loaded.data;
    if (!sizeUnknown && all > 0) bar.value = Math.min(1, got / all);
    else bar.removeAttribute('value');   // the bar just moves
    text.textContent = self.text('loading', { kb: Math.round(got / 1024) });
  }

  // The data package's bytes so far (js/data.js), of `all` when the
  // transfer names its length.
  self.dataProgress = function (got, all) {
    loaded.data = got;
    total.data = all;
    if (!all) sizeUnknown = true;
    show();
  };

  Module.instantiateWasm = function (imports, done) {
    fetch('index.wasm').then(async response => {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      sizeUnknown = !!response.headers.get('Content-Encoding') || !response.headers.get('Content-Length');
      total.wasm = +response.headers.get('Content-Length') || 0;
      const reader = response.body.getReader();
      const parts = [];
      for (;;) {
        const chunk = await reader.read();
        if (chunk.done) break;
        parts.push(chunk.value);
        loaded.wasm += chunk.value.length;
        show();
      }
      if (!sizeUnknown && loaded.wasm !== total.wasm)
        throw new Error(self.text('short', { got: loaded.wasm, want: total.wasm }));
      const bytes = new Uint8Array(loaded.wasm);
      let at = 0;
      for (const part of parts) { bytes.set(part, at); at += part.length; }
      return WebAssembly.instantiate(bytes, imports);
    }).then(result => done(result.instance, result.module))
      .catch(error => self.loadFailed('index.wasm', error.message || String(error)));
    return {};
  };

  // An abort before the game started would leave the loading box for ever.
  Module.onAbort = what => {
    self.say('aborted', { why: what });
    if (!document.body.classList.contains('running')) self.notStarted(self.text('aborted', { why: what }), []);
  };
  Module.print = text => console.log(text);
})();
