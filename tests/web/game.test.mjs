// The web build played as a player would, on a phone and on a tablet: touch only, the
// name typed through the page's field, the page hidden and shown, reloads and a damaged
// store in the browser's storage.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { comparePicture } from './pictures.mjs';
import { centre, drag, find, launch, open, reload, setHidden, sleep, tap, waitFor } from './harness.mjs';

const NAME = 'Ana';

// The aircraft on screen well inside the field: the middle of each one's picture.
async function aircraftInField(page) {
  const vp = page.viewport();
  const out = [];
  for (const a of await find(page, 'Aircraft')) {
    const body = a.children.filter((c) => c.type === 'platform::Clip')[1];  // after its shadow
    if (!body || body.w <= 0) continue;
    const c = centre(body);
    if (c.x > vp.width * 0.1 && c.x < vp.width * 0.9 && c.y > vp.height * 0.15 && c.y < vp.height * 0.75)
      out.push(Object.assign(c, { labels: a.children.filter((k) => k.text).map((k) => k.text) }));
  }
  return out;
}

async function waitForAircraft(page, timeout = 40000) {
  const until = Date.now() + timeout;
  for (;;) {
    const found = await aircraftInField(page);
    if (found.length) return found;
    if (Date.now() > until) throw new Error('no aircraft came into the field');
    await sleep(200);
  }
}

// The title's one-line notice of the store's trouble ('' when none shows).
async function noticeOn(page) {
  await waitFor(page, 'playButton');
  const [notice] = await find(page, 'saveNotice');
  return notice ? notice.children.find((c) => c.name === 'line').text : '';
}

async function labels(page) {
  return (await find(page, 'Aircraft')).flatMap((a) => a.children.filter((k) => k.text).map((k) => k.text));
}

// A tutorial message in the way is skipped (with every later one).
async function skipTutorial(page) {
  for (const alert of await find(page, 'Alert')) {
    const clips = alert.children.filter((c) => c.type === 'platform::Clip');
    const skip = clips[clips.length - 1];
    if (skip) await page.touchscreen.tap(centre(skip).x, centre(skip).y);
    await sleep(300);
  }
}

// The peak of the game's sound output over the last `ms` milliseconds (0: silence).
function watchSound(page) {
  return page.evaluate(() => {
    window.atcPeaks = [];
    const hook = () => {
      const node = Module.SDL2 && Module.SDL2.audio && Module.SDL2.audio.scriptProcessorNode;
      if (!node || !node.onaudioprocess) return setTimeout(hook, 50);
      const mix = node.onaudioprocess;
      node.onaudioprocess = (e) => {
        mix(e);
        let peak = 0;
        for (let ch = 0; ch < e.outputBuffer.numberOfChannels; ch++)
          for (const v of e.outputBuffer.getChannelData(ch)) peak = Math.max(peak, Math.abs(v));
        window.atcPeaks.push({ at: performance.now(), peak });
      };
    };
    hook();
  });
}
function soundPeak(page, ms) {
  return page.evaluate((ms) => {
    const since = performance.now() - ms;
    return Math.max(0, ...window.atcPeaks.filter((p) => p.at >= since).map((p) => p.peak));
  }, ms);
}

for (const device of ['phone', 'tablet']) {
  describe(`the game on a ${device}`, () => {
    let browser;
    let page;
    before(async () => {
      browser = await launch();
    });
    after(async () => {
      if (page && process.env.ATC_WEB_VERBOSE) console.log(page.messages.join('\n'));
      await browser?.close();
    });

    test('the title shows', async () => {
      page = await open(browser, device);
      console.log(`# ${device}: first picture ${page.readyMs} ms after opening the page`);
      await waitFor(page, 'playButton');
      await sleep(500);
      await comparePicture(page, `title-${device}`);
      // The feed request fails (no server): the title shows without a message.
      await page.waitForFunction(() => performance.getEntriesByType('resource').length > 0);
      await sleep(500);
      assert.deepEqual(await find(page, 'NotificationWindow'), []);
    });

    test('the whole download is at most 25 MB', async () => {
      const bytes = await page.evaluate(() =>
        performance
          .getEntriesByType('navigation')
          .concat(performance.getEntriesByType('resource'))
          .reduce((sum, e) => sum + (e.transferSize || e.encodedBodySize || 0), 0),
      );
      console.log(`# ${device}: ${(bytes / 1e6).toFixed(2)} MB downloaded`);
      assert.ok(bytes > 1e6, 'the module and the assets were counted');
      assert.ok(bytes <= 25e6, `${bytes} bytes`);
    });

    test('a link opens in a new tab of the browser', async () => {
      const opened = new Promise((resolve) =>
        browser.once('targetcreated', (target) => resolve(target.url())),
      );
      await tap(page, 'websiteButton');
      const link = await Promise.race([opened, sleep(5000).then(() => '')]);
      assert.match(link, /^https?:\/\//);
      for (const p of await browser.pages()) if (p !== page) await p.close();
      await page.bringToFront();
    });

    test('a touch on PLAY leads to the profile chooser', async () => {
      await watchSound(page);
      await tap(page, 'playButton');
      await waitFor(page, 'input');
      await waitFor(page, 'skipButton');
    });

    test('a name typed through the page field is accepted', async () => {
      // The game's field has the focus, so the page's own field is there for the keyboard.
      await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'entry');
      await page.keyboard.type(NAME + 'x');
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Enter');
      await waitFor(page, 'trophyCaseButton');
      const [shown] = await find(page, 'Name');
      assert.equal(shown.text, NAME);
      assert.equal(await page.evaluate(() => document.activeElement.id), '', 'the page field gave the focus back');
    });

    test('a shift starts at airport 1', async () => {
      await tap(page, 'playButton');
      await tap(page, 'Level1_OpenWindow');
      await tap(page, 'enduranceButton');
      await waitFor(page, 'bg');
      const [main] = await find(page, 'main');
      assert.ok(main.children.some((c) => c.type === 'Level1'), JSON.stringify(main.children));
      await waitForAircraft(page);
    });

    test('a drag gives an aircraft a heading', async () => {
      const [plane] = await waitForAircraft(page);
      const vp = page.viewport();
      const to = { x: plane.x + (plane.x > vp.width / 2 ? -1 : 1) * vp.width * 0.1, y: plane.y + vp.height * 0.12 };
      await drag(page, plane, to);
      await sleep(300);
      assert.ok((await labels(page)).includes('HOLD HEADING'), JSON.stringify(await labels(page)));
      await skipTutorial(page);
    });

    test('a tap on an aircraft opens its panel and a touch on a button gives its command', async () => {
      let panel = null;
      for (let tries = 0; tries < 60 && !panel; tries++) {
        await skipTutorial(page);
        const planes = await aircraftInField(page);
        if (planes.length) {
          const plane = planes[tries % planes.length];
          await page.touchscreen.tap(plane.x, plane.y);
          await sleep(300);
          [panel] = await find(page, 'PanelSuper');
        }
        if (!panel) await sleep(500);
      }
      assert.ok(panel, 'a command panel opened');
      const button = panel.children.find((c) => c.name === 'button1text');
      const command = button.text.replace(/^\d+ - /, '');
      await tap(page, 'button_1');
      await sleep(300);
      assert.deepEqual(await find(page, 'PanelSuper'), [], 'the panel closed');
      assert.ok((await labels(page)).includes(command), `${command} in ${JSON.stringify(await labels(page))}`);
      await skipTutorial(page);
    });

    test('the page hidden pauses the level and stops the sound; shown again it stays paused', async () => {
      assert.ok((await soundPeak(page, 1500)) > 0.01, 'sound plays in the shift');
      assert.equal(await page.evaluate(() => Module.atcPage.wantAwake), true, 'the screen is kept awake');
      await setHidden(page, true);
      await sleep(1500);
      assert.equal(await soundPeak(page, 500), 0, 'silence while hidden');
      const still = await aircraftInField(page);
      await setHidden(page, false);
      await sleep(1500);
      assert.deepEqual(
        (await aircraftInField(page)).map((p) => [p.x, p.y]),
        still.map((p) => [p.x, p.y]),
        'no aircraft moved',
      );
      assert.equal(await soundPeak(page, 500), 0, 'still silent');
      assert.equal(await page.evaluate(() => Module.atcPage.wantAwake), true, 'kept awake again');
    });

    test('the store survives a reload', async () => {
      await page.waitForFunction(() => !Module.atcPage.store.syncing && Module.atcPage.store.syncs > 0);
      await reload(page);
      await tap(page, 'playButton');
      await waitFor(page, 'rows');
      await sleep(300);
      const texts = (await find(page, 'platform::TextField')).map((t) => t.text);
      assert.ok(texts.includes(NAME), JSON.stringify(texts));
    });

    test('a damaged store in the browser storage is set aside and its backup used', async () => {
      // Damaged while no page of the game runs (a running one writes its own store back).
      await page.goto(new URL('manifest.webmanifest', page.url()).href);
      await sleep(500);
      const files = await page.evaluate(() => new Promise((resolve, reject) => {
        const req = indexedDB.open('/store');
        req.onerror = () => reject(req.error);
        req.onsuccess = () => {
          const db = req.result;
          const tx = db.transaction(['FILE_DATA'], 'readwrite');
          const store = tx.objectStore('FILE_DATA');
          const key = '/store/SavedData31.json';
          const get = store.get(key);
          get.onsuccess = () => {
            const entry = get.result;
            entry.contents = new TextEncoder().encode('{"savedProfileArray": [tru');
            entry.timestamp = new Date();
            store.put(entry, key);
          };
          tx.oncomplete = () => {
            db.close();
            resolve(true);
          };
          tx.onerror = () => reject(tx.error);
        };
      }));
      assert.ok(files);
      await open(browser, device, { page });
      assert.equal(await noticeOn(page), 'A damaged save file was set aside');
      const kept = await page.evaluate(() => FS.readdir('/store'));
      assert.ok(kept.some((f) => /^SavedData31\.corrupt-.*\.json$/.test(f)), JSON.stringify(kept));
      await page.waitForFunction(() => !Module.atcPage.store.syncing);
      await tap(page, 'playButton');
      await waitFor(page, 'rows');
      await sleep(300);
      const texts = (await find(page, 'platform::TextField')).map((t) => t.text);
      assert.ok(texts.includes(NAME), 'the profile came back from the backup: ' + JSON.stringify(texts));
      // The damaged file is kept in the browser storage too.
      await reload(page);
      const again = await page.evaluate(() => FS.readdir('/store'));
      assert.ok(again.some((f) => /^SavedData31\.corrupt-.*\.json$/.test(f)), JSON.stringify(again));
    });

    test('a second tab finds the store in use, and takes it over when the first one goes', async () => {
      const second = await open(browser, device);
      assert.equal(await second.evaluate(() => Module.atcPage.ownsStore), false);
      assert.equal(await noticeOn(second), 'Not saving: the game is open in another window');
      assert.ok(
        second.messages.some((m) => m.includes('in use by another running copy')),
        JSON.stringify(second.messages),
      );
      await page.close();  // the first tab goes: its lock with it
      await second.waitForFunction(() => Module.atcPage.ownsStore, { timeout: 10000 });
      await tap(second, 'playButton');
      await waitFor(second, 'input');
      await second.keyboard.type('Bo');
      await second.keyboard.press('Enter');
      await waitFor(second, 'trophyCaseButton');
      await second.waitForFunction(() => !Module.atcPage.store.syncing && Module.atcPage.store.syncs > 0);
      await second.close();

      page = await open(browser, device);
      await tap(page, 'playButton');
      await waitFor(page, 'rows');
      await sleep(300);
      const texts = (await find(page, 'platform::TextField')).map((t) => t.text);
      assert.ok(texts.includes(NAME) && texts.includes('Bo'), JSON.stringify(texts));
    });
  });
}
