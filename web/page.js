// The page around the game: the canvas magnified by whole device-pixel steps into the room the pad and the
// bar leave, a progress bar until the first picture, one line for what the player should know, and rozal.js
// started only where the browser can run it and only in the one tab that plays.
(function () {
  'use strict';
  var canvas = document.getElementById('screen');
  var status = document.getElementById('status');
  var progress = document.getElementById('progress');
  var lines = [];
  var page = window.RozalPage = window.RozalPage || {};

  function say(line) {
    if (lines.indexOf(line) < 0) lines.push(line);
    status.textContent = lines.join(' ');
  }
  page.say = say;

  // CSS pixels: the bar's height, and the least room the pad needs beside the picture (landscape) or below it.
  var bar_height = 40, pad_side = 150, pad_below = 200;

  page.touch = (navigator.maxTouchPoints > 0 || 'ontouchstart' in window);
  var asked_touch = new URLSearchParams(location.search).get('touch');
  if (asked_touch !== null) page.touch = asked_touch === '1';

  // Whole steps of device pixels, so every pixel of the game is the same square; the picture's edges sit on
  // device pixels. The canvas keeps its own size in CSS pixels and a transform moves and magnifies it: a box
  // at a fractional CSS place or size is rounded by the browser's layout, whose drawing then narrows or
  // widens a few columns (at 844 x 390 and a ratio of 3, two were 3 device pixels wide and not 4), while a
  // transform is drawn as given.
  function layout() {
    document.body.classList.toggle('touch', page.touch);
    var ratio = window.devicePixelRatio || 1;
    var width = window.innerWidth, height = window.innerHeight - bar_height;
    var landscape = width > height;
    var room_width = page.touch && landscape ? width - 2 * pad_side : width;
    var room_height = page.touch && !landscape ? height - pad_below : height;
    var steps = Math.max(1, Math.floor(Math.min(room_width * ratio / canvas.width, room_height * ratio / canvas.height)));
    var shown_width = canvas.width * steps, shown_height = canvas.height * steps;  // device pixels
    var left = Math.floor((width * ratio - shown_width) / 2);
    var top = page.touch && !landscape ? 0 : Math.floor((height * ratio - shown_height) / 2);
    canvas.style.width = canvas.width + 'px';
    canvas.style.height = canvas.height + 'px';
    canvas.style.transform = 'translate(' + left / ratio + 'px, ' + top / ratio + 'px) scale(' + steps / ratio + ')';
    if (page.touch) page.placePad(landscape, { left: left / ratio, top: top / ratio, right: (left + shown_width) / ratio,
                                               bottom: (top + shown_height) / ratio, width: width, height: height });
    page.showKeys();
  }
  page.layout = layout;
  window.addEventListener('resize', layout);
  window.addEventListener('pointerdown', function (event) {
    if (event.pointerType === 'touch' && !page.touch && asked_touch === null) {
      page.touch = true;
      layout();
    }
  }, true);
  layout();

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    document.getElementById('loading').hidden = true;
    say('このブラウザは WebAssembly を動かせないため、ゲームを始められません。 / This browser cannot run WebAssembly, so the game cannot start.');
    return;
  }
  if (typeof window.AudioContext !== 'function' && typeof window.webkitAudioContext !== 'function') {
    say('このブラウザでは音が出ません。ゲームは音なしで動きます。 / This browser has no audio: the game plays silently.');
  }

  function failed(reason) {
    say('ゲームを始められませんでした。 / The game could not start: ' + reason);
  }

  // Bytes arrived of the two big files, against their sizes the build wrote down.
  var sizes = (window.ROZAL_SITE && ROZAL_SITE.files) || {};
  var arrived = { 'rozal.wasm': 0, 'rozal.data': 0 };
  function show_progress() {
    var total = (sizes['rozal.wasm'] || 1) + (sizes['rozal.data'] || 1);
    progress.value = Math.min(1, (arrived['rozal.wasm'] + arrived['rozal.data']) / total);
  }

  // rozal.wasm fetched here rather than by rozal.js, so that its bytes count on the progress bar.
  function fetch_counting(file) {
    return fetch(file).then(function (response) {
      if (!response.ok) throw new Error(file + ': ' + response.status);
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader(), parts = [];
      return (function read() {
        return reader.read().then(function (part) {
          if (part.done) return new Blob(parts).arrayBuffer();
          parts.push(part.value);
          arrived[file] += part.value.length;
          show_progress();
          return read();
        });
      })();
    });
  }

  // The title is up: the service worker may now keep the game for the next visit, offline too.
  function first_picture() {
    document.getElementById('loading').hidden = true;
    if (navigator.serviceWorker && window.ROZAL_SITE) {
      navigator.serviceWorker.register('sw.js?v=' + ROZAL_SITE.version).catch(function () {});
    }
  }

  function start_game() {
    var wasm = fetch_counting('rozal.wasm');
    window.Module = {
      canvas: canvas,
      fitCanvas: layout,
      firstPicture: first_picture,
      configuration: page.configuration(),
      saved: function () { page.saved(); },
      print: function () {},
      printErr: function (text) { say(text); },
      onAbort: function (reason) { failed(String(reason)); },
      setStatus: function (text) {
        var numbers = /\((\d+)\/\d+\)/.exec(text);
        if (numbers) {
          arrived['rozal.data'] = Number(numbers[1]);
          show_progress();
        }
      },
      instantiateWasm: function (imports, done) {
        wasm.then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
          .then(function (made) { done(made.instance, made.module); })
          .catch(function (error) { failed(String(error)); });
        return {};
      },
      onRuntimeInitialized: function () { if (page.gameReady) page.gameReady(); },
      storageRefused: function () {
        say('セーブはこのページを読み直すと消えます。 / Saves will not survive a reload: this browser keeps no storage for the page.');
      }
    };
    var game = document.createElement('script');
    game.src = 'rozal.js';
    game.onerror = function () { failed('rozal.js did not load'); };
    document.body.appendChild(game);
  }

  window.addEventListener('error', function (event) { failed(event.message); });
  // rozal.js loads rozal.data in a promise whose failure nothing else hears.
  window.addEventListener('unhandledrejection', function (event) { failed(String(event.reason)); });
  canvas.focus();
  RozalTab.claim(start_game);
})();
