// Handing the code on: Send opens the messaging app, Share the Web Share API, each offered only
// where the phone has it.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { code, openPage } from './harness.mjs';
import { fresh, phone, setUp, site } from './fixture.mjs';

setUp();

describe('send and share', () => {
  test('Send opens an sms: address with the code percent-encoded as its body', async () => {
    const context = await fresh();
    const page = await openPage(context, site.url, phone, () => {
      window.opened = [];
      window.open = (address, target) => { window.opened.push([address, target]); return null; };
    });
    assert.deepEqual(await page.$eval('#send', (b) => [b.hidden, b.disabled]), [false, true]);
    await page.select('#picture', '5');
    await page.select('#sound', '4');
    assert.equal(await page.$eval('#send', (b) => b.disabled), false);
    await page.tap('#send');
    await page.select('#picture', '1');
    await page.select('#sound', '20');
    await page.tap('#send');
    assert.deepEqual(await page.evaluate(() => window.opened),
      [['sms:?body=%284404C%29', '_self'], ['sms:?body=%28BB0Kg%29', '_self']]);
    await context.close();
  });

  test('Send is not shown without a touch screen, nor Share without the Web Share API', async () => {
    const context = await fresh();
    const page = await openPage(context, site.url, { width: 800, height: 700, deviceScaleFactor: 1 },
      () => { delete Navigator.prototype.share; });
    assert.deepEqual(await page.$$eval('#send, #share', (all) => all.map((b) => b.hidden)), [true, true]);
    assert.equal(await page.$eval('.sends', (e) => getComputedStyle(e).display), 'none');
    await context.close();
  });

  test('Share hands the code and a link to its pair to the Web Share API', async () => {
    const context = await fresh();
    const page = await openPage(context, site.url, phone, () => {
      window.shared = [];
      Navigator.prototype.share = async (data) => { window.shared.push(data); };
      Navigator.prototype.canShare = () => true;
    });
    assert.deepEqual(await page.$eval('#share', (b) => [b.hidden, b.disabled]), [false, true]);
    await page.select('#picture', '5');
    await page.select('#sound', '4');
    await page.tap('#share');
    assert.deepEqual(await page.evaluate(() => window.shared),
      [{ text: '(4404C)', url: `${site.url}#4404C` }]);
    // The link it hands over opens with the pair.
    const other = await openPage(context, `${site.url}#4404C`, phone);
    assert.equal(await code(other), '(4404C)');
    await context.close();
  });
});
