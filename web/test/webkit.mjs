// WebKitGTK, the engine of every browser on an iPhone, driven over WebDriver: WebKitWebDriver
// starting MiniBrowser in automation mode on an Xvfb of its own (MiniBrowser has no headless
// mode). A page here offers what the tests ask of puppeteer's: evaluate, evaluateOnNewDocument,
// and the address.
import { spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { createServer } from 'node:net';
import { definePageState, findBrowser } from './harness.mjs';

function miniBrowser() {
  if (process.env.PLIMSMS_MINIBROWSER) return process.env.PLIMSMS_MINIBROWSER;
  for (const lib of ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib']) {
    if (!existsSync(lib)) continue;
    for (const dir of readdirSync(lib).filter((d) => d.startsWith('webkit2gtk-')).sort().reverse()) {
      if (existsSync(`${lib}/${dir}/MiniBrowser`)) return `${lib}/${dir}/MiniBrowser`;
    }
  }
  return null;
}

const freePort = () => new Promise((done, fail) => {
  const probe = createServer();
  probe.once('error', fail);
  probe.listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => done(port));
  });
});

// An Xvfb on a display it picks itself (-displayfd), so that none in use is taken.
function startXvfb() {
  return new Promise((done, fail) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1024x900x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let text = '';
    xvfb.once('error', fail);
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) done({ process: xvfb, display: `:${text.trim()}` });
    });
    xvfb.once('exit', (status) => fail(new Error(`Xvfb ended with ${status}`)));
  });
}

// Null where WebKitWebDriver, MiniBrowser or Xvfb is missing; { error } where it will not start.
export async function launchWebKit() {
  const driver = findBrowser('PLIMSMS_WEBKITWEBDRIVER', ['WebKitWebDriver']);
  const binary = miniBrowser();
  const hasXvfb = findBrowser('PLIMSMS_XVFB', ['Xvfb']);
  if (!driver || !binary || !hasXvfb) return null;
  const children = [];
  const close = async (session) => {
    if (session) await call('DELETE', session.base, '').catch(() => {});
    for (const child of children.reverse()) {
      if (child.exitCode === null) {
        const gone = new Promise((done) => child.once('exit', done));
        child.kill();
        await gone;
      }
    }
  };
  try {
    const xvfb = await startXvfb();
    children.push(xvfb.process);
    const port = await freePort();
    const webdriver = spawn(driver, [`--port=${port}`, '--host=127.0.0.1'], {
      stdio: 'ignore', env: { ...process.env, DISPLAY: xvfb.display, WAYLAND_DISPLAY: '',
        GDK_BACKEND: 'x11', WEBKIT_DISABLE_COMPOSITING_MODE: '1' },
    });
    children.push(webdriver);
    const root = `http://127.0.0.1:${port}`;
    for (let i = 0; ; i++) {
      try {
        await call('GET', root, '/status');
        break;
      } catch (error) {
        if (i > 100) throw error;
        await new Promise((done) => setTimeout(done, 50));
      }
    }
    const { sessionId } = await call('POST', root, '/session', { capabilities: { alwaysMatch: {
      'webkitgtk:browserOptions': { binary, args: ['--automation'] },
    } } });
    const session = { base: `${root}/session/${sessionId}` };
    const page = new WebKitPage(session.base);
    page.evaluateOnNewDocument(definePageState);
    return { page, close: () => close(session) };
  } catch (error) {
    await close(null);
    return { error };
  }
}

async function call(method, base, path, body) {
  const response = await fetch(base + path, {
    method, headers: { 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${answer.value?.message ?? response.status}`);
  return answer.value;
}

class WebKitPage {
  constructor(base) {
    this.base = base;
    this.init = [];
  }

  // WebDriver runs nothing as a document starts: these run before each evaluated function
  // instead, which is the same for the functions that only define what the tests call.
  evaluateOnNewDocument(fn) {
    this.init.push(fn);
  }

  async goto(url) {
    await call('POST', this.base, '/url', { url });
  }

  async waitForReady() {
    for (let i = 0; i < 400; i++) {
      if (await this.evaluate(() => document.documentElement.hasAttribute('data-ready'))) return;
      await new Promise((done) => setTimeout(done, 25));
    }
    throw new Error('the page never got ready');
  }

  // The function runs in the page with the arguments given; its promise's value comes back.
  async evaluate(fn, ...args) {
    const script = `${this.init.map((f) => `(${f})();`).join('')}
      const done = arguments[arguments.length - 1];
      Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1)))
        .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`;
    const answer = await call('POST', this.base, '/execute/async', { script, args });
    if (answer && 'error' in answer) throw new Error(answer.error);
    return answer?.value;
  }
}
