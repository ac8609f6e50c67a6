// The game's folder in the browser, made before main starts: /rozal is the current directory, its save
// folders (SAVE000001 ...) kept in IndexedDB, its Sound and SE the tunes and effects rozal.data brought, and
// its rozal.ini the keys and volumes the page gives. Storage refused, the game plays on in memory and the
// page says that saves will not outlast a reload.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/rozal';
  // Only the save folders go to IndexedDB: the tunes, the effects and rozal.ini come with the page. A save
  // written beside its file (.new) stays out too: IndexedDB gets the file once it is renamed, in one
  // transaction, so a reload at any moment finds the old save or the new one, and a .new of an older page
  // is deleted there at the next save.
  var savedPath = new RegExp('^' + folder + '/SAVE[0-9]{6}(/[^/]*)?$');
  var half_written = /\.new$/;
  var localSet = IDBFS.getLocalSet;
  IDBFS.getLocalSet = function (mount, callback) {
    localSet(mount, function (error, set) {
      if (!error) {
        Object.keys(set.entries).forEach(function (path) {
          if (!savedPath.test(path) || half_written.test(path)) delete set.entries[path];
        });
      }
      callback(error, set);
    });
  };
  // Every fsync of the game syncs out the whole folder (ASYNCIFY waits for it); the page hears each one done.
  var syncfs = IDBFS.syncfs;
  IDBFS.syncfs = function (mount, populate, callback) {
    syncfs(mount, populate, function (error) {
      if (error) refused();
      else if (!populate && Module['saved']) Module['saved']();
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
    FS.writeFile(folder + '/rozal.ini', Module['configuration'] || '[Game]\nBai=1\n');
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
});
