// The data package (index.data) is checked before the game sees it: a
// failed or short download is refused with a line on the page, instead of
// a game that starts with empty files. This runs before emscripten's
// package loader, which asks here first for a package at hand and is told
// none; its request is then watched, against the size the package records.
var Module = typeof Module != 'undefined' ? Module : {};
Module.getPreloadedPackage = function (name, size) {
  var Plain = XMLHttpRequest;
  window.XMLHttpRequest = function () {
    var request = new Plain();
    window.XMLHttpRequest = Plain;   // the loader's request only
    var refuse = function (event, why) {
      event.stopImmediatePropagation();   // the loader's own handlers only throw
      Module.talvoro.loadFailed(name, why);
    };
    request.addEventListener('load', function (event) {
      var got = request.response ? request.response.byteLength : 0;
      if (request.status !== 200 && request.status !== 0) refuse(event, request.status + ' ' + request.statusText);
      else if (got !== size) refuse(event, Module.talvoro.text('short', { got: got, want: size }));
    });
    request.addEventListener('error', function (event) { refuse(event, Module.talvoro.text('networkError')); });
    return request;
  };
  return null;
};
