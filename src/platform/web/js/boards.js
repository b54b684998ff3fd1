// A generated set's boards, made away from the main thread: the game asks
// for the set as soon as it is chosen, and a worker (boards.js, the
// generator compiled alone) makes its levels in order. A level reached
// before its board is made waits, with the page answering and the status
// line saying so; should the worker fail, the game makes the board itself.
(function () {
  const self = Module.talvoro;
  const made = [];
  let failed = false, waitingFor = 0, waitingSince = 0;

  function arrived() { if (self.wake) self.wake(); }

  self.boards = {
    start(low, high) {
      let worker;
      try {
        worker = new Worker('boards.js');
      } catch (error) {
        return false;
      }
      worker.onmessage = event => {
        made[event.data.level] = event.data.cells;
        arrived();
      };
      worker.onerror = () => {
        failed = true;
        arrived();
      };
      worker.postMessage({ low: low, high: high });
      return true;
    },
    // 1 with the board copied to `pointer`, 0 while it is being made, -1
    // when the worker failed.
    take(level, pointer) {
      const cells = made[level];
      if (!cells) return failed ? -1 : 0;
      HEAP16.set(cells, pointer >> 1);
      const hooks = self.testHooks;
      if (hooks) {
        hooks.boards = hooks.boards || [];
        hooks.boards.push({ level: level, waitedMs: waitingFor === level ? performance.now() - waitingSince : 0 });
      }
      return 1;
    },
    // The status line while a level waits for its board (0: no longer).
    waiting(level) {
      if (level === waitingFor) return;
      waitingSince = performance.now();
      if (level) self.say('boardWaiting', { level: level });
      else if (waitingFor) self.say(null);
      waitingFor = level;
    },
  };
})();
