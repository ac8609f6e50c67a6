// One tab plays at a time, so that two never write the saves over each other: the tab that plays holds a
// Web Lock; another one says the game is open elsewhere and offers to take over, and the first stops at
// its next frame (a save under way is finished first) and says so. Without Web Locks (a page not served
// from localhost or HTTPS) every tab plays.
(function () {
  'use strict';
  var lock_name = 'rozal-game';
  var page = window.RozalPage = window.RozalPage || {};
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(lock_name) : null;

  function offer(text, label, chosen) {
    var status = document.getElementById('status');
    status.textContent = text + ' ';
    var button = document.createElement('button');
    button.id = 'take-over';
    button.textContent = label;
    button.onclick = chosen;
    status.appendChild(button);
  }

  // Plays until another tab asks to take over; the lock goes once the game has stopped.
  function play(start) {
    return new Promise(function (release) {
      if (channel) {
        channel.onmessage = function (event) {
          if (event.data !== 'take-over') return;
          page.stopping = true;
          window.Module.halted = function () {
            page.stopped = true;
            if (window.Module.silence) window.Module.silence();
            offer('ゲームはほかのタブで続いています。このタブは止まりました。 / The game went on in another tab; this one has stopped.',
                  'このタブで遊ぶ / Play here', function () { location.reload(); });
            release();
          };
        };
      }
      start();
    });
  }

  function claim(start) {
    if (!navigator.locks || !channel) return start();
    navigator.locks.request(lock_name, { ifAvailable: true }, function (lock) {
      if (lock) return play(start);
      document.getElementById('loading').hidden = true;
      offer('このゲームはほかのタブで開いています。 / The game is open in another tab.', 'このタブで遊ぶ / Play here', function () {
        document.getElementById('status').textContent = '';
        document.getElementById('loading').hidden = false;
        navigator.locks.request(lock_name, function () { return play(start); });
        channel.postMessage('take-over');
      });
    });
  }

  window.RozalTab = { claim: claim };
})();
