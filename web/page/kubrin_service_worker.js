// Keeps the page's own files, under the build's version, so that the page
// plays offline and installs as an app. The build writes in the version and
// the folder's list; a new build is a new worker, which replaces the old
// cache as soon as it has filled its own. Nothing of the player's is kept.
"use strict";

const version = "@VERSION@";
const files = @FILES@;
const cacheName = `kubrin-${version}`;

self.addEventListener("install", event => {
    // Past the browser's cache, so that a page revalidated there is this build's.
    event.waitUntil(caches.open(cacheName)
        .then(cache => cache.addAll(files.map(file => new Request(file, { cache: "no-cache" }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name !== cacheName).map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The folder's address names its page.
const Kept = request => {
    const url = new URL(request.url);
    if (url.pathname.endsWith("/")) url.pathname += "index.html";
    return caches.match(url.href, { cacheName, ignoreSearch: request.mode === "navigate" });
};

// The page from the server while there is one, so that a new build shows at
// once; everything else is named after its content and never changes.
self.addEventListener("fetch", event => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
    if (request.mode === "navigate")
        event.respondWith(fetch(request).catch(() => Kept(request).then(kept => kept || Response.error())));
    else
        event.respondWith(Kept(request).then(kept => kept || fetch(request)));
});
