#!/usr/bin/env python3
"""Serves the browser build's site folder on 127.0.0.1, and nothing outside it.

  serve.py SITE [--port N]      (port 0: any free port; the address is printed either way)

A file with a gzip copy beside it (made by make_site.py) goes out as that copy, with its content
encoding, to a browser that takes gzip. Every answer carries the file's hash as its ETag and asks
to be checked again before reuse (no-cache): the offline worker, not the browser's HTTP cache,
keeps the build, and a check of an unchanged file costs a 304."""
import argparse
import hashlib
import http.server
import pathlib
import posixpath
import sys
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
}


class SiteHandler(http.server.BaseHTTPRequestHandler):
    site = pathlib.Path('.')
    etags = {}

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass

    def resolve(self):
        """The site file the address names, or None: no parent steps, no hidden files, no links
        out of the folder."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        parts = [part for part in posixpath.normpath('/' + path).split('/') if part]
        if not parts:
            parts = ['index.html']
        if any(part.startswith('.') for part in parts):
            return None
        file = self.site.joinpath(*parts).resolve()
        if not file.is_relative_to(self.site) or not file.is_file():
            return None
        return file

    def etag(self, file):
        stat = file.stat()
        key = (file, stat.st_mtime_ns, stat.st_size)
        if key not in self.etags:
            self.etags[key] = '"' + hashlib.sha256(file.read_bytes()).hexdigest()[:32] + '"'
        return self.etags[key]

    def answer(self, with_body):
        file = self.resolve()
        if file is None or file.suffix == '.gz':
            self.send_error(404)
            return
        headers = {
            'Content-Type': TYPES.get(file.suffix, 'application/octet-stream'),
            'Cache-Control': 'no-cache',
            'ETag': self.etag(file),
            'Vary': 'Accept-Encoding',
        }
        if file.name == 'sw.js':
            headers['Service-Worker-Allowed'] = '/'
        packed = file.with_name(file.name + '.gz')
        if 'gzip' in self.headers.get('Accept-Encoding', '') and packed.is_file():
            headers['Content-Encoding'] = 'gzip'
            body_file = packed
        else:
            body_file = file
        if self.headers.get('If-None-Match') == headers['ETag']:
            self.send_response(304)
            for name in ('Cache-Control', 'ETag', 'Vary'):
                self.send_header(name, headers[name])
            self.end_headers()
            return
        body = body_file.read_bytes()
        self.send_response(200)
        for name, value in headers.items():
            self.send_header(name, value)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def do_GET(self):  # noqa: N802 (the base class's name)
        self.answer(True)

    def do_HEAD(self):  # noqa: N802
        self.answer(False)


class SiteServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A page that reloads or closes mid-download hangs up on us: not the server's problem.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description='Serves the browser build on 127.0.0.1.')
    parser.add_argument('site', type=pathlib.Path)
    parser.add_argument('--port', type=int, default=8080)
    options = parser.parse_args()
    SiteHandler.site = options.site.resolve()
    if not (SiteHandler.site / 'index.html').is_file():
        sys.exit(f'serve.py: no site in {options.site} (build it with scripts/web --build)')
    server = SiteServer(('127.0.0.1', options.port), SiteHandler)
    print(f'Loftwing is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)',
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
