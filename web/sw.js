// The page's service worker: offline play after the first visit.
//
// The build writes its version and the page's files below (scripts/web_pack.mjs); a new build
// is a new worker, which keeps the new files and drops the old ones once it takes over.
// The page itself is asked of the network first (so a new build is seen at once) and taken from
// the cache (as this build's worker stored it) when the network fails; every other file of the list has a content-hashed or
// build-versioned name and comes from the cache.

var VERSION = '{{VERSION}}';
var FILES = {{FILES}};
var CACHE = 'crowdpull-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES);
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('crowdpull-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () {
    return self.clients.claim();
  }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page, with its query (?seed=3): the cached page serves any query.
    event.respondWith(fetch(request).catch(function () {
      return caches.open(CACHE).then(function (cache) { return cache.match('./'); })
        .then(function (cached) { return cached || Response.error(); });
    }));
    return;
  }
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (cached) {
      return cached || fetch(request);
    });
  }));
});
