// The game's sleeps. A sleep ends after its time or at the next input
// event, whichever comes first. A sleep of 0 only yields to the browser,
// through a message port: timers would be clamped to about 4 ms.
Module.talvoro.sleep = function (ms) {
  const self = Module.talvoro;
  return new Promise(resolve => {
    let timer = 0;
    self.wake = () => {
      self.wake = null;
      clearTimeout(timer);
      resolve();
    };
    if (ms > 0) {
      timer = setTimeout(self.wake, ms);
    } else {
      if (!self.port) {
        const channel = new MessageChannel();
        self.port = channel.port2;
        channel.port1.onmessage = () => { if (self.wake) self.wake(); };
      }
      self.port.postMessage(0);
    }
  });
};
