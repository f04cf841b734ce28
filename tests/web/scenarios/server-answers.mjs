import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

export const title = 'the server answers a malformed request with 400 and another build\'s file with 404, and stays up';

export default async function ({url, site}) {
  // Raw paths: fetch would tidy `//` away before it reached the server.
  const statusOf = (raw) => new Promise((resolve, reject) => {
    const asked = http.get({host: '127.0.0.1', port: new URL(url).port, path: raw}, (answer) => {
      answer.resume();
      resolve(answer.statusCode);
    });
    asked.on('error', reject);
  });
  const build = /var wpBuild = '([0-9a-f]+)';/.exec(fs.readFileSync(path.join(site, 'index.html'), 'utf8'))[1];
  for (const [raw, status] of [['//', 400], ['/%zz', 400], ['/index.wasm?v=0123456789abcdef', 404],
                               [`/index.wasm?v=${build}`, 200], ['/', 200]]) {
    assert.equal(await statusOf(raw), status, raw);
  }
}
