// Installed and offline: Chromium's installability, the service worker's store serving a reload
// with the server gone, and a new version taking the old one's place.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { code, dist, openPage, startServer, stopServer } from './harness.mjs';
import { chromium, fresh, phone, setUp, site, work } from './fixture.mjs';

setUp();

describe('installed and offline', () => {
  test('Chromium finds no installability errors', async () => {
    // Not in a fresh context: Chromium installs nothing from an incognito one.
    const page = await openPage(chromium.defaultBrowserContext(), site.url, phone);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await session.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    await page.close();
  });

  test('a reload with the server gone still composes, shows and plays', async () => {
    const own = await startServer();
    const context = await fresh();
    const page = await openPage(context, own.url, phone);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await stopServer(own);
    // A link to a pair, loaded afresh from the worker's store.
    await page.evaluate(() => { location.hash = '880AQ'; });
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    assert.equal(await code(page), '(880AQ)');
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    await page.select('#picture', '5');
    await page.select('#sound', '4');
    assert.equal(await code(page), '(4404C)');
    await page.waitForFunction(() => !document.getElementById('image').hidden);
    await page.tap('#play');
    await page.waitForFunction(() => document.getElementById('form').dataset.playing === '3');
    await context.close();
  });

  test('a new version replaces the old one on the next visit', async () => {
    const copy = mkdtempSync(join(work, 'site-'));
    cpSync(dist, copy, { recursive: true });
    const own = await startServer(copy);
    const context = await fresh();
    const page = await openPage(context, own.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const old = await page.evaluate(() => caches.keys());
    assert.equal(old.length, 1);

    const worker = readFileSync(join(copy, 'sw.js'), 'utf8');
    writeFileSync(join(copy, 'sw.js'), worker.replace(old[0], 'next-version'));
    writeFileSync(join(copy, 'index.html'),
      readFileSync(join(copy, 'index.html'), 'utf8').replace('<h1>', '<h1 data-next>'));
    await page.reload();
    await page.waitForFunction(async () => (await caches.keys()).join() === 'next-version');
    await page.reload();
    await page.waitForSelector('h1[data-next]');
    await context.close();
    await stopServer(own);
  });
});
