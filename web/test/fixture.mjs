// What the page's test files share: each file's own Chromium, server and scratch folder (setUp),
// what plimsms-code, the window and SDL say the page must show and play, and the ways the tests
// choose, type and wait on the page.
import { after, before } from 'node:test';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { dist, launchChromium, nativeTool, openPage, startServer, stopServer } from './harness.mjs';

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Set by setUp before a file's tests run.
export let chromium;
export let site;
export let work;
// What plimsms-code prints for each picture and sound position, where setUp was asked for it.
export const expectedCodes = [];

// A file's tests get the built page served, a scratch folder, and unless told otherwise a
// Chromium of their own; all of it goes after them.
export function setUp({ launch = true, codes = false } = {}) {
  before(async () => {
    work = mkdtempSync(join(tmpdir(), 'plimsms-web-test-'));
    if (codes) {
      for (let p = 0; p < 12; p++) {
        expectedCodes.push([]);
        for (let s = 0; s < 21; s++) expectedCodes[p].push(plimsmsCode(p, s));
      }
    }
    if (launch) chromium = await launchChromium();
    site = await startServer();
  });
  after(async () => {
    await chromium?.close();
    if (site) await stopServer(site);
    if (work) rmSync(work, { recursive: true, force: true });
  });
}

// Each test gets a fresh profile-less context: no worker, store or permission carries over.
export async function fresh() {
  return chromium.createBrowserContext();
}

function plimsmsCode(picture, sound) {
  return execFileSync(nativeTool('cli/plimsms-code'), [String(picture), String(sound)],
    { encoding: 'utf8' }).trim();
}

// Puts a text into the code field as typing or pasting does: its value, then its input event.
export const type = (page, typed) => page.$eval('#code', (field, value) => {
  field.value = value;
  field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
}, typed);

// Waits for the preview to show what the selectors chose.
export const previewSettled = (page) => page.waitForFunction(() => {
  const p = document.getElementById('picture').selectedIndex - 1;
  const canvas = document.getElementById('image');
  return p <= 0 ? canvas.hidden : !canvas.hidden && canvas.dataset.entry === String(p);
});

// Every pair chosen one of three ways in a page of its own, each pair's state recorded once the
// preview shows it: by hand, the selectors' positions set and their change events; typed, the
// code without brackets and with spaces around; linked, the fragment of the page's address.
export async function everyPair(page, how, codes) {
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

// Texts that are no code, or whose check disagrees, and what plimsms-code --check says of each.
export const malformedTexts = [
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

// A page on a phone where both Send and Share are offered, their calls recorded.
export function offeringPage(context, url = site.url) {
  return openPage(context, url, phone, () => {
    window.opened = [];
    window.shared = [];
    window.open = (address) => { window.opened.push(address); return null; };
    Navigator.prototype.share = async (data) => { window.shared.push(data.text); };
    Navigator.prototype.canShare = () => true;
  });
}

// The window's own pixels, as windowpreview writes them at a scale: entry -> {width, height, rgb}.
export function windowPreview(scale) {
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

// How many of a canvas's pixels (RGBA) differ from the window's (RGB).
export function differingPixels(rgba, rgb) {
  let differ = 0;
  for (let i = 0, j = 0; j < rgb.length; i += 4, j += 3) {
    if (rgba[i] !== rgb[j] || rgba[i + 1] !== rgb[j + 1] || rgba[i + 2] !== rgb[j + 2]) differ++;
  }
  return differ;
}

// SDL's decoding of each of the page's clip files (paths in the built page) as the window plays
// them: 16-bit samples, one buffer a file.
export function sdlSamples(files) {
  const out = mkdtempSync(join(work, 'sdl-'));
  execFileSync(nativeTool('web/sdldecode'), [out, ...files.map((f) => join(dist, f))]);
  return files.map((f) => readFileSync(join(out, `${f.split('/').pop()}.s16`)));
}
