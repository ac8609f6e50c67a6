// What the page offers besides the picture: the keys in words, mute and the volumes of music and effects,
// full screen, the decide and cancel keys chosen by pressing them (kept for the next visit), and the
// browser's "leave the page?" while there is play since the last save.
(function () {
  'use strict';
  var page = window.RozalPage = window.RozalPage || {};
  var stored_name = 'rozal-page';
  var defaults = { decide: 90, cancel: 88, decideName: 'Z', cancelName: 'X', music: 100, sound: 100, muted: false };
  var settings = Object.assign({}, defaults);
  try {
    Object.assign(settings, JSON.parse(localStorage.getItem(stored_name) || '{}'));
  } catch (error) {
    // no storage, or nothing sensible in it: the defaults
  }
  page.settings = settings;

  function keep() {
    try {
      localStorage.setItem(stored_name, JSON.stringify(settings));
    } catch (error) {
      // kept for this visit only
    }
  }

  // The keys the game read from its rozal.ini when it started; the page's choices later are mapped onto them.
  var asked = new URLSearchParams(location.search);
  function asked_code(name, fallback) {
    var code = asked.get(name);
    return code !== null && /^[0-9]{1,3}$/.test(code) ? Number(code) : fallback;
  }
  page.gameKeys = { decide: asked_code('kettei', settings.decide), cancel: asked_code('cancel', settings.cancel) };
  if (page.gameKeys.decide !== settings.decide || page.gameKeys.cancel !== settings.cancel) {
    settings.decideName = 'key ' + page.gameKeys.decide;
    settings.cancelName = 'key ' + page.gameKeys.cancel;
    settings.decide = page.gameKeys.decide;
    settings.cancel = page.gameKeys.cancel;
  }
  document.getElementById('pad-decide').dataset.key = page.gameKeys.decide;
  document.getElementById('pad-cancel').dataset.key = page.gameKeys.cancel;

  var remapped = [];
  function hear(sent, code) {
    Module._rozal_hear_key_as(sent, code);
    remapped.push(sent);
  }

  // The chosen keys stand for the game's; the game's own, unless chosen, are heard no more; Enter and Space
  // decide too, unless one of them cancels.
  function map_keys() {
    if (!window.Module || !Module._rozal_hear_key_as) return;
    remapped.forEach(function (sent) { Module._rozal_hear_key_as(sent, sent); });
    remapped = [];
    var game = page.gameKeys, chosen = [settings.decide, settings.cancel];
    [game.decide, game.cancel].forEach(function (code) { if (chosen.indexOf(code) < 0) hear(code, 0); });
    hear(settings.decide, game.decide);
    hear(settings.cancel, game.cancel);
    [13, 32].forEach(function (code) { if (chosen.indexOf(code) < 0) hear(code, game.decide); });
  }

  // The bar's line of keys is shown whole or not at all: on a narrow page the buttons take the room, and ？
  // holds the keys.
  function show_keys() {
    var names = { decide: settings.decideName, cancel: settings.cancelName };
    document.querySelectorAll('.decide-name').forEach(function (place) { place.textContent = names.decide; });
    document.querySelectorAll('.cancel-name').forEach(function (place) { place.textContent = names.cancel; });
    var line = document.getElementById('keys-line');
    line.textContent = page.touch
      ? '？ 操作 / keys' : '矢印 移動 / 決定 ' + names.decide + ' / キャンセル ' + names.cancel + ' — ？ 操作 / keys';
    line.hidden = false;
    line.hidden = line.scrollWidth > line.clientWidth;
  }
  page.showKeys = show_keys;

  // A key chosen by pressing it: not an arrow, F-key, Escape or a key with a modifier's job.
  var choosing = null;
  var refused = [9, 16, 17, 18, 27, 37, 38, 39, 40, 91, 92, 93];
  function choose(which) {
    choosing = which;
    document.getElementById('choosing').textContent = (which === 'decide' ? '決定' : 'キャンセル') +
      'キーにするキーを押してください… / Press the key…';
  }
  window.addEventListener('keydown', function (event) {
    if (choosing === null) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    var code = event.keyCode, other = choosing === 'decide' ? 'cancel' : 'decide';
    var line = document.getElementById('choosing');
    if (refused.indexOf(code) >= 0 || (code >= 112 && code <= 123) || code === settings[other]) {
      line.textContent = 'そのキーは使えません。 / That key cannot be chosen.';
    } else {
      settings[choosing] = code;
      settings[choosing + 'Name'] = event.key.length === 1 ? event.key.toUpperCase() : event.key;
      line.textContent = '';
      keep();
      map_keys();
      show_keys();
    }
    choosing = null;
  }, true);
  window.addEventListener('keyup', function (event) {
    if (choosing !== null) event.stopImmediatePropagation();
  }, true);

  // Mute and the volumes, applied at once and kept; the game starts with them in its rozal.ini.
  var mute = document.getElementById('mute');
  var music = document.getElementById('music'), sound = document.getElementById('sound');
  function apply_volumes() {
    mute.textContent = settings.muted ? '消音 / Muted' : '音 ON';
    mute.setAttribute('aria-pressed', settings.muted ? 'true' : 'false');
    if (window.Module && Module._rozal_page_volumes) {
      Module._rozal_page_volumes(settings.muted ? 0 : settings.music, settings.muted ? 0 : settings.sound);
    }
  }
  music.value = settings.music;
  sound.value = settings.sound;
  mute.onclick = function () {
    settings.muted = !settings.muted;
    keep();
    apply_volumes();
  };
  [[music, 'music'], [sound, 'sound']].forEach(function (slider) {
    slider[0].oninput = function () {
      settings[slider[1]] = Number(slider[0].value);
      settings.muted = false;
      keep();
      apply_volumes();
    };
  });

  document.getElementById('full-screen').onclick = function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen().catch(function () {});
  };
  var help = document.getElementById('help');
  document.getElementById('help-button').onclick = function () { help.hidden = !help.hidden; };
  document.getElementById('help-close').onclick = function () { help.hidden = true; };
  document.getElementById('choose-decide').onclick = function () { choose('decide'); };
  document.getElementById('choose-cancel').onclick = function () { choose('cancel'); };
  document.getElementById('keys-default').onclick = function () {
    ['decide', 'cancel', 'decideName', 'cancelName'].forEach(function (name) { settings[name] = defaults[name]; });
    keep();
    map_keys();
    show_keys();
  };
  // The bar's buttons give the focus back, so that the next key goes to the game.
  document.getElementById('bar').addEventListener('click', function () { document.getElementById('screen').focus(); });
  var canvas = document.getElementById('screen');
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });

  // The game's rozal.ini: its keys, and its volumes (none while muted). The picture is drawn once over, the
  // page magnifying it.
  page.configuration = function () {
    var volume = function (value) { return settings.muted ? 0 : value; };
    return ['[Game]', 'Bai=1', 'KetteiKey=' + page.gameKeys.decide, 'CancelKey=' + page.gameKeys.cancel,
            'MusicVolume=' + volume(settings.music), 'SoundVolume=' + volume(settings.sound)].join('\n') + '\n';
  };

  page.gameReady = function () {
    show_keys();
    map_keys();
    apply_volumes();
  };

  // Play since the last save: a game under way whose party stands elsewhere than where it last saved, or fights.
  var saved_at = null;
  function where() {
    if (!window.Module || !Module._rozal_state) return null;
    var state = JSON.parse(Module.UTF8ToString(Module._rozal_state()));
    return state.scene === 'Title' ? null : JSON.stringify([state.scene, state.map, state.trail && state.trail[0]]);
  }
  page.saved = function () { saved_at = where(); };
  window.addEventListener('beforeunload', function (event) {
    if (page.stopped) return;
    var now = where();
    if (now === null || now === saved_at) return;
    event.preventDefault();
    event.returnValue = '';
  });

})();
