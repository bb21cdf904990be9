#!/usr/bin/env python3
"""Serves the page's folder on localhost as a web host should:

    serve.py FOLDER [PORT]     (PORT 0, the default, takes a free one)

each file in the compressed form the browser accepts, written beside it by
the build (name.br, name.gz); a file named after its content (name.1a2b3c4d.css)
kept for a year, every other (the pages, the manifest, the service worker)
asked for again each time, and answered "not modified" while it is the
same. Prints the address once it listens.
"""
import email.utils
import http.server
import os
import re
import sys

NAMED_AFTER_CONTENT = re.compile(r"\.[0-9a-f]{8}\.[a-z0-9]+$")
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def Accepted(header):
    """The encodings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for item in (header or "").split(","):
        name, _, parameters = item.strip().partition(";")
        quality = re.match(r"\s*q\s*=\s*([0-9.]+)", parameters)
        if name and not (quality and float(quality.group(1)) == 0):
            accepted.add(name.strip().lower())
    return accepted


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # kept-alive connections, as any host has
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript", ".wasm": "application/wasm", ".woff2": "font/woff2",
        ".webmanifest": "application/manifest+json",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.partition("?")[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        sent, encoding = path, None
        variants = [(name, path + suffix) for name, suffix in ENCODINGS if os.path.isfile(path + suffix)]
        accepted = Accepted(self.headers.get("Accept-Encoding"))
        for name, variant in variants:
            if name in accepted:
                sent, encoding = variant, name
                break
        status = os.stat(sent)
        tag = f'"{status.st_size:x}-{status.st_mtime_ns:x}"'
        headers = {
            "Cache-Control": "public, max-age=31536000, immutable" if NAMED_AFTER_CONTENT.search(path) else "no-cache",
            "ETag": tag,
            "Last-Modified": email.utils.formatdate(status.st_mtime, usegmt=True),
        }
        if variants:
            headers["Vary"] = "Accept-Encoding"
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            for name, value in headers.items():
                self.send_header(name, value)
            self.end_headers()
            return None
        file = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(status.st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()
        return file


def Serve(folder, port):
    handler = lambda *arguments: Handler(*arguments, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"Serving {folder} at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        raise SystemExit(__doc__)
    try:
        Serve(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 0)
    except KeyboardInterrupt:
        pass
