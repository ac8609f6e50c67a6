// The game's folder in the browser, made before main starts: /rozal is the current directory, its save
// folders (SAVE000001 ...) kept in IndexedDB, its Sound and SE the tunes and effects rozal.data brought, and
// its rozal.ini the keys the page's address gives. Storage refused, the game plays on in memory and the
// page says that saves will not outlast a reload.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/rozal';
  // Only the save folders go to IndexedDB: the tunes, the effects and rozal.ini come with the page.
  var savedPath = new RegExp('^' + folder + '/SAVE[0-9]{6}(/|$)');
  var localSet = IDBFS.getLocalSet;
  IDBFS.getLocalSet = function (mount, callback) {
    localSet(mount, function (error, set) {
      if (!error) {
        Object.keys(set.entries).forEach(function (path) {
          if (!savedPath.test(path)) delete set.entries[path];
        });
      }
      callback(error, set);
    });
  };
  var syncfs = IDBFS.syncfs;
  IDBFS.syncfs = function (mount, populate, callback) {
    syncfs(mount, populate, function (error) {
      if (error) refused();
      callback(error);
    });
  };

  FS.mkdir(folder);
  addRunDependency('rozal-saves');
  storageUsable(function (usable) {
    if (!usable) {
      refused();
      return ready();
    }
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, ready);
  });

  function ready() {
    FS.symlink('/bundle/Sound', folder + '/Sound');
    FS.symlink('/bundle/SE', folder + '/SE');
    FS.writeFile(folder + '/rozal.ini', configuration(location.search));
    FS.chdir(folder);
    removeRunDependency('rozal-saves');
  }

  function refused() {
    if (Module['storageRefused']) Module['storageRefused']();
  }

  // Asked first, since IDBFS never calls back when opening the database fails later (private windows).
  function storageUsable(callback) {
    try {
      var request = indexedDB.open(folder);
      request.onsuccess = function () {
        request.result.close();
        callback(true);
      };
      request.onerror = function (event) {
        event.preventDefault();
        callback(false);
      };
    } catch (error) {
      callback(false);
    }
  }

  // The decide and cancel keys as Windows virtual-key codes, ?kettei=13&cancel=8; anything but a small
  // number is left out, and the game checks the code names a key. The picture is always drawn once over,
  // the page magnifying it.
  function configuration(query) {
    var keys = { kettei: 'KetteiKey', cancel: 'CancelKey' };
    var lines = ['[Game]', 'Bai=1'];
    var asked = new URLSearchParams(query);
    Object.keys(keys).forEach(function (name) {
      var code = asked.get(name);
      if (code !== null && /^[0-9]{1,3}$/.test(code)) lines.push(keys[name] + '=' + code);
    });
    return lines.join('\n') + '\n';
  }
});
