// Drives the web build in Debian's headless Chromium through the DevTools protocol
// (puppeteer-core with the system browser), emulating a phone or a tablet with touch.
// ATC_WEB_URL names the served site (tests/web/run serves build/web/site); CHROMIUM the
// browser (else chromium on PATH).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const url = process.env.ATC_WEB_URL || 'http://127.0.0.1:8024/';

export const devices = {
  phone: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  tablet: { width: 1180, height: 820, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
};

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// A browser with its own empty profile, removed on close.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'atc-chromium-'));
  const args = [
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-features=Translate,MediaRouter',
    '--enable-unsafe-swiftshader',
    // The page is hidden and shown again by the tests; a real browser runs on meanwhile.
    '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding',
    `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox cannot start as root (CI); a user's run keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, protocolTimeout: 120000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the game in a new page of `browser` as `device`; resolves when its first picture
// is on the screen, with the milliseconds that took.
export async function open(browser, device, { page: existing } = {}) {
  const page = existing || (await browser.newPage());
  if (!existing) {
    page.messages = [];
    page.on('console', (m) => page.messages.push(m.text()));
    page.on('pageerror', (e) => page.messages.push('pageerror: ' + e.message));
    await page.setViewport(devices[device]);
  }
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.atcPage && Module.atcPage.ready, { timeout: 60000 });
  page.readyMs = Date.now() - started;
  return page;
}

export async function reload(page) {
  const started = Date.now();
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.atcPage && Module.atcPage.ready, { timeout: 60000 });
  page.readyMs = Date.now() - started;
}

// The visible display objects of that name, with their bounds in CSS pixels.
export function find(page, name) {
  return page.evaluate((n) => Module.atcPage.query(n), name);
}

// Waits until an object of that name shows; its bounds.
export async function waitFor(page, name, timeout = 15000) {
  const until = Date.now() + timeout;
  for (;;) {
    const [found] = await find(page, name);
    if (found && found.w > 0) return found;
    if (Date.now() > until) throw new Error(`no ${name} on the screen within ${timeout} ms`);
    await sleep(100);
  }
}

export function centre(o) {
  return { x: o.x + o.w / 2, y: o.y + o.h / 2 };
}

// A finger's tap on the middle of the named object.
export async function tap(page, name) {
  const c = centre(await waitFor(page, name));
  await page.touchscreen.tap(c.x, c.y);
}

// A finger pressed at `from`, moved in steps to `to`, and lifted there.
export async function drag(page, from, to, steps = 8) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await sleep(40);
  }
  await page.touchscreen.touchEnd();
}

// The page's visibility as a phone's home button or a tab switch changes it.
export async function setHidden(page, hidden) {
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setFocusEmulationEnabled', { enabled: !hidden });
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await cdp.detach();
}
