// The development server of the browser build: serves one folder (build/web by default) on
// 127.0.0.1 only, read-only, nothing outside that folder.
//
// As a good static host does: a file's brotli (.br) or gzip (.gz) form, when the build wrote one
// and the browser accepts it, with its Content-Encoding; content-hashed names
// (crowdpull.<hash>.js) cached for a year, every other file revalidated each time through its
// ETag (304 when unchanged).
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
  '.webmanifest': 'application/manifest+json',
};

// The encodings a request's Accept-Encoding allows, best first (those with q=0 are refused).
export function acceptedEncodings(header) {
  const allowed = new Map();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    allowed.set(name, q ? Number(q.slice(2)) : 1);
  }
  const ok = (name) => (allowed.has(name) ? allowed.get(name) > 0 : (allowed.get('*') ?? 0) > 0);
  return [['br', '.br'], ['gzip', '.gz']].filter(([name]) => ok(name));
}

const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;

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

// `stats.bodyBytes` counts the bytes of the bodies sent (what a network carries, less headers).
export function startServer(root, port = 0) {
  root = path.resolve(root);
  const stats = { bodyBytes: 0, requests: 0 };
  const server = http.createServer(async (req, res) => {
    ++stats.requests;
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
      const within = (file) => {
        const inside = path.relative(rootReal, file);
        return !inside.startsWith('..') && !path.isAbsolute(inside);
      };
      if (!within(real)) throw new Error('outside');
      // The stored compressed form, when there is one (beside the file, and inside the folder too).
      let sent = real, encoding = null;
      for (const [name, suffix] of acceptedEncodings(req.headers['accept-encoding'])) {
        try {
          const packedReal = await fs.realpath(real + suffix);
          const packed = await fs.stat(packedReal);
          if (packed.isFile() && within(packedReal)) {
            sent = packedReal;
            info = packed;
            encoding = name;
            break;
          }
        } catch {}
      }
      const etag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}` +
                   `${encoding ? '-' + encoding : ''}"`;
      const headers = {
        'Content-Type': TYPES[path.extname(real)] || 'application/octet-stream',
        'Cache-Control': HASHED.test(real) ? 'public, max-age=31536000, immutable' : 'no-cache',
        ETag: etag,
        Vary: 'Accept-Encoding',
      };
      if (encoding) headers['Content-Encoding'] = encoding;
      const match = String(req.headers['if-none-match'] || '').split(',').map((t) => t.trim());
      if (match.includes(etag) || match.includes('*')) {
        res.writeHead(304, headers).end();
        return;
      }
      headers['Content-Length'] = info.size;
      res.writeHead(200, headers);
      if (req.method === 'HEAD') res.end();
      else {
        stats.bodyBytes += info.size;
        createReadStream(sent).pipe(res);
      }
    } catch {
      res.writeHead(404).end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      resolve({
        server, url, stats,
        close: () => new Promise((done) => {
          server.close(done);
          server.closeAllConnections();
        }),
      });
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
