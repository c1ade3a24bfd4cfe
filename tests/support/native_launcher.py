#!/usr/bin/env python3
"""Starts the stand-in service on the host for tests that run under wine, which cannot start a Linux
program themselves.

native_launcher.py SERVICE_BINARY WINEPREFIX: listens on a free loopback port, which it prints on its
first line. A test connects and sends one line, the service's arguments as a JSON array; paths with a
drive letter ("C:/users/...") are turned into the host's paths of that wine prefix. The launcher
starts the service, answers with the address the service printed ("http://127.0.0.1:PORT") or with
"error: CAUSE", and keeps it running until the test sends "stop" (answered with "exit STATUS" after
SIGTERM) or goes away (the service is then killed)."""

import json
import os
import re
import signal
import socket
import socketserver
import subprocess
import sys

SERVICE = sys.argv[1]
PREFIX = sys.argv[2]
DRIVE_PATH = re.compile(r"^([A-Za-z]):[\\/](.*)$")


def host_path(argument):
    match = DRIVE_PATH.match(argument)
    if not match:
        return argument
    drive = os.path.realpath(os.path.join(PREFIX, "dosdevices", match.group(1).lower() + ":"))
    return os.path.join(drive, match.group(2).replace("\\", "/"))


class Launch(socketserver.StreamRequestHandler):
    def handle(self):
        try:
            arguments = [host_path(a) for a in json.loads(self.rfile.readline())]
            service = subprocess.Popen([SERVICE] + arguments, stdout=subprocess.PIPE)
        except (ValueError, OSError) as error:
            self.wfile.write(f"error: {error}\n".encode())
            return
        try:
            address = service.stdout.readline().decode().strip()
            if not address:
                self.wfile.write(b"error: the service printed no address\n")
                return
            self.wfile.write(address.encode() + b"\n")
            if self.rfile.readline().strip() == b"stop":
                service.send_signal(signal.SIGTERM)
                try:
                    status = service.wait(timeout=3)
                except subprocess.TimeoutExpired:
                    status = "timeout"
                self.wfile.write(f"exit {status}\n".encode())
        finally:
            if service.poll() is None:
                service.kill()
            service.wait()


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True


with Server(("127.0.0.1", 0), Launch) as server:
    print(server.server_address[1], flush=True)
    server.serve_forever()
