#!/usr/bin/env python3
"""Serves the web build for a player: only the files site_files.js lists, each file's gzip to a browser
that takes gzip, and a check of whether the browser's copy is still the build's (ETag).
Usage: serve.py BUILD_FOLDER [PORT]"""
import hashlib
import http.server
import json
import os
import sys

folder = os.path.abspath(sys.argv[1])
port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
content_types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.png': 'image/png', '.txt': 'text/plain; charset=utf-8', '.webmanifest': 'application/manifest+json'}


def served_files():
    with open(os.path.join(folder, 'site_files.js'), encoding='utf-8') as listing:
        text = listing.read()
    return {'site_files.js', *json.loads(text[text.index('{'):text.rindex('}') + 1])['files']}


class Site(http.server.BaseHTTPRequestHandler):
    def do_HEAD(self):
        self.answer(with_body=False)

    def do_GET(self):
        self.answer(with_body=True)

    def answer(self, with_body):
        name = self.path.split('?', 1)[0].lstrip('/') or 'index.html'
        if name not in served_files():
            self.send_error(404)
            return
        zipped = 'gzip' in self.headers.get('Accept-Encoding', '') and os.path.exists(os.path.join(folder, name + '.gz'))
        path = os.path.join(folder, name + '.gz' if zipped else name)
        with open(path, 'rb') as source:
            body = source.read()
        tag = '"%s"' % hashlib.sha1(body).hexdigest()
        if self.headers.get('If-None-Match') == tag:
            self.send_response(304)
            self.send_header('ETag', tag)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header('Content-Type', content_types.get(os.path.splitext(name)[1], 'application/octet-stream'))
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Cache-Control', 'no-cache')
        self.send_header('ETag', tag)
        self.send_header('Vary', 'Accept-Encoding')
        if zipped:
            self.send_header('Content-Encoding', 'gzip')
        self.end_headers()
        if with_body:
            self.wfile.write(body)


http.server.ThreadingHTTPServer(('127.0.0.1', port), Site).serve_forever()
