#!/usr/bin/env python3
"""A stand-in for the video service on Python's http.server, for tests and benchmarks.

Every /v/ID mints a new token and only the newest one is accepted, so a request sent twice makes
the download fail. The video is sent with sendfile, in the large bursts that the kernel chooses.

    python_service.py --videos DIR [--port N] [--log FILE]

Prints its base address as the first line on stdout. Logs "METHOD TARGET STATUS" per request.
"""
import argparse
import http.server
import itertools
import os
import sys
import threading
import urllib.parse


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--videos", required=True)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--log")
    options = parser.parse_args()
    counter = itertools.count(1)
    newest = {}
    lock = threading.Lock()
    log = open(options.log, "a", buffering=1) if options.log else None

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_request(self, code="-", size="-"):
            if log:
                with lock:
                    log.write(f"{self.command} {self.path} {code}\n")

        def log_message(self, *args):
            pass

        def answer(self, status, headers=(), body=b""):
            self.send_response(status)
            for name, value in headers:
                self.send_header(name, value)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            address = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(address.query)
            if address.path.startswith("/v/"):
                video = address.path[3:]
                with lock:
                    token = f"py{next(counter)}"
                    newest[video] = token
                target = f"/player?video_id={urllib.parse.quote(video)}&t={token}&fmt=flv"
                self.answer(303, [("Location", target)])
            elif address.path == "/player":
                self.answer(200, [("Content-Type", "text/html")], b"<html>player</html>")
            elif address.path == "/get_video":
                video = query.get("video_id", [""])[0]
                with lock:
                    valid = newest.get(video) == query.get("t", [None])[0]
                path = os.path.join(options.videos, os.path.basename(video) + ".flv")
                if not valid:
                    self.answer(403, [("Content-Type", "text/plain")], b"stale token\n")
                elif not os.path.isfile(path):
                    self.answer(404, [("Content-Type", "text/plain")], b"no such video\n")
                else:
                    with open(path, "rb") as video_file:
                        size = os.fstat(video_file.fileno()).st_size
                        self.send_response(200)
                        self.send_header("Content-Type", "video/x-flv")
                        self.send_header("Content-Length", str(size))
                        self.end_headers()
                        self.wfile.flush()
                        self.connection.sendfile(video_file)
            else:
                self.answer(404, [("Content-Type", "text/plain")], b"not found\n")

    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), Handler)
    print(f"http://127.0.0.1:{server.server_address[1]}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
