// The board worker's side of boards.js: the page sends a set's seed (two
// 32-bit halves), and the worker makes its 19 levels in order, sending
// each board (7 x 7 cells, [col][row]) as soon as it is made.
var Module = typeof Module != 'undefined' ? Module : {};
(function () {
  const Levels = 19;
  let asked = null, ready = false;

  function make(seed) {
    for (let level = 1; level <= Levels; level++) {
      const pointer = Module._web_make_board(seed.low, seed.high, level);
      postMessage({ level: level, cells: HEAP16.slice(pointer >> 1, (pointer >> 1) + 49) });
    }
  }

  Module.onRuntimeInitialized = () => {
    ready = true;
    if (asked) make(asked);
  };
  self.onmessage = event => {
    asked = event.data;
    if (ready) make(asked);
  };
})();
