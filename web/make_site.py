#!/usr/bin/env python3
"""Finishes the browser build's site folder: copies the page's files in beside the game's, writes
the offline worker (sw.js) naming every file of the build with its SHA-256, and a gzip copy of each
file that compresses, for the server to send as it is.

  make_site.py --from web --site build/web/site index.html loader.js ... icons/icon-192.png
  make_site.py --site SITE          # the site as it stands: worker and copies made again

The worker's cache is named after the hashes, so any changed file makes a new build that the
browser fetches beside the old one. It is made from web/service_worker.js, or, with no files
given, from the site's own sw.js."""
import argparse
import gzip
import hashlib
import json
import pathlib
import shutil
import sys

GAME_FILES = ['loftwing.js', 'loftwing.wasm', 'loftwing.data']
WORKER = 'sw.js'
WORKER_SOURCE = 'service_worker.js'
BUILD_LINE = 'const BUILD = '
# Already compressed.
STORED = {'.png'}


def sha256(path):
    digest = hashlib.sha256()
    with path.open('rb') as file:
        for block in iter(lambda: file.read(1 << 20), b''):
            digest.update(block)
    return digest.hexdigest()


def write_gzip(path):
    target = path.with_name(path.name + '.gz')
    # No name or time in the header: the same file gives the same bytes at every build.
    with path.open('rb') as source, target.open('wb') as raw:
        with gzip.GzipFile(filename='', mode='wb', fileobj=raw, compresslevel=9, mtime=0) as out:
            shutil.copyfileobj(source, out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--from', dest='source', type=pathlib.Path)
    parser.add_argument('--site', type=pathlib.Path, required=True)
    parser.add_argument('files', nargs='*')
    options = parser.parse_args()
    site = options.site

    page = [name for name in options.files if name != WORKER_SOURCE]
    for name in page:
        target = site / name
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(options.source / name, target)
    if options.files:
        worker = (options.source / WORKER_SOURCE).read_text()
        served = page + GAME_FILES
    else:
        worker = (site / WORKER).read_text()
        build = json.loads(next(line for line in worker.splitlines()
                                if line.startswith(BUILD_LINE))[len(BUILD_LINE):].rstrip(';'))
        served = list(build['files'])

    missing = [name for name in served if not (site / name).is_file()]
    if missing:
        sys.exit(f'make_site.py: missing from {site}: {", ".join(missing)}')
    files = {name: sha256(site / name) for name in sorted(served)}
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]
    build = json.dumps({'version': version, 'files': files}, separators=(',', ':'))
    lines = [BUILD_LINE + build + ';' if line.startswith(BUILD_LINE) else line
             for line in worker.splitlines()]
    if not any(line.startswith(BUILD_LINE) for line in worker.splitlines()):
        sys.exit(f'make_site.py: the worker has no line starting "{BUILD_LINE}"')
    (site / WORKER).write_text('\n'.join(lines) + '\n')

    for name in list(files) + [WORKER]:
        path = site / name
        if path.suffix not in STORED:
            write_gzip(path)
    print(f'site {site}: build {version}, {len(files)} files')


if __name__ == '__main__':
    main()
