// Seals a browser build in its folder: names it by a content hash of its files, so that the
// page asks for every file by that hash (index.html), the service worker keeps exactly these
// files (sw.js, from web/sw.js), and a server may keep the hashed ones for good; then writes the
// gzip and brotli copies that the server sends. Run again, it gives the same hash for the same
// files.
//
//   node web/seal-build.mjs BUILD_FOLDER
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

const folder = path.resolve(process.argv[2] ?? '');
const here = path.dirname(fileURLToPath(import.meta.url));
const kPlaceholder = 'WANDERPET_BUILD';
// Asked for by the hash: what the page loads itself.
const kHashed = ['index.js', 'index.wasm', 'index.data'];
const kPlain = ['manifest.webmanifest', 'icon.svg', 'icon-180.png', 'icon-192.png', 'icon-512.png',
                'icon-maskable-512.png'];

const read = (name) => fs.readFileSync(path.join(folder, name));
for (const name of ['index.html', ...kHashed, ...kPlain]) {
  if (!fs.existsSync(path.join(folder, name))) {
    console.error(`seal-build: ${path.join(folder, name)} is missing`);
    process.exit(1);
  }
}

// The page as the linker wrote it, whether or not an earlier run sealed it.
const page = read('index.html').toString()
    .replace(/var wpBuild = '[^']*';/, `var wpBuild = '${kPlaceholder}';`)
    .replace(/src="index\.js(\?v=[^"]*)?"/, 'src="index.js"')
    .replace(/href="(index\.(wasm|data))\?v=[^"]*"/g, `href="$1?v=${kPlaceholder}"`);
const hash = crypto.createHash('sha256');
hash.update(page);
for (const name of [...kHashed, ...kPlain]) hash.update(name).update(read(name));
hash.update(fs.readFileSync(path.join(here, 'sw.js')));
const build = hash.digest('hex').slice(0, 16);

const sealed = page.replace(`var wpBuild = '${kPlaceholder}';`, `var wpBuild = '${build}';`)
    .replace('src="index.js"', `src="index.js?v=${build}"`)
    .replaceAll(`?v=${kPlaceholder}"`, `?v=${build}"`);
if (!sealed.includes(build) || !sealed.includes(`index.js?v=${build}`)) {
  console.error('seal-build: index.html has no build name or index.js script to seal');
  process.exit(1);
}
fs.writeFileSync(path.join(folder, 'index.html'), sealed);
// The page first, by the build's name too: the worker keeps the page that names these files.
const files = [`index.html?v=${build}`, ...kHashed.map((n) => `${n}?v=${build}`), ...kPlain];
const worker = fs.readFileSync(path.join(here, 'sw.js'), 'utf8')
    .replace(`'${kPlaceholder}'`, `'${build}'`)
    .replace(`['WANDERPET_FILES']`, JSON.stringify(files));
fs.writeFileSync(path.join(folder, 'sw.js'), worker);

// The server sends these to browsers that take them; PNGs are compressed already.
for (const name of ['index.html', 'sw.js', ...kHashed, 'manifest.webmanifest', 'icon.svg']) {
  const source = fs.statSync(path.join(folder, name));
  const made = (ending) => fs.existsSync(path.join(folder, name + ending)) &&
      fs.statSync(path.join(folder, name + ending)).mtimeMs >= source.mtimeMs;
  if (made('.gz') && made('.br')) continue;  // brotli at its best takes its time
  const data = read(name);
  fs.writeFileSync(path.join(folder, `${name}.gz`), zlib.gzipSync(data, {level: 9}));
  fs.writeFileSync(path.join(folder, `${name}.br`), zlib.brotliCompressSync(data, {
    params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length},
  }));
}
console.log(`seal-build: build ${build}`);
