// The page around the game: the canvas magnified by whole steps to fit the window, one line for what the
// player should know, and rozal.js started only where the browser can run it.
(function () {
  'use strict';
  var canvas = document.getElementById('screen');
  var status = document.getElementById('status');
  var lines = [];

  function say(line) {
    if (lines.indexOf(line) < 0) lines.push(line);
    status.textContent = lines.join(' ');
  }

  // Whole steps of device pixels, so every pixel of the game is the same square.
  function fitCanvas() {
    var ratio = window.devicePixelRatio || 1;
    var steps = Math.floor(Math.min(window.innerWidth * ratio / canvas.width, window.innerHeight * ratio / canvas.height));
    steps = Math.max(1, steps);
    canvas.style.width = (canvas.width * steps / ratio) + 'px';
    canvas.style.height = (canvas.height * steps / ratio) + 'px';
  }
  window.addEventListener('resize', fitCanvas);
  fitCanvas();

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    say('このブラウザは WebAssembly を動かせないため、ゲームを始められません。 / This browser cannot run WebAssembly, so the game cannot start.');
    return;
  }
  if (typeof window.AudioContext !== 'function' && typeof window.webkitAudioContext !== 'function') {
    say('このブラウザでは音が出ません。ゲームは音なしで動きます。 / This browser has no audio: the game plays silently.');
  }

  function failed(reason) {
    say('ゲームを始められませんでした。 / The game could not start: ' + reason);
  }

  window.Module = {
    canvas: canvas,
    fitCanvas: fitCanvas,
    print: function () {},
    printErr: function (text) { say(text); },
    onAbort: function (reason) { failed(String(reason)); },
    storageRefused: function () {
      say('セーブはこのページを読み直すと消えます。 / Saves will not survive a reload: this browser keeps no storage for the page.');
    }
  };
  window.addEventListener('error', function (event) { failed(event.message); });
  // rozal.js loads rozal.wasm in a promise whose failure nothing else hears.
  window.addEventListener('unhandledrejection', function (event) { failed(String(event.reason)); });
  canvas.focus();

  var game = document.createElement('script');
  game.src = 'rozal.js';
  game.onerror = function () { failed('rozal.js did not load'); };
  document.body.appendChild(game);
})();
