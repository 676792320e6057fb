// The preview against the window's own pixels, in Chromium at 1x and on a phone at 3x (there
// also as the screen shows it) and in Firefox ESR.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { inFirefox, openPage } from './harness.mjs';
import { differingPixels, fresh, phone, setUp, site, windowPreview } from './fixture.mjs';

setUp();

// Whether the screen shows the canvas's pixels one for one: a screenshot of the preview with a
// few device pixels around it holds the canvas unchanged at some whole-pixel offset.
async function onScreenAsOnCanvas(page) {
  const box = await page.$eval('#image', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.x - 2, y: r.y - 2, width: r.width + 4, height: r.height + 4 };
  });
  const shot = await page.screenshot({ clip: box, encoding: 'base64' });
  return page.evaluate(async (png) => {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const surface = new OffscreenCanvas(image.width, image.height);
    const context = surface.getContext('2d');
    context.drawImage(image, 0, 0);
    const screen = context.getImageData(0, 0, image.width, image.height);
    const canvas = document.getElementById('image');
    const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    const w = canvas.width;
    const h = canvas.height;
    for (let dy = 0; dy + h <= screen.height; dy++) {
      for (let dx = 0; dx + w <= screen.width; dx++) {
        let same = true;
        for (let y = 0; same && y < h; y++) {
          for (let x = 0; x < w; x++) {
            const a = (y * w + x) * 4;
            const b = ((y + dy) * screen.width + x + dx) * 4;
            if (data[a] !== screen.data[b] || data[a + 1] !== screen.data[b + 1] ||
                data[a + 2] !== screen.data[b + 2]) {
              same = false;
              break;
            }
          }
        }
        if (same) return true;
      }
    }
    return false;
  }, shot);
}

describe('preview', () => {
  const cases = [
    { name: 'at 1x, the window unscaled', viewport: { width: 200, height: 600, deviceScaleFactor: 1 }, factor: 1 },
    { name: 'on a phone at 3x', viewport: phone, factor: 6 },
    { name: 'in Firefox ESR at 1x', viewport: { width: 200, height: 600, deviceScaleFactor: 1 }, factor: 1, browser: 'firefox' },
  ];
  // In a context of Chromium's, or Firefox's (where the screen is not compared).
  const showsEveryPicture = async (context, { viewport, factor }, firefox) => {
    const page = await openPage(context, site.url, viewport);
    const expected = windowPreview(factor);
    assert.equal(expected.size, 11);
    const mismatches = [];
    for (const [entry, want] of expected) {
      await page.select('#picture', String(entry));
      await page.waitForFunction((e) => document.getElementById('image').dataset.entry === e, {},
        String(entry));
      const shown = await page.evaluate(async () => {
        const canvas = document.getElementById('image');
        const box = canvas.getBoundingClientRect();
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let text = '';
        for (let i = 0; i < data.length; i += 0x8000)
          text += String.fromCharCode(...data.subarray(i, i + 0x8000));
        return { width: canvas.width, height: canvas.height, cssWidth: box.width,
          cssHeight: box.height, rgba: btoa(text) };
      });
      assert.deepEqual([shown.width, shown.height], [151 * factor, 135 * factor]);
      assert.deepEqual([want.width, want.height], [shown.width, shown.height]);
      // Laid out to within Chromium's 1/64 px, which it snaps to whole device pixels.
      assert.ok(Math.abs(shown.cssWidth * viewport.deviceScaleFactor - shown.width) < 0.1);
      assert.ok(Math.abs(shown.cssHeight * viewport.deviceScaleFactor - shown.height) < 0.1);
      const differ = differingPixels(Buffer.from(shown.rgba, 'base64'), want.rgb);
      if (differ) mismatches.push(`entry ${entry}: ${differ} of ${shown.width * shown.height} pixels`);
      if (!firefox && !(await onScreenAsOnCanvas(page))) mismatches.push(`entry ${entry}: resampled on screen`);
    }
    assert.deepEqual(mismatches, []);
    // "No Picture" after a picture shows the frame and the caption again.
    await page.select('#picture', '0');
    assert.deepEqual(await page.evaluate(() => [document.getElementById('image').hidden,
      document.getElementById('nopicture').hidden]), [true, false]);
    if (!firefox) await context.close();
  };
  for (const { name, browser, ...where } of cases) {
    test(`every picture has the window's pixels ${name}`, async (t) => {
      if (browser === 'firefox') {
        await inFirefox(t, (firefox) => showsEveryPicture(firefox.defaultBrowserContext(), where, firefox));
      } else {
        await showsEveryPicture(await fresh(), where, null);
      }
    });
  }
});
