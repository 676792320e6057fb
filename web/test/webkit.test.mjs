// The page in WebKitGTK, the engine of every browser on an iPhone: choosing, reading a code,
// Send, the preview's pixels, the clips' samples and, where it runs the worker, a link offline.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { startServer, stopServer } from './harness.mjs';
import {
  differingPixels, everyPair, expectedCodes, malformedTexts, sdlSamples, setUp, site, windowPreview,
} from './fixture.mjs';
import { launchWebKit } from './webkit.mjs';

// No Chromium: WebKit alone, against the same tools.
setUp({ launch: false, codes: true });

// The same page in WebKitGTK over WebDriver: one window, so each case opens the page afresh.
describe('in WebKit', () => {
  let webkit = null;
  before(async () => {
    webkit = await launchWebKit();
  });
  after(async () => {
    if (webkit && !webkit.error) await webkit.close();
  });
  const open = async (t, url = site.url) => {
    if (!webkit || webkit.error) {
      t.skip(webkit ? `WebKit does not start here: ${webkit.error.message}` : 'no WebKitWebDriver, MiniBrowser or Xvfb');
      return null;
    }
    await webkit.page.goto('about:blank');
    await webkit.page.goto(url);
    await webkit.page.waitForReady();
    return webkit.page;
  };

  test('every pair chosen by hand, typed and linked gives the code plimsms-code gives', async (t) => {
    const states = {};
    for (const how of ['by hand', 'typed', 'linked']) {
      const page = await open(t);
      if (!page) return;
      states[how] = await everyPair(page, how, expectedCodes);
    }
    const wrong = [];
    let i = 0;
    for (let p = 0; p < 12; p++) {
      for (let s = 0; s < 21; s++, i++) {
        const hand = states['by hand'][i];
        if (hand.code !== expectedCodes[p][s] || hand.play !== (s !== 0)) wrong.push(`${p} ${s}: ${JSON.stringify(hand)}`);
        const asTyped = { ...hand, code: `  ${expectedCodes[p][s].slice(1, -1)} ` };
        if (JSON.stringify(states.typed[i]) !== JSON.stringify(asTyped)) wrong.push(`${p} ${s} typed: ${JSON.stringify(states.typed[i])}`);
        if (JSON.stringify(states.linked[i]) !== JSON.stringify(hand)) wrong.push(`${p} ${s} linked: ${JSON.stringify(states.linked[i])}`);
      }
    }
    assert.deepEqual(wrong, []);
  });

  test('a link opens with its pair, a text that is no code says why, Send has the address', async (t) => {
    const page = await open(t, `${site.url}#4404C`);
    if (!page) return;
    assert.equal(await page.evaluate(() => document.getElementById('code').value), '(4404C)');
    const reasons = await page.evaluate(async (texts) => {
      const field = document.getElementById('code');
      const out = [];
      for (const text of texts) {
        field.value = text;
        field.dispatchEvent(new InputEvent('input', { bubbles: true }));
        out.push([document.getElementById('reading').textContent, document.getElementById('picture').selectedIndex - 1,
          document.getElementById('sound').selectedIndex - 1]);
      }
      return out;
    }, malformedTexts.map((c) => c.text));
    assert.deepEqual(reasons, malformedTexts.map((c) => [c.reason, 5, 4]));
    const opened = await page.evaluate(() => {
      const field = document.getElementById('code');
      field.value = '880AQ';
      field.dispatchEvent(new InputEvent('input', { bubbles: true }));
      const seen = [];
      window.open = (address) => { seen.push(address); return null; };
      document.getElementById('send').click();
      return [seen, document.getElementById('send').hidden, document.getElementById('share').hidden];
    });
    t.diagnostic(`Send hidden: ${opened[1]}, Share hidden: ${opened[2]}`);
    assert.deepEqual(opened[0], ['sms:?body=%28880AQ%29']);
  });

  test("every picture has the window's pixels", async (t) => {
    const page = await open(t);
    if (!page) return;
    // The canvas takes its size with the first picture drawn.
    const factor = await page.evaluate(async () => {
      const selector = document.getElementById('picture');
      selector.selectedIndex = 2;
      selector.dispatchEvent(new Event('change', { bubbles: true }));
      const canvas = document.getElementById('image');
      while (canvas.hidden) await new Promise((done) => setTimeout(done, 5));
      return canvas.width / 151;
    });
    t.diagnostic(`the preview at ${factor}x`);
    const expected = windowPreview(factor);
    const mismatches = [];
    for (const [entry, want] of expected) {
      const shown = await page.evaluate(async (e) => {
        const selector = document.getElementById('picture');
        selector.selectedIndex = e + 1;
        selector.dispatchEvent(new Event('change', { bubbles: true }));
        const canvas = document.getElementById('image');
        while (canvas.hidden || canvas.dataset.entry !== String(e)) await new Promise((done) => setTimeout(done, 5));
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let text = '';
        for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
        return { width: canvas.width, height: canvas.height, rgba: btoa(text) };
      }, entry);
      assert.deepEqual([shown.width, shown.height], [want.width, want.height]);
      const differ = differingPixels(Buffer.from(shown.rgba, 'base64'), want.rgb);
      if (differ) mismatches.push(`entry ${entry}: ${differ} of ${shown.width * shown.height} pixels`);
    }
    assert.deepEqual(mismatches, []);
  });

  test("every clip's samples equal SDL's", async (t) => {
    const page = await open(t);
    if (!page) return;
    const files = await page.evaluate(async () => (await import('./app.js')).clipFiles());
    assert.equal(files.length, 20);
    const decodedBySdl = sdlSamples(files);
    const wrong = [];
    for (let clip = 0; clip < files.length; clip++) {
      const samples = Buffer.from(await page.evaluate(async (k) => {
        const bytes = new Uint8Array((await (await import('./app.js')).clipSamples(k)).samples.buffer);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        return btoa(text);
      }, clip), 'base64');
      if (!samples.equals(decodedBySdl[clip])) wrong.push(files[clip]);
    }
    assert.deepEqual(wrong, []);
  });

  test('a link reloaded with the server gone opens with its pair, where WebKitGTK runs the worker', async (t) => {
    const own = await startServer();
    t.after(async () => { if (own.server.listening) await stopServer(own); });
    const page = await open(t, own.url);
    if (!page) return;
    const controlled = await page.evaluate(async () => {
      if (!('serviceWorker' in navigator)) return false;
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 200 && !navigator.serviceWorker.controller; i++) await new Promise((done) => setTimeout(done, 25));
      return navigator.serviceWorker.controller !== null;
    });
    if (!controlled) {
      t.skip('WebKitGTK runs no service worker here');
      return;
    }
    await stopServer(own);
    await page.goto(`${own.url}#880AQ`);
    // The old document's mark tells it from the reloaded one.
    await page.evaluate(() => {
      window.stale = true;
      setTimeout(() => location.reload(), 0);
    });
    for (let i = 0; await page.evaluate(() => window.stale === true).catch(() => true); i++) {
      assert.ok(i < 400, 'the page never reloaded');
      await new Promise((done) => setTimeout(done, 25));
    }
    await page.waitForReady();
    assert.equal(await page.evaluate(() => document.getElementById('code').value), '(880AQ)');
  });
});
