// Screenshots of the web build compared with the reference pictures in reference/, at half
// the page's size in CSS pixels: a pixel counts as different beyond 8% in a channel, and a
// picture fails beyond one pixel in 500 (the browser's software rendering and scaling move
// a few edges). ATC_RECORD_WEB=1 records the references anew. On a failure the new picture
// and the difference are written to $ATC_WEB_OUT (build/web/test-output).
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = process.env.ATC_WEB_OUT || join(here, '..', '..', 'build', 'web', 'test-output');

export async function comparePicture(page, name) {
  mkdirSync(outDir, { recursive: true });
  const vp = page.viewport();
  const full = join(outDir, `${name}-full.png`);
  const got = join(outDir, `${name}.png`);
  writeFileSync(full, await page.screenshot({ type: 'png' }));
  const w = Math.round(vp.width / 2);
  const h = Math.round(vp.height / 2);
  execFileSync('convert', [full, '-resize', `${w}x${h}!`, '-strip', got]);
  const reference = join(here, 'reference', `${name}.png`);
  if (process.env.ATC_RECORD_WEB === '1' || !existsSync(reference)) {
    if (process.env.ATC_RECORD_WEB !== '1') throw new Error(`no reference picture ${reference} (ATC_RECORD_WEB=1 records it)`);
    mkdirSync(dirname(reference), { recursive: true });
    copyFileSync(got, reference);
    return;
  }
  const diff = join(outDir, `${name}-diff.png`);
  // compare prints the number of differing pixels on stderr (and exits 1 when there are any).
  const run = spawnSync('compare', ['-metric', 'AE', '-fuzz', '8%', got, reference, diff], { encoding: 'utf8' });
  const differing = (run.stderr || '').trim();
  const count = Number.parseFloat(differing);
  if (!(count <= (w * h) / 500))
    throw new Error(`${name}: ${differing} pixels differ from ${reference} (see ${got} and ${diff})`);
}
