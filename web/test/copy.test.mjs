// Copy: the code on the clipboard through the clipboard API, through a selection where it is
// missing, and by a double-click; the word at the caret of a typed text.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { openPage } from './harness.mjs';
import { fresh, setUp, site } from './fixture.mjs';

setUp();

describe('copy', () => {
  const cases = [
    { name: 'through the clipboard API', hideApi: false, press: (page) => page.click('#copy') },
    { name: 'by the selection where the clipboard API is missing', hideApi: true,
      press: (page) => page.click('#copy') },
    { name: 'by a double-click on the code', hideApi: false,
      press: (page) => page.click('#code', { count: 2 }) },
  ];
  for (const { name, hideApi, press } of cases) {
    test(`Heart and Tada put (4404C) on the clipboard ${name}`, async () => {
      const context = await fresh();
      await context.overridePermissions(site.url, ['clipboard-read', 'clipboard-sanitized-write']);
      const page = await context.newPage();
      if (hideApi) {
        await page.evaluateOnNewDocument(() =>
          Object.defineProperty(Navigator.prototype, 'clipboard', { get: () => undefined }));
      }
      await page.goto(site.url);
      await page.waitForSelector('html[data-ready]');
      await page.select('#picture', '5');
      await page.select('#sound', '4');
      await press(page);
      await page.waitForFunction(() => document.querySelector('#copy span').textContent === 'Copied');
      assert.equal(await page.$eval('#announce', (e) => e.textContent), 'Copied (4404C)');
      const reader = await context.newPage();
      await reader.goto(site.url);
      await reader.bringToFront();
      assert.equal(await reader.evaluate(() => navigator.clipboard.readText()), '(4404C)');
      await page.bringToFront();
      await page.waitForFunction(() => document.querySelector('#copy span').textContent === 'Copy');
      await context.close();
    });
  }

  test('copy takes the space-delimited word at the caret of a typed text', async () => {
    const context = await fresh();
    await context.overridePermissions(site.url, ['clipboard-read', 'clipboard-sanitized-write']);
    const page = await openPage(context, site.url);
    await page.$eval('#code', (field) => {
      field.value = 'two words';
      field.setSelectionRange(6, 6);
    });
    await page.click('#copy');
    await page.waitForFunction(() => document.querySelector('#copy span').textContent === 'Copied');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'words');
    await context.close();
  });
});
