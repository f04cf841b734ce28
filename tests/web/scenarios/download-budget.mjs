import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {kMaxGzippedBytes} from '../helpers.mjs';

export const title = 'a first visit downloads at most 1.5 MB, gzipped';

export default async function ({site, url}) {
  // What the service worker keeps is what a first visit downloads, as the server sends it to a
  // browser that takes gzip (brotli, which phones take, is smaller still).
  const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  const files = ['sw.js', ...JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1])];
  const sizes = {gzip: 0, br: 0};
  for (const encoding of Object.keys(sizes)) {
    for (const file of files) {
      const response = await fetch(new URL(file, url), {headers: {'Accept-Encoding': encoding}});
      assert.equal(response.status, 200, file);
      sizes[encoding] += Number(response.headers.get('content-length'));
    }
  }
  console.log(`     ${(sizes.gzip / 1048576).toFixed(2)} MB gzipped, ${(sizes.br / 1048576).toFixed(2)} MB brotli`);
  assert.ok(sizes.gzip <= kMaxGzippedBytes, `${sizes.gzip} bytes gzipped`);
  // The types a browser insists on, and what a phone may keep.
  const wasm = await fetch(new URL(files.find((f) => f.startsWith('index.wasm')), url));
  assert.equal(wasm.headers.get('content-type'), 'application/wasm');
  assert.match(wasm.headers.get('cache-control'), /immutable/);
  for (const file of ['sw.js', 'index.html']) {
    assert.equal((await fetch(new URL(file, url))).headers.get('cache-control'), 'no-cache', file);
  }
}
