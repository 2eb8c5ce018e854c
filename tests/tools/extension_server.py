#!/usr/bin/env python3
"""A stand-in extension server for the tests, over HTTPS on 127.0.0.1.

    extension_server.py ROOT CERT KEY

Prints the port it listens on, then serves until it is killed. The catalogue
request (/extensions/process.php?action=extensions.xml) answers with
ROOT/extensions.xml, any other path with the file of that path under ROOT.
A file ROOT/<name>.mode changes the answer for <name>: "302" redirects to
another host, "404" answers not found, "500" a server error, "cut" declares
the whole length and sends half of the body, "silent" accepts the request
and closes without an answer.
"""
import http.server
import os
import ssl
import sys
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        root = self.server.root
        parsed = urllib.parse.urlsplit(self.path)
        if parsed.path == "/extensions/process.php" and parsed.query == "action=extensions.xml":
            name = "extensions.xml"
        else:
            name = parsed.path.lstrip("/")
        path = os.path.normpath(os.path.join(root, name))
        if not path.startswith(root + os.sep):
            return self.answer(404, b"")
        mode = ""
        if os.path.exists(path + ".mode"):
            with open(path + ".mode") as f:
                mode = f.read().strip()
        if mode == "silent":
            self.close_connection = True
            return
        if mode == "302":
            self.send_response(302)
            self.send_header("Location", "https://elsewhere.invalid/" + name)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if mode in ("404", "500") or not os.path.isfile(path):
            return self.answer(int(mode or 404), b"<html><body>not here</body></html>")
        with open(path, "rb") as f:
            body = f.read()
        if mode == "cut":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        self.answer(200, body)

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    root, cert, key = sys.argv[1:4]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.root = os.path.realpath(root)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
