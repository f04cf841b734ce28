// Serves the browser build: the precompressed copies the build made (brotli, gzip) to browsers
// that take them, the right types, and cache headers that let a new build in at once while a
// phone keeps the large files it already has. scripts/serve-web.sh runs it over HTTPS; the
// browser tests import serve() and run it over plain HTTP on 127.0.0.1.
//
//   node serve-web.mjs FOLDER PORT [CERT KEY]
import fs from 'node:fs';
import http from 'node:http';
import https from 'node:https';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// The page's own files: build-web/ also holds the build's tree, which is nobody's business.
const kSiteFile = /^\/(index\.(html|js|wasm|data)|sw\.js|manifest\.webmanifest|icon[\w-]*\.(svg|png)|screenshot-[\w-]+\.png)$/;
// Asked for by the build's content hash (?v=...): the same URL never changes, so a year.
const kForever = 'public, max-age=31536000, immutable';
// Anything else may change with the next build: kept, but asked about every time.
const kAskFirst = 'no-cache';
// The build the sealed page names (web/seal-build.mjs writes it there).
const kBuildName = /var wpBuild = '([0-9a-f]+)';/;

/** The name of the build in `root` now, or null before it is sealed. Read at each asking, so a
 * new build is served the moment it is written. */
function currentBuild(root) {
  try {
    return kBuildName.exec(fs.readFileSync(path.join(root, 'index.html'), 'utf8'))?.[1] ?? null;
  } catch {
    return null;
  }
}

/** What to send for `file`: the precompressed copy the browser accepts best, if there is one. */
function variantOf(file, acceptEncoding) {
  const accepted = new Set();
  for (const part of acceptEncoding.split(',')) {
    const [name, ...params] = part.trim().split(';').map((p) => p.trim());
    const q = params.find((p) => p.startsWith('q='));
    if (name && (!q || Number(q.slice(2)) > 0)) accepted.add(name);
  }
  for (const [encoding, ending] of [['br', '.br'], ['gzip', '.gz']]) {
    if (accepted.has(encoding) && fs.existsSync(file + ending)) return {file: file + ending, encoding};
  }
  return {file, encoding: null};
}

/** The request handler for `folder`. */
export function handler(folder) {
  const root = path.resolve(folder);
  return (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, {Allow: 'GET, HEAD'}).end();
      return;
    }
    // A path such as `//` is no URL to parse, and `%zz` no name to decode: both are the
    // asker's fault, answered without taking the server down.
    let url;
    let name;
    try {
      url = new URL(request.url, 'http://host');
      name = decodeURIComponent(url.pathname);
    } catch {
      response.writeHead(400, {'Content-Type': 'text/plain'}).end('bad request\n');
      return;
    }
    const page = name === '/' ? '/index.html' : name;
    const file = path.join(root, page);
    // A file asked for by another build's name is not this build's: marked immutable, today's
    // bytes would stay for good under the old name and mix two builds in an old page.
    const version = url.searchParams.get('v');
    if (!kSiteFile.test(page) || !fs.existsSync(file) || !fs.statSync(file).isFile() ||
        (version !== null && version !== currentBuild(root))) {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
      return;
    }
    const sent = variantOf(file, String(request.headers['accept-encoding'] ?? ''));
    const stat = fs.statSync(sent.file);
    const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}${sent.encoding ? '-' + sent.encoding : ''}"`;
    const headers = {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Cache-Control': url.searchParams.has('v') ? kForever : kAskFirst,
      'ETag': tag,
      'Vary': 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = stat.size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    fs.createReadStream(sent.file).pipe(response);
  };
}

/** Serves `folder` on `port` of `host` (0: any free port); over HTTPS when `tls` holds a
 * certificate and its key. Resolves to the listening server. */
export function serve(folder, {port = 0, host = '127.0.0.1', tls = null} = {}) {
  const server = tls ? https.createServer(tls, handler(folder)) : http.createServer(handler(folder));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port, cert, key] = process.argv.slice(2);
  if (!folder || !port) {
    console.error('usage: node serve-web.mjs FOLDER PORT [CERT KEY]');
    process.exit(2);
  }
  const tls = cert ? {cert: fs.readFileSync(cert), key: fs.readFileSync(key)} : null;
  serve(folder, {port: Number(port), host: '0.0.0.0', tls}).catch((error) => {
    console.error(`serve-web: ${error.message}`);
    process.exit(1);
  });
}
