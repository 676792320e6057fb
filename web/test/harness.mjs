// What the page's tests and benchmarks share: the built page served on a free port of
// 127.0.0.1, browsers started headless with their own profile folder, and the native tools
// that say what the window does.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '../..');
export const dist = process.env.PLIMSMS_WEB_DIST ?? join(root, 'build-web/dist');
export const native = process.env.PLIMSMS_NATIVE_BUILD ?? join(root, 'build');

// A browser found on PATH, or named by a setting.
export function findBrowser(setting, names) {
  if (process.env[setting]) return process.env[setting];
  for (const name of names) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  return null;
}

export async function startServer(dir = dist) {
  const { server, port } = await serve(dir, 0);
  return { server, port, url: `http://127.0.0.1:${port}/` };
}

export function stopServer({ server }) {
  server.closeAllConnections();
  return new Promise((done) => server.close(done));
}

// Chromium with the switches that keep it off the network it may not reach; --no-sandbox only
// where it must, as root.
export async function launchChromium(extraArgs = []) {
  const executablePath = findBrowser('PLIMSMS_CHROMIUM', ['chromium', 'chromium-browser']);
  if (!executablePath) throw new Error('no chromium on PATH (scripts/setup web installs it)');
  const profile = mkdtempSync(join(tmpdir(), 'plimsms-chromium-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-sync',
    '--disable-background-networking', '--disable-component-update', ...extraArgs];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath, headless: true, userDataDir: profile, args,
  });
  removeWhenGone(browser, profile);
  return browser;
}

// The profile goes once the browser's process has ended, not merely disconnected.
function removeWhenGone(browser, profile) {
  const remove = () => rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  const child = browser.process();
  if (child && child.exitCode === null) child.once('exit', remove);
  else browser.once('disconnected', remove);
}

// Firefox ESR through WebDriver BiDi, or null where it is missing or will not start headless.
export async function launchFirefox() {
  const executablePath = findBrowser('PLIMSMS_FIREFOX', ['firefox-esr', 'firefox']);
  if (!executablePath) return null;
  const profile = mkdtempSync(join(tmpdir(), 'plimsms-firefox-'));
  try {
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath, headless: true, userDataDir: profile,
      extraPrefsFirefox: { 'browser.shell.checkDefaultBrowser': false },
    });
    removeWhenGone(browser, profile);
    return browser;
  } catch (error) {
    rmSync(profile, { recursive: true, force: true });
    return { error };
  }
}

// Runs a test's body in a fresh Firefox ESR, closed after it; skips the test where Firefox is
// missing or will not start headless.
export async function inFirefox(t, body) {
  const firefox = await launchFirefox();
  if (!firefox || firefox.error) {
    t.skip(firefox ? `Firefox does not start headless here: ${firefox.error.message}` : 'no Firefox');
    return;
  }
  try {
    await body(firefox);
  } finally {
    await firefox.close();
  }
}

export function nativeTool(path) {
  const tool = join(native, path);
  if (!existsSync(tool)) throw new Error(`${tool} is missing: build the default preset first`);
  return tool;
}

// Defines, in the page, window.pageState(): the state a person sees, both selectors, the field,
// the line under it, the preview and the buttons. Every driver runs it in each page it opens, so
// that node and a test's own function in the page read the state alike.
export function definePageState() {
  window.pageState = () => {
    const $ = (id) => document.getElementById(id);
    return {
      picture: $('picture').selectedIndex - 1,
      sound: $('sound').selectedIndex - 1,
      code: $('code').value,
      reading: $('reading').textContent,
      preview: $('image').hidden ? 'none' : $('image').dataset.entry,
      play: !$('play').disabled,
      send: !$('send').disabled,
      share: !$('share').disabled,
    };
  };
}

// The page opened and ready: its selectors filled from the module. Init, if given, runs in the
// page before the page's own scripts.
export async function openPage(context, url, viewport = { width: 390, height: 844, deviceScaleFactor: 1 },
  init = null) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(definePageState);
  if (init) await page.evaluateOnNewDocument(init);
  await page.goto(url);
  await page.waitForSelector('html[data-ready]');
  return page;
}

export const code = (page) => page.$eval('#code', (field) => field.value);
export const pageState = (page) => page.evaluate(() => window.pageState());
