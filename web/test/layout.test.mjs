// The page laid out on a phone held upright, in the light and the dark scheme; its screenshots
// are left beside the build for a reviewer.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { dist } from './harness.mjs';
import { fresh, offeringPage, previewSettled, setUp, type } from './fixture.mjs';

setUp();

describe('layout', () => {
  for (const scheme of ['light', 'dark']) {
    test(`on a phone held upright, ${scheme}: controls of 44 px and more, nothing off the side`, async () => {
      const context = await fresh();
      // Send and Share both offered, the most the page ever shows.
      const page = await offeringPage(context);
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      await page.select('#picture', '5');
      await page.select('#sound', '4');
      await page.waitForFunction(() => !document.getElementById('image').hidden);
      await type(page, '(4404D)');
      const small = await page.$$eval('select, button, input, a', (all) => all
        .map((e) => [e.id, e.getBoundingClientRect().height]).filter(([, h]) => h < 44));
      assert.deepEqual(small, []);
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 390);
      const bottom = await page.$eval('.credits', (e) => e.getBoundingClientRect().bottom);
      assert.ok(bottom <= 844, `the credits end at ${bottom}`);
      const colours = await page.evaluate(() =>
        [getComputedStyle(document.body).backgroundColor, getComputedStyle(document.body).color]);
      assert.notEqual(colours[0], colours[1]);
      // Left beside the build for a reviewer.
      await page.screenshot({ path: join(dist, '..', `screenshot-phone-${scheme}-reading-error.png`) });
      await type(page, ' 880AQ ');
      await previewSettled(page);
      await page.screenshot({ path: join(dist, '..', `screenshot-phone-${scheme}-read-back.png`) });
      await context.close();
    });
  }
});
