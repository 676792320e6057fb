// Choosing a picture and a sound, in headless Chromium and Firefox ESR, against plimsms-code.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { code, inFirefox, openPage } from './harness.mjs';
import { expectedCodes, fresh, phone, setUp, site } from './fixture.mjs';

setUp({ codes: true });

// Every pair, in both orders of choosing, against plimsms-code; the page's starting state and
// the Play button as the window sets them.
async function composesEveryPair(page) {
  assert.equal(await code(page), '');
  assert.equal(await page.$eval('#play', (b) => b.disabled), true);
  assert.deepEqual(await page.$$eval('select', (all) => all.map((s) => s.selectedOptions[0].text)),
    ['No Picture', 'No Sound']);
  assert.equal(await page.$eval('#nopicture', (e) => !e.hidden && e.textContent), 'No picture selected');

  const pictures = await page.$eval('#picture', (s) => s.options.length - 1);
  const sounds = await page.$eval('#sound', (s) => s.options.length - 1);
  assert.deepEqual([pictures, sounds], [12, 21]);
  // Each choice as the selector reports it: its position set, then its change event.
  const shown = await page.evaluate((pictureCount, soundCount) => {
    const choose = (id, p) => {
      const selector = document.getElementById(id);
      selector.selectedIndex = p + 1;
      selector.dispatchEvent(new Event('change', { bubbles: true }));
    };
    const read = () => [document.getElementById('code').value, document.getElementById('play').disabled];
    const seen = [];
    for (let p = 0; p < pictureCount; p++) {
      choose('picture', p);
      seen.push([p, soundCount - 1, 'picture last', ...read()]);
      for (let s = 0; s < soundCount; s++) {
        choose('sound', s);
        seen.push([p, s, 'sound last', ...read()]);
      }
    }
    return seen;
  }, pictures, sounds);
  const wrong = [];
  for (const [p, s, order, shownCode, playDisabled] of shown) {
    if (order === 'picture last' && p === 0) continue; // no sound chosen yet
    if (shownCode !== expectedCodes[p][s]) wrong.push(`${p} ${s} (${order}): ${shownCode}, not ${expectedCodes[p][s]}`);
    if (playDisabled !== (s === 0)) wrong.push(`Play at sound ${s}: disabled ${playDisabled}`);
  }
  assert.deepEqual(wrong, []);
  // A real choice, through the browser's own selection.
  await page.select('#picture', '5');
  await page.select('#sound', '4');
  assert.equal(await code(page), '(4404C)');
  assert.equal(await page.$eval('#announce', (e) => e.textContent), 'Code for SMS: (4404C)');
}

describe('composing', () => {
  test('in Chromium, every picture with every sound gives the code plimsms-code gives', async () => {
    const context = await fresh();
    await composesEveryPair(await openPage(context, site.url, phone));
    await context.close();
  });

  test('in Firefox ESR, every picture with every sound gives the code plimsms-code gives',
    (t) => inFirefox(t, async (firefox) => {
      await composesEveryPair(await openPage(firefox.defaultBrowserContext(), site.url));
    }));
});
