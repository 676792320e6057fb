// Reading a code back: typed into the field or the fragment of the page's address, in Chromium
// and Firefox ESR, as by hand and in plimsms-code --check's words.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { inFirefox, nativeTool, openPage, pageState } from './harness.mjs';
import {
  everyPair, expectedCodes, fresh, malformedTexts, phone, previewSettled, setUp, site, type,
} from './fixture.mjs';

setUp({ codes: true });

// What plimsms-code --check says of a text, in the page's one line: the names and the verdict,
// or the reason without the tool's name.
function checkLine(text) {
  try {
    return execFileSync(nativeTool('cli/plimsms-code'), ['--check', text],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] })
      .trim().split('\n').join(', ');
  } catch (error) {
    if (error.status === 1) return error.stdout.trim().split('\n').join(', ');
    return error.stderr.trim().replace(/^plimsms-code: /, '');
  }
}

async function readsEveryPair(context) {
  const [byHand, typed, linked] = await Promise.all(['by hand', 'typed', 'linked'].map(async (how) =>
    everyPair(await openPage(context, site.url, phone), how, expectedCodes)));
  const wrong = [];
  let i = 0;
  for (let p = 0; p < 12; p++) {
    for (let s = 0; s < 21; s++, i++) {
      const want = expectedCodes[p][s];
      const hand = byHand[i];
      if (hand.code !== want || hand.picture !== p || hand.sound !== s)
        wrong.push(`${p} ${s}: by hand ${JSON.stringify(hand)}`);
      const asTyped = { ...hand, code: `  ${want.slice(1, -1)} ` };
      if (JSON.stringify(typed[i]) !== JSON.stringify(asTyped)) wrong.push(`${p} ${s} typed: ${JSON.stringify(typed[i])}`);
      if (JSON.stringify(linked[i]) !== JSON.stringify(hand)) wrong.push(`${p} ${s} linked: ${JSON.stringify(linked[i])}`);
    }
  }
  assert.deepEqual(wrong, []);
}

describe('reading a code', () => {
  test('in Chromium, a typed code and a link to each of the 252 pairs choose it as by hand', async () => {
    const context = await fresh();
    await readsEveryPair(context);
    await context.close();
  });

  test('in Firefox ESR, a typed code and a link to each of the 252 pairs choose it as by hand',
    (t) => inFirefox(t, (firefox) => readsEveryPair(firefox.defaultBrowserContext())));

  // Each typed after Heart and Tada were chosen: the reason, in plimsms-code's words, and
  // nothing else changed; the text stays as typed.
  const malformed = malformedTexts;
  test('a text that is no code, or whose check disagrees, says why and changes nothing else', async () => {
    const context = await fresh();
    const page = await openPage(context, site.url, phone);
    await page.select('#picture', '5');
    await page.select('#sound', '4');
    await previewSettled(page);
    const before = await pageState(page);
    for (const { name, text, reason } of malformed) {
      await type(page, text);
      const after = await pageState(page);
      assert.deepEqual(after, { ...before, code: text, reading: reason, send: false, share: false }, name);
      if (text.startsWith('(')) assert.equal(checkLine(text), reason, `${name}: plimsms-code`);
      assert.equal(await page.$eval('#code', (f) => f.getAttribute('aria-describedby')), 'reading');
    }
    assert.equal(await page.$eval('#reading', (e) => e.getAttribute('aria-live')), 'polite');
    // A valid code with spaces around it reads as the code; the field keeps the spaces.
    await type(page, ' (BB0Kg) ');
    await previewSettled(page);
    assert.deepEqual(await pageState(page), { picture: 1, sound: 20, code: ' (BB0Kg) ',
      reading: '', preview: '1', play: true, send: true, share: true });
    assert.equal(await page.$eval('#announce', (e) => e.textContent),
      '(BB0Kg): Coffee Pot, Hmmm, check character g agrees');
    await context.close();
  });

  const openings = [
    { name: 'a link to Heart and Tada opens with them chosen', hash: '#4404C',
      want: { picture: 5, sound: 4, code: '(4404C)', reading: '', preview: '5', play: true, send: true, share: true } },
    { name: 'a link in brackets, percent-encoded, reads the same', hash: '#%284404C%29',
      want: { picture: 5, sound: 4, code: '(4404C)', reading: '', preview: '5', play: true, send: true, share: true } },
    { name: 'a broken link opens as usual with the reason', hash: '#4404D',
      want: { picture: -1, sound: -1, code: '', reading: 'Heart, Tada, check character D disagrees: expected C',
        preview: 'none', play: false, send: false, share: false } },
  ];
  for (const { name, hash, want } of openings) {
    test(name, async () => {
      const context = await fresh();
      const page = await openPage(context, site.url + hash, phone);
      await previewSettled(page);
      assert.deepEqual(await pageState(page), want);
      await context.close();
    });
  }
});
