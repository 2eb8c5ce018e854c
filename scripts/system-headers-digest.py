#!/usr/bin/env python3
"""Writes a header whose only content is a digest of the system headers a
precompiled header may read: the path, size and modification time of every
file below the given folders. The header is rewritten only when the digest
changes, so its time moves on exactly when a package upgrade replaced one of
those files, whatever file time the package gave it, and the build tool then
builds the precompiled header again (it sees the stamp as newer)."""
import hashlib
import os
import sys


def outermost(folders):
    """The folders that lie inside no other one of the list, each once."""
    real = sorted({os.path.realpath(f) for f in folders})
    return [f for f in real
            if not any(f != o and f.startswith(o.rstrip("/") + "/") for o in real)]


def digest(folders):
    h = hashlib.sha256()
    for top in outermost(folders):
        for root, dirs, files in os.walk(top):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(root, name)
                try:
                    st = os.stat(path)
                except OSError:
                    continue
                h.update(f"{path}\0{st.st_size}\0{st.st_mtime_ns}\n".encode())
    return h.hexdigest()


def main():
    if len(sys.argv) < 2:
        print("usage: system-headers-digest.py STAMP [FOLDER ...]", file=sys.stderr)
        return 2
    stamp = sys.argv[1]
    text = "// System headers: %s\n" % digest(sys.argv[2:])
    try:
        with open(stamp, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    os.makedirs(os.path.dirname(stamp) or ".", exist_ok=True)
    tmp = stamp + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, stamp)
    return 0


if __name__ == "__main__":
    sys.exit(main())
