// The game waits for its player: while the page is hidden (another tab or
// app, the phone locked), and after a controller went until the next key,
// tap, click or button, which is not the game's. The program holds its
// clock (the countdown, a Delay and the sound stand still) and the screen
// says it is paused. Losing the focus alone does not pause: the player may
// be looking at another window beside the game.
(function () {
  const self = Module.talvoro;
  const notice = document.getElementById('paused');
  let waitingForPress = false;

  function away() { return document.visibilityState === 'hidden' || waitingForPress; }

  self.awayChanged = function () {
    if (!self.startedAt) return;
    const now = away();
    Module._web_away(now ? 1 : 0);
    self.audio.hold(now);
    notice.hidden = !now;
    notice.classList.toggle('press', waitingForPress);
    if (self.wake) self.wake();
  };
  document.addEventListener('visibilitychange', self.awayChanged);

  self.controllerUnplugged = function () {
    if (!self.startedAt) return;
    waitingForPress = true;
    self.awayChanged();
  };

  // A press while the game waits for one ends the pause and is taken.
  function takenByPause() {
    if (!waitingForPress) return false;
    waitingForPress = false;
    self.awayChanged();
    return true;
  }

  // Every input of the page reaches the game through here: nothing before
  // the game runs or after it ended (false); a press while the game waits
  // for one only ends the pause (true); else `call` hands it over, and the
  // game wakes unless `call` says it did not take it (false). A release or
  // a move (`press` false) never ends the pause.
  self.toGame = function (call, press = true) {
    if (!self.startedAt) return false;
    if (press && takenByPause()) return true;
    const taken = call() !== false;
    if (taken && self.wake) self.wake();
    return taken;
  };
})();
