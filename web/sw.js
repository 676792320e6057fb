// Stores every file of the page when installed and answers from that store, so that a second
// visit works without the network. The version is made from the files' contents when building:
// a new one installs beside the old store, takes over and removes the old store.
const VERSION = '@VERSION@';
const FILES = [
@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const store = await caches.open(VERSION);
    await store.addAll(FILES.map((name) => new Request(name, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== VERSION) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const store = await caches.open(VERSION);
    const stored = await store.match(event.request, { ignoreSearch: true });
    return stored || fetch(event.request);
  })());
});
