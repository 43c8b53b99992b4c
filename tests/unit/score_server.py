#!/usr/bin/env python3
"""Loopback stand-in for the score server, for the score exchange tests.

Usage: score_server.py DIR. Listens on a free port of 127.0.0.1 and prints it.
Every request is appended to DIR/requests. The reply body is DIR/reply as it
stands when the request comes; the body "echo" sends the request itself back.
"""
import os
import socketserver
import sys

START = b"[-\r\nData-]"
END = b"[-\r\nEnd-]"
HEAD = b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n"


def serve(folder):
    class Handler(socketserver.BaseRequestHandler):
        def handle(self):
            request = b""
            while b"\r\n\r\n" not in request:
                got = self.request.recv(65536)
                if not got:
                    return
                request += got
            with open(os.path.join(folder, "requests"), "ab") as log:
                log.write(request)
            try:
                with open(os.path.join(folder, "reply"), "rb") as f:
                    body = f.read()
            except OSError:
                body = b""
            if body == b"echo":
                body = request
            self.request.sendall(HEAD + START + body + END)

    socketserver.TCPServer.allow_reuse_address = True
    server = socketserver.TCPServer(("127.0.0.1", 0), Handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(serve(sys.argv[1]))
