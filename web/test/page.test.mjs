// The page as a person uses it, in headless Chromium (and the composing cases in Firefox ESR
// where it runs headless here), held to what the window and plimsms-code do.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  code, dist, root, inFirefox, launchChromium, launchFirefox, nativeTool, openPage, pageState,
  startServer, stopServer,
} from './harness.mjs';
import { launchWebKit } from './webkit.mjs';

const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let chromium;
let site;
const work = mkdtempSync(join(tmpdir(), 'plimsms-web-test-'));

// What plimsms-code prints for each picture and sound position.
const expectedCodes = [];

before(async () => {
  for (let p = 0; p < 12; p++) {
    expectedCodes.push([]);
    for (let s = 0; s < 21; s++) expectedCodes[p].push(plimsmsCode(p, s));
  }
  chromium = await launchChromium();
  site = await startServer();
});
after(async () => {
  await chromium?.close();
  if (site) await stopServer(site);
  rmSync(work, { recursive: true, force: true });
});

// Each test gets a fresh profile-less context: no worker, store or permission carries over.
async function fresh() {
  return chromium.createBrowserContext();
}

function plimsmsCode(picture, sound) {
  return execFileSync(nativeTool('cli/plimsms-code'), [String(picture), String(sound)],
    { encoding: 'utf8' }).trim();
}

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

// Puts a text into the code field as typing or pasting does: its value, then its input event.
const type = (page, typed) => page.$eval('#code', (field, value) => {
  field.value = value;
  field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
}, typed);

// Waits for the preview to show what the selectors chose.
const previewSettled = (page) => page.waitForFunction(() => {
  const p = document.getElementById('picture').selectedIndex - 1;
  const canvas = document.getElementById('image');
  return p <= 0 ? canvas.hidden : !canvas.hidden && canvas.dataset.entry === String(p);
});

// Every pair chosen one of three ways in a page of its own, each pair's state recorded once the
// preview shows it: by hand, the selectors' positions set and their change events; typed, the
// code without brackets and with spaces around; linked, the fragment of the page's address.
async function everyPair(page, how, codes) {
  return page.evaluate(async (way, all) => {
    const $ = (id) => document.getElementById(id);
    const settled = async (p) => {
      const canvas = $('image');
      while (p <= 0 ? !canvas.hidden : canvas.hidden || canvas.dataset.entry !== String(p))
        await new Promise((done) => setTimeout(done, 1));
    };
    const states = [];
    for (let p = 0; p < all.length; p++) {
      for (let s = 0; s < all[p].length; s++) {
        const bare = all[p][s].slice(1, -1);
        if (way === 'by hand') {
          for (const [id, at] of [['picture', p], ['sound', s]]) {
            $(id).selectedIndex = at + 1;
            $(id).dispatchEvent(new Event('change', { bubbles: true }));
          }
        } else if (way === 'typed') {
          $('code').value = `  ${bare} `;
          $('code').dispatchEvent(new InputEvent('input', { bubbles: true }));
        } else {
          const changed = new Promise((done) => window.addEventListener('hashchange', done, { once: true }));
          location.hash = bare;
          await changed;
        }
        await settled(p);
        states.push(window.pageState());
      }
    }
    return states;
  }, how, codes);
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

// Texts that are no code, or whose check disagrees, and what plimsms-code --check says of each.
const malformedTexts = [
  { name: 'empty', text: '', reason: '"" is not a code: a code looks like (4404C)' },
  { name: 'brackets only', text: '()', reason: '"()" is not a code: a code looks like (4404C)' },
  { name: 'a wrong check character', text: '(4404D)',
    reason: 'Heart, Tada, check character D disagrees: expected C' },
  { name: 'a wrong check character, brackets left out', text: '4404D',
    reason: 'Heart, Tada, check character D disagrees: expected C' },
  { name: 'a code too long', text: '(4404CC)', reason: '"(4404CC)" is not a code: a code looks like (4404C)' },
  { name: 'letters outside the digits', text: '(44#4C)', reason: '"(44#4C)" is not a code: a code looks like (4404C)' },
  { name: 'no picture of that code', text: '(4504C)', reason: '"(4504C)" is not a code: no picture has the code "45"' },
  { name: 'no sound of that code', text: '(440ZC)', reason: '"(440ZC)" is not a code: no sound has the code "Z"' },
  { name: 'one bracket', text: '(4404C', reason: '"(4404C" is not a code: a code looks like (4404C)' },
];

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

describe('send and share', () => {
  test('Send opens an sms: address with the code percent-encoded as its body', async () => {
    const context = await fresh();
    const page = await context.newPage();
    await page.setViewport(phone);
    await page.evaluateOnNewDocument(() => {
      window.opened = [];
      window.open = (address, target) => { window.opened.push([address, target]); return null; };
    });
    await page.goto(site.url);
    await page.waitForSelector('html[data-ready]');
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
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => { delete Navigator.prototype.share; });
    await page.setViewport({ width: 800, height: 700, deviceScaleFactor: 1 });
    await page.goto(site.url);
    await page.waitForSelector('html[data-ready]');
    assert.deepEqual(await page.$$eval('#send, #share', (all) => all.map((b) => b.hidden)), [true, true]);
    assert.equal(await page.$eval('.sends', (e) => getComputedStyle(e).display), 'none');
    await context.close();
  });

  test('Share hands the code and a link to its pair to the Web Share API', async () => {
    const context = await fresh();
    const page = await context.newPage();
    await page.setViewport(phone);
    await page.evaluateOnNewDocument(() => {
      window.shared = [];
      Navigator.prototype.share = async (data) => { window.shared.push(data); };
      Navigator.prototype.canShare = () => true;
    });
    await page.goto(site.url);
    await page.waitForSelector('html[data-ready]');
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

// A page on a phone where both Send and Share are offered, their calls recorded.
async function offeringPage(context, url = site.url) {
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(() => {
    window.opened = [];
    window.shared = [];
    window.open = (address) => { window.opened.push(address); return null; };
    Navigator.prototype.share = async (data) => { window.shared.push(data.text); };
    Navigator.prototype.canShare = () => true;
  });
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  return page;
}

describe('accessibility', () => {
  const axe = join(root, 'web/node_modules/axe-core/axe.min.js');
  const states = [
    { name: 'at the start', act: async () => {} },
    { name: 'with a pair chosen', act: async (page) => {
      await page.select('#picture', '5');
      await page.select('#sound', '4');
      await previewSettled(page);
    } },
    { name: 'with a reading error shown', act: (page) => type(page, '(4404D)') },
  ];
  for (const { name, act } of states) {
    test(`axe-core finds no violations ${name}`, async () => {
      const context = await fresh();
      const page = await offeringPage(context);
      await act(page);
      await page.addScriptTag({ path: axe });
      const violations = await page.evaluate(async () =>
        (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`));
      assert.deepEqual(violations, []);
      await context.close();
    });
  }

  test('the keyboard alone reaches every control in order and works each', async () => {
    const context = await fresh();
    await context.overridePermissions(site.url, ['clipboard-read', 'clipboard-sanitized-write']);
    const page = await offeringPage(context);
    const focused = () => page.evaluate(() => document.activeElement.id);
    const order = [];
    const tab = async () => { await page.keyboard.press('Tab'); order.push(await focused()); };
    await tab();
    for (let i = 0; i < 6; i++) await page.keyboard.press('ArrowDown'); // Down from the start chooses the first
    await tab();
    for (let i = 0; i < 5; i++) await page.keyboard.press('ArrowDown');
    assert.equal(await code(page), '(4404C)');
    await tab();
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('form').dataset.playing === '3');
    await tab();
    await page.keyboard.press('End');
    for (let i = 0; i < 7; i++) await page.keyboard.press('Backspace');
    await page.keyboard.type('880AQ');
    assert.deepEqual(await page.evaluate(() => [document.getElementById('picture').selectedIndex - 1,
      document.getElementById('sound').selectedIndex - 1]), [9, 10]);
    await tab();
    await page.keyboard.press('Space');
    await page.waitForFunction(() => document.querySelector('#copy span').textContent === 'Copied');
    await tab();
    await page.keyboard.press('Enter');
    await tab();
    await page.keyboard.press('Space');
    await tab();
    assert.deepEqual(order, ['picture', 'sound', 'play', 'code', 'copy', 'send', 'share', 'author']);
    assert.deepEqual(await page.evaluate(() => [window.opened, window.shared]),
      [['sms:?body=%28880AQ%29'], ['(880AQ)']]);
    await context.close();
  });
});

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

// The window's own pixels, as windowpreview writes them at a scale: entry -> {width, height, rgb}.
function windowPreview(scale) {
  const out = mkdtempSync(join(work, `window-${scale}x-`));
  execFileSync(nativeTool('web/windowpreview'), [out],
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_SCALE_FACTOR: String(scale) } });
  const pictures = new Map();
  for (const name of readdirSync(out)) {
    const bytes = readFileSync(join(out, name));
    pictures.set(Number.parseInt(name, 10),
      { width: bytes.readUInt32LE(0), height: bytes.readUInt32LE(4), rgb: bytes.subarray(8) });
  }
  return pictures;
}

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
  for (const { name, viewport, factor, browser } of cases) {
    test(`every picture has the window's pixels ${name}`, async (t) => {
      let firefox = null;
      let context;
      if (browser === 'firefox') {
        firefox = await launchFirefox();
        if (!firefox || firefox.error) {
          t.skip(firefox ? `Firefox does not start headless here: ${firefox.error.message}` : 'no Firefox');
          return;
        }
        context = firefox.defaultBrowserContext();
      } else {
        context = await fresh();
      }
      t.after(() => firefox?.close?.());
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
        const rgba = Buffer.from(shown.rgba, 'base64');
        let differ = 0;
        for (let i = 0, j = 0; j < want.rgb.length; i += 4, j += 3) {
          if (rgba[i] !== want.rgb[j] || rgba[i + 1] !== want.rgb[j + 1] || rgba[i + 2] !== want.rgb[j + 2])
            differ++;
        }
        if (differ) mismatches.push(`entry ${entry}: ${differ} of ${shown.width * shown.height} pixels`);
        if (!firefox && !(await onScreenAsOnCanvas(page))) mismatches.push(`entry ${entry}: resampled on screen`);
      }
      assert.deepEqual(mismatches, []);
      // "No Picture" after a picture shows the frame and the caption again.
      await page.select('#picture', '0');
      assert.deepEqual(await page.evaluate(() => [document.getElementById('image').hidden,
        document.getElementById('nopicture').hidden]), [true, false]);
      if (!firefox) await context.close();
    });
  }
});

describe('clips', () => {
  test("every clip's decoded samples equal SDL's as the window plays them, last block included", async () => {
    const context = await fresh();
    const page = await openPage(context, site.url);
    const files = await page.evaluate(async () => {
      const app = await import('./app.js');
      return app.clipFiles();
    });
    assert.equal(files.length, 20);
    const out = mkdtempSync(join(work, 'sdl-'));
    execFileSync(nativeTool('web/sdldecode'), [out, ...files.map((f) => join(dist, f))]);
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
      const sdl = readFileSync(join(out, `${files[clip].split('/').pop()}.s16`));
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
      const rgba = Buffer.from(shown.rgba, 'base64');
      let differ = 0;
      for (let i = 0, j = 0; j < want.rgb.length; i += 4, j += 3) {
        if (rgba[i] !== want.rgb[j] || rgba[i + 1] !== want.rgb[j + 1] || rgba[i + 2] !== want.rgb[j + 2]) differ++;
      }
      if (differ) mismatches.push(`entry ${entry}: ${differ} of ${shown.width * shown.height} pixels`);
    }
    assert.deepEqual(mismatches, []);
  });

  test("every clip's samples equal SDL's", async (t) => {
    const page = await open(t);
    if (!page) return;
    const files = await page.evaluate(async () => (await import('./app.js')).clipFiles());
    assert.equal(files.length, 20);
    const out = mkdtempSync(join(work, 'sdl-webkit-'));
    execFileSync(nativeTool('web/sdldecode'), [out, ...files.map((f) => join(dist, f))]);
    const wrong = [];
    for (let clip = 0; clip < files.length; clip++) {
      const samples = Buffer.from(await page.evaluate(async (k) => {
        const bytes = new Uint8Array((await (await import('./app.js')).clipSamples(k)).samples.buffer);
        let text = '';
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        return btoa(text);
      }, clip), 'base64');
      if (!samples.equals(readFileSync(join(out, `${files[clip].split('/').pop()}.s16`)))) wrong.push(files[clip]);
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
