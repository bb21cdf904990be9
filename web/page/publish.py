#!/usr/bin/python3
"""The page's folder as a server sends it, from the files the build made.

    publish.py FILES FOLDER

Every file but the pages, the manifest and the service worker is named
after its content (kubrin.css becomes kubrin.1a2b3c4d.css), so a server may
keep it for a year: a new build's file has a new name, and the files that
name it change with it. The service worker gets the folder's list and the
build's version. Text files get their gzip and brotli forms beside them.
FOLDER is left holding this build's files only; a file whose bytes did not
change is not written again, so its time and its server's ETag stay.
"""
import gzip
import hashlib
import json
import os
import re
import sys

import brotli

SERVICE_WORKER = "kubrin_service_worker.js"
# Reached by the names a player or the browser knows, so they keep them.
KEPT_NAMES = re.compile(r"(\.html|\.webmanifest|^kubrin_service_worker\.js)$")
TEXT = (".html", ".css", ".js", ".json", ".webmanifest", ".svg", ".txt")
COMPRESSED = TEXT + (".wasm",)


def Files(folder):
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            found.append(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return sorted(found)


def Relative(name, referrer):
    return os.path.relpath(name, os.path.dirname(referrer) or ".").replace(os.sep, "/")


def Mention(name, referrer):
    """How referrer names the file name: its path from referrer's folder,
    not as part of a longer name."""
    return re.compile(r"(?<![\w.@/-])" + re.escape(Relative(name, referrer)) + r"(?![\w.@-])")


def Publish(source, folder):
    contents = {name: open(os.path.join(source, name), "rb").read() for name in Files(source)}
    renamed = {}

    def Named(name, visiting=()):
        """The published name of name, once the files it names have theirs."""
        if name in renamed:
            return renamed[name]
        if name in visiting:
            raise SystemExit(f"publish: {name} names itself through {' -> '.join(visiting)}")
        if name.endswith(TEXT):
            text = contents[name].decode("utf-8")
            for other in contents:
                if other == name or KEPT_NAMES.search(other) or not Mention(other, name).search(text):
                    continue
                new = Relative(Named(other, visiting + (name,)), name)
                text = Mention(other, name).sub(lambda _: new, text)
            contents[name] = text.encode("utf-8")
        if KEPT_NAMES.search(name):
            renamed[name] = name
        else:
            stem, extension = os.path.splitext(name)
            renamed[name] = f"{stem}.{hashlib.sha256(contents[name]).hexdigest()[:8]}{extension}"
        return renamed[name]

    published = {Named(name): contents[name] for name in list(contents) if name != SERVICE_WORKER}
    version = hashlib.sha256(b"".join(name.encode() + b"\0" + published[name] for name in sorted(published)))
    worker = contents[SERVICE_WORKER].decode()
    worker = worker.replace("@VERSION@", version.hexdigest()[:12]).replace("@FILES@", json.dumps(sorted(published)))
    published[SERVICE_WORKER] = worker.encode()

    for name in list(published):
        if name.endswith(COMPRESSED):
            # No time in the gzip header: the same build gives the same bytes.
            published[name + ".gz"] = gzip.compress(published[name], compresslevel=9, mtime=0)
            published[name + ".br"] = brotli.compress(published[name])
    for name, content in published.items():
        path = os.path.join(folder, name)
        if os.path.isfile(path) and open(path, "rb").read() == content:
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".part", "wb") as file:
            file.write(content)
        os.replace(path + ".part", path)
    for name in Files(folder):
        if name not in published:
            os.remove(os.path.join(folder, name))
    for root, folders, _ in os.walk(folder, topdown=False):
        for empty in folders:
            if not os.listdir(os.path.join(root, empty)):
                os.rmdir(os.path.join(root, empty))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    Publish(sys.argv[1], sys.argv[2])
