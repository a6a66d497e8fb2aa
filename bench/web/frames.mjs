// Frame times of a busy shift with weather, measured in the browser: headless Chromium
// (Debian's) opens build/web/bench-site (the game taken straight into airport 3 at its
// busiest traffic with its hurricane raining, bench/web/ShiftPage.cpp) as a phone, lets
// the shift run, and reads two figures the page keeps for every pass of the game's loop:
// the time the pass took (input, the due game frames, drawing and presenting the
// picture; web/page.js), and the time between animation frames of the browser (which also
// holds the browser's own painting of the canvas). The game's frame budget is 1000 / 24 ms.
//   node bench/web/frames.mjs [seconds] (bash bench/web/run serves the page and runs it)
import { centre, devices, find, launch, open, sleep } from '../../tests/web/harness.mjs';

const seconds = Number(process.argv[2] || 90);
const budget = 1000 / 24;
const browser = await launch();
const device = process.env.ATC_WEB_DEVICE || 'phone';
if (process.env.ATC_WEB_SCALE) devices[device].deviceScaleFactor = Number(process.env.ATC_WEB_SCALE);
const page = await open(browser, device);
await page.evaluate(() => {
  window.atcGaps = [];
  let last = performance.now();
  const tick = (t) => {
    window.atcGaps.push(t - last);
    last = t;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
});
await sleep(5000);  // the shift starts, its first aircraft come in
await page.evaluate(() => {
  Module.atcPage.resetStats();
  window.atcGaps = [];
});
let most = 0;
for (let t = 0; t < seconds; t += 5) {
  await sleep(5000);
  const inPlay = (await find(page, 'Aircraft')).filter((a) => a.w > 0).length;
  most = Math.max(most, inPlay);
  // A player's tap now and then: the panel of an aircraft opens and closes.
  const [plane] = (await find(page, 'Aircraft')).filter((a) => a.w > 0);
  if (plane) {
    const c = centre(plane.children[plane.children.length - 1] || plane);
    await page.touchscreen.tap(c.x, c.y);
  }
}
const result = await page.evaluate((budget) => {
  const s = Module.atcPage.stats;
  const sorted = (xs) => xs.slice().sort((a, b) => a - b);
  const pct = (xs, p) => (xs.length ? xs[Math.min(xs.length - 1, Math.floor((xs.length * p) / 100))] : 0);
  const passes = sorted(s.times);
  const gaps = sorted(window.atcGaps);
  return {
    passes: s.passes,
    framesDrawn: s.frames,
    passMsMedian: pct(passes, 50),
    passMs99: pct(passes, 99),
    passMsMax: s.maxMs,
    passesOverBudget: passes.filter((x) => x > budget).length,
    frameGapMsMedian: pct(gaps, 50),
    frameGapMs99: pct(gaps, 99),
    frameGapMsMax: gaps.length ? gaps[gaps.length - 1] : 0,
    frameGapsOverBudget: gaps.filter((x) => x > budget).length,
    canvas: `${Module.canvas.width}x${Module.canvas.height}`,
    hurricane: Module.atcPage.query('').some((o) => /rain|cloud|flood/i.test(o.name + o.type)),
  };
}, budget);
result.aircraftInPlayMost = most;
result.seconds = seconds;
console.log(JSON.stringify(result, null, 1));
const ok = result.passMsMax <= budget && result.frameGapsOverBudget === 0;
console.log(`${ok ? 'within' : 'OVER'} the ${budget.toFixed(1)} ms budget: every pass at most ${result.passMsMax.toFixed(1)} ms, ` +
  `${result.frameGapsOverBudget} of ${result.passes} browser frames over it`);
await browser.close();
