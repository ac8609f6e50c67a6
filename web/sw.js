// The service worker: the build's files (site_files.js names them) kept in a cache of their own version,
// so that the page loads and plays with the network off; a new build's list brings a new cache, and the
// old one goes once the new is whole.
importScripts('site_files.js');
var cache_name = 'rozal-' + self.ROZAL_SITE.version;
var list = 'site_files.js';

self.addEventListener('install', function (event) {
  var files = Object.keys(self.ROZAL_SITE.files).map(function (file) { return new Request(file, { cache: 'reload' }); });
  event.waitUntil(caches.open(cache_name)
    .then(function (cache) { return cache.addAll(files.concat([new Request('./', { cache: 'reload' }), new Request(list, { cache: 'reload' })])); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (name) { return name !== cache_name; })
        .map(function (name) { return caches.delete(name); }));
    })
    .then(function () { return self.clients.claim(); }));
});

// The list of files from the network first, so a new build is noticed; everything else from the cache.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (new URL(request.url).pathname.endsWith('/' + list)) {
    event.respondWith(fetch(request).catch(function () { return caches.match(request, { ignoreSearch: true }); }));
    return;
  }
  event.respondWith(caches.open(cache_name).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (kept) { return kept || fetch(request); });
  }));
});
