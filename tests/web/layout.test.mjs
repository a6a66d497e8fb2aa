// The page as a phone turns and resizes it, and the browser's back step.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { devices, find, launch, open, sleep, tap, url, waitFor } from './harness.mjs';

describe('the page on a phone', () => {
  let browser;
  let page;
  before(async () => {
    browser = await launch();
    page = await open(browser, 'phone');
  });
  after(async () => {
    await browser?.close();
  });

  test('the design space follows a rotation and a resize, and touches still land', async () => {
    const before = await waitFor(page, 'playButton');
    for (const size of [
      { width: 390, height: 844 },  // turned to portrait
      { width: 1000, height: 500 },
    ]) {
      await page.setViewport(Object.assign({}, devices.phone, size, { isLandscape: size.width > size.height }));
      await sleep(500);
      const canvas = await page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight]);
      assert.deepEqual(canvas, [size.width, size.height], 'the canvas fills the page');
      const [root] = await find(page, 'root');
      assert.ok(Math.abs(root.w - size.width) < 2 && Math.abs(root.h - size.height) < 2, JSON.stringify(root));
      const play = await waitFor(page, 'playButton');
      // The button keeps its place in the design space.
      assert.ok(Math.abs(play.x / size.width - before.x / devices.phone.width) < 0.01, JSON.stringify(play));
      assert.ok(Math.abs(play.y / size.height - before.y / devices.phone.height) < 0.01, JSON.stringify(play));
    }
    await tap(page, 'playButton');
    await waitFor(page, 'input');
  });

  test('with two fingers down, the first one is followed and the second changes nothing', async () => {
    await open(browser, 'phone', { page });
    const play = await waitFor(page, 'playButton');
    const site = await waitFor(page, 'websiteButton');
    let opened = 0;
    const count = () => opened++;
    browser.on('targetcreated', count);
    const cdp = await page.createCDPSession();
    const point = (o, id) => ({ x: o.x + o.w / 2, y: o.y + o.h / 2, id });
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await touch('touchStart', [point(play, 1)]);
    await touch('touchStart', [point(play, 1), point(site, 2)]);  // a second finger on the link
    await touch('touchEnd', [point(play, 1)]);  // the second lifts first: nothing opens
    await sleep(300);
    await touch('touchEnd', []);  // the first lifts on PLAY
    await cdp.detach();
    await waitFor(page, 'input');
    browser.off('targetcreated', count);
    assert.equal(opened, 0, 'no link opened');
  });

  test('the back step leaves the game, its store written', async () => {
    const start = new URL('manifest.webmanifest', url).href;
    await page.goto(start);
    await open(browser, 'phone', { page });
    await tap(page, 'playButton');
    await waitFor(page, 'input');
    await page.keyboard.type('Cy');
    await page.keyboard.press('Enter');
    await waitFor(page, 'trophyCaseButton');
    await page.goBack();  // taken by the game as the device back key
    await page.waitForFunction((start) => location.href === start, { timeout: 10000 }, start);
    // The store was written as the game ended: the profile is there when it opens again.
    await open(browser, 'phone', { page });
    await tap(page, 'playButton');
    await waitFor(page, 'rows');
    await sleep(300);
    const texts = (await find(page, 'platform::TextField')).map((t) => t.text);
    assert.ok(texts.includes('Cy'), JSON.stringify(texts));
  });
});
