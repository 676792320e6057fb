// Figures for the page, not verdicts: its own files' gzip size, first paint and the time until
// the selectors answer on a cached visit under phone emulation with 4x CPU slowdown, and the
// time per change.   node web/test/bench.mjs [--runs N]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { dist, launchChromium, startServer, stopServer } from './harness.mjs';

const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 15;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

console.log('== the page\'s own files (pictures, clips and icons aside), gzip -9');
const own = ['index.html', 'style.css', 'app.js', 'plimsms.js', 'plimsms.wasm', 'sw.js',
  'manifest.webmanifest', 'copy.svg'];
let plain = 0;
let zipped = 0;
for (const name of own) {
  const bytes = readFileSync(join(dist, name));
  const z = gzipSync(bytes, { level: 9 }).length;
  plain += bytes.length;
  zipped += z;
  console.log(`${name.padEnd(22)} ${String(bytes.length).padStart(7)} B ${String(z).padStart(7)} B gzip`);
}
console.log(`${'all'.padEnd(22)} ${String(plain).padStart(7)} B ${String(zipped).padStart(7)} B gzip (goal 40,960)`);

const site = await startServer();
const chromium = await launchChromium();
try {
  const context = await chromium.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await page.goto(site.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const session = await page.createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });

  const paints = [];
  const ready = [];
  for (let i = 0; i < runs; i++) {
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    const t = await page.evaluate(() => ({
      paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ??
        performance.getEntriesByName('first-paint')[0]?.startTime,
      ready: performance.getEntriesByName('selectors-ready')[0].startTime,
    }));
    paints.push(t.paint);
    ready.push(t.ready);
  }
  console.log(`\n== cached visit, phone (390x844 at 3x), CPU 4x slower, ${runs} reloads`);
  console.log(`first contentful paint, median   ${median(paints).toFixed(1)} ms`);
  console.log(`selectors filled and answering   ${median(ready).toFixed(1)} ms`);

  // One change of each kind, repeated: the sound's is the handler alone, the picture's runs to
  // its drawn preview (each picture decoded once before).
  const changes = await page.evaluate(async (count) => {
    const choose = (id, p) => {
      const selector = document.getElementById(id);
      selector.selectedIndex = p + 1;
      selector.dispatchEvent(new Event('change', { bubbles: true }));
    };
    const drawn = (entry) => new Promise((done) => {
      const check = () => (document.getElementById('image').dataset.entry === String(entry)
        ? done() : requestAnimationFrame(check));
      check();
    });
    for (let p = 1; p < 12; p++) {
      choose('picture', p);
      await drawn(p);
    }
    let start = performance.now();
    for (let i = 0; i < count; i++) choose('sound', 1 + (i % 20));
    const sound = (performance.now() - start) / count;
    const times = [];
    for (let i = 0; i < 60; i++) {
      const p = 1 + (i % 11);
      start = performance.now();
      choose('picture', p);
      await drawn(p);
      times.push(performance.now() - start);
    }
    times.sort((a, b) => a - b);
    return { sound, picture: times[30], worst: times[59] };
  }, 2000);
  console.log('\n== time per change, same emulation');
  console.log(`sound change (code, Play, stop)  ${(changes.sound * 1000).toFixed(0)} us`);
  console.log(`picture change to drawn preview  ${changes.picture.toFixed(2)} ms median, ${changes.worst.toFixed(2)} ms worst (at 6 x 151 x 135 device px)`);
} finally {
  await chromium.close();
  await stopServer(site);
}
