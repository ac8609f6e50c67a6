// The on-screen pad of a touch screen: a cross that holds an arrow as long as a finger rests on it (sliding
// to another arm changes the arrow), and the decide and cancel buttons; every finger on its own, so the
// party walks while decide is held. It holds the game's keys as the keyboard would.
(function () {
  'use strict';
  var page = window.RozalPage = window.RozalPage || {};
  var cross = document.getElementById('dpad');
  var buttons = document.getElementById('pad-buttons');
  var decide = document.getElementById('pad-decide');
  var cancel = document.getElementById('pad-cancel');
  var arrows = { up: 38, down: 40, left: 37, right: 39 };
  var fingers = {};  // pointer id: the key it holds
  var held = {};     // key: how many fingers hold it

  function hold(key, down) {
    var before = held[key] || 0;
    held[key] = before + (down ? 1 : -1);
    if ((before > 0) === (held[key] > 0)) return;
    var marks = document.querySelectorAll('[data-key="' + key + '"]');
    for (var i = 0; i < marks.length; ++i) marks[i].classList.toggle('held', held[key] > 0);
    if (window.Module && Module._rozal_page_key) Module._rozal_page_key(key, held[key] > 0 ? 1 : 0);
  }

  // The arm under the finger: the nearer axis wins; the middle holds nothing.
  function arrow_at(event) {
    var box = cross.getBoundingClientRect();
    var x = event.clientX - (box.left + box.width / 2), y = event.clientY - (box.top + box.height / 2);
    if (Math.hypot(x, y) < box.width * 0.12) return 0;
    if (Math.abs(x) > Math.abs(y)) return x < 0 ? arrows.left : arrows.right;
    return y < 0 ? arrows.up : arrows.down;
  }

  function press(element, key_of) {
    element.addEventListener('pointerdown', function (event) {
      event.preventDefault();
      element.setPointerCapture(event.pointerId);
      var key = key_of(event);
      fingers[event.pointerId] = key;
      if (key) hold(key, true);
    });
    element.addEventListener('pointermove', function (event) {
      if (!(event.pointerId in fingers)) return;
      var key = key_of(event);
      if (key === fingers[event.pointerId]) return;
      if (fingers[event.pointerId]) hold(fingers[event.pointerId], false);
      fingers[event.pointerId] = key;
      if (key) hold(key, true);
    });
    function lift(event) {
      if (!(event.pointerId in fingers)) return;
      if (fingers[event.pointerId]) hold(fingers[event.pointerId], false);
      delete fingers[event.pointerId];
    }
    element.addEventListener('pointerup', lift);
    element.addEventListener('pointercancel', lift);
  }

  press(cross, arrow_at);
  press(decide, function () { return page.gameKeys.decide; });
  press(cancel, function () { return page.gameKeys.cancel; });
  // No long-press menu, no double-tap zoom, no scrolling the page while playing.
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  document.addEventListener('touchmove', function (event) {
    if (!event.target.closest || !event.target.closest('#help')) event.preventDefault();
  }, { passive: false });

  function put(element, left, top, size) {
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = size + 'px';
    element.style.height = size + 'px';
  }

  // The cross on the left and the buttons on the right, in the room beside the picture (landscape) or below it.
  page.placePad = function (landscape, picture) {
    var area = landscape
      ? { top: 0, height: picture.height, left_width: picture.left, right_left: picture.right, right_width: picture.width - picture.right }
      : { top: picture.bottom, height: picture.height - picture.bottom, left_width: picture.width / 2,
          right_left: picture.width / 2, right_width: picture.width / 2 };
    var size = Math.min(170, area.left_width - 16, area.height - 16);
    put(cross, (area.left_width - size) / 2, area.top + (area.height - size) / 2, size);
    var arms = cross.children;
    var spots = [[0.33, 0], [0.33, 0.66], [0, 0.33], [0.66, 0.33]];
    for (var i = 0; i < arms.length; ++i) {
      arms[i].style.left = spots[i][0] * size + 'px';
      arms[i].style.top = spots[i][1] * size + 'px';
    }
    var button = Math.min(76, (area.right_width - 24) / 2, area.height - 16);
    var box_width = button * 2 + 12, box_height = button * 1.5;
    buttons.style.left = area.right_left + (area.right_width - box_width) / 2 + 'px';
    buttons.style.top = area.top + (area.height - box_height) / 2 + 'px';
    buttons.style.width = box_width + 'px';
    buttons.style.height = box_height + 'px';
    put(cancel, 0, button * 0.5, button);
    put(decide, button + 12, 0, button);
  };
})();
