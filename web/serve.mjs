// The development server of the browser build: serves one folder (build/web by default) on
// 127.0.0.1 only, read-only, nothing outside that folder.
//
//   node web/serve.mjs [folder] [--port N]     (port 0 picks a free one; the URL is printed)

import { createReadStream, promises as fs } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
  '.css': 'text/css; charset=utf-8',
};

// The file under `root` a request path names, or null when it would leave the folder.
export function resolveInside(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  const inside = path.relative(root, file);
  if (inside.startsWith('..') || path.isAbsolute(inside)) return null;
  return file;
}

export function startServer(root, port = 0) {
  root = path.resolve(root);
  const server = http.createServer(async (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let file = resolveInside(root, req.url);
    if (!file) {
      res.writeHead(403).end('forbidden\n');
      return;
    }
    try {
      // Links are followed only when they resolve inside the folder too.
      let real = await fs.realpath(file);
      let info = await fs.stat(real);
      if (info.isDirectory()) {
        real = path.join(real, 'index.html');
        info = await fs.stat(real);
      }
      const rootReal = await fs.realpath(root);
      const inside = path.relative(rootReal, real);
      if (inside.startsWith('..') || path.isAbsolute(inside)) throw new Error('outside');
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(real)] || 'application/octet-stream',
        'Content-Length': info.size,
        'Cache-Control': 'no-cache',
      });
      if (req.method === 'HEAD') res.end();
      else createReadStream(real).pipe(res);
    } catch {
      res.writeHead(404).end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      resolve({ server, url, close: () => new Promise((done) => server.close(done)) });
    });
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const args = process.argv.slice(2);
  let port = 8080;
  let folder = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'build', 'web');
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port') port = Number(args[++i]);
    else folder = args[i];
  }
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('serve: --port needs a number from 0 to 65535');
    process.exit(2);
  }
  try {
    await fs.access(path.join(folder, 'index.html'));
  } catch {
    console.error(`serve: ${folder} has no index.html (run make web first)`);
    process.exit(2);
  }
  const { url } = await startServer(folder, port);
  console.log(`crowdpull is served at ${url} (from ${path.resolve(folder)}; Ctrl-C stops)`);
}
