// The clips: each decoded as SDL decodes it for the window, and Play and its stops on a phone.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage } from './harness.mjs';
import { fresh, phone, sdlSamples, setUp, site } from './fixture.mjs';

setUp();

describe('clips', () => {
  test("every clip's decoded samples equal SDL's as the window plays them, last block included", async () => {
    const context = await fresh();
    const page = await openPage(context, site.url);
    const files = await page.evaluate(async () => {
      const app = await import('./app.js');
      return app.clipFiles();
    });
    assert.equal(files.length, 20);
    const decodedBySdl = sdlSamples(files);
    const wrong = [];
    for (let clip = 0; clip < files.length; clip++) {
      const decoded = await page.evaluate(async (k) => {
        const app = await import('./app.js');
        const { channels, rate, samples } = await app.clipSamples(k);
        const bytes = new Uint8Array(samples.buffer);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000)
          text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        return { channels, rate, samples: btoa(text) };
      }, clip);
      const sdl = decodedBySdl[clip];
      if (decoded.channels !== 1 || decoded.rate !== 11025) wrong.push(`${files[clip]}: format`);
      const samples = Buffer.from(decoded.samples, 'base64');
      if (!samples.equals(sdl)) {
        let same = 0;
        while (same < samples.length && samples[same] === sdl[same]) same++;
        wrong.push(`${files[clip]}: ${samples.length / 2} samples, SDL's ${sdl.length / 2}, ` +
          `the first that differs at ${same >> 1}`);
      }
    }
    assert.deepEqual(wrong, []);
    await context.close();
  });

  test('Play starts Tada; a tap on the background stops it, unless "No Sound " is chosen', async () => {
    const context = await fresh();
    const page = await openPage(context, site.url, phone);
    const playing = () => page.$eval('#form', (f) => f.dataset.playing ?? null);
    const background = async () => {
      const box = await page.$eval('h1', (h) => { const r = h.getBoundingClientRect(); return [r.right + 4, r.top + 4]; });
      await page.touchscreen.tap(...box);
    };
    await page.select('#sound', '4');
    await page.tap('#play');
    await page.waitForFunction(() => document.getElementById('form').dataset.playing === '3');
    await page.tap('#code'); // a control's own tap
    assert.equal(await playing(), '3');
    await background();
    await page.waitForFunction(() => document.getElementById('form').dataset.playing === undefined);

    // Choosing another sound stops what plays; choosing "No Sound " stops nothing, and the
    // background is then no stop either.
    await page.tap('#play');
    await page.waitForFunction(() => document.getElementById('form').dataset.playing === '3');
    await page.select('#sound', '1');
    assert.equal(await playing(), null);
    await page.tap('#play');
    await page.waitForFunction(() => document.getElementById('form').dataset.playing === '0');
    await page.select('#sound', '0');
    await background();
    assert.equal(await playing(), '0');
    assert.equal(await page.$eval('#play', (b) => b.disabled), true);
    await context.close();
  });
});
