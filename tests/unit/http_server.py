#!/usr/bin/env python3
"""Loopback stand-in for the score server, for the HTTP client tests.

Listens on two free ports of 127.0.0.1 and prints them on one line. On the
first, the request path picks the reply; the second closes and then resets
every connection without reading, to check that a reset cannot kill the game.
"""
import socket
import socketserver
import struct
import sys
import threading
import time

START = b"[-\r\nData-]"
END = b"[-\r\nEnd-]"
HEAD = b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n"


def pieces(request, path):
    """The reply as a list of chunks, each sent apart after a pause."""
    if path.startswith(b"/echo"):
        return [HEAD + START + request + END]
    if path == b"/normal":
        return [HEAD + b"abc" + START + b"xyz" + END + b"tail"]
    if path == b"/split":
        return [HEAD + b"abc[-\r\nDa", b"ta-]x", b"yz[-\r\nE", b"nd-]tail"]
    if path == b"/endfirst":
        return [HEAD + END + b"abc" + START + b"xyz" + END]
    if path == b"/control":
        return [HEAD + START + bytes(range(256)) + END]
    if path == b"/open":
        return [HEAD + START + b"no end"]
    if path == b"/notags":
        return [HEAD + b"nothing to see"]
    if path == b"/big":
        return [HEAD + START + b"x" * 100000 + END]
    return [b"HTTP/1.1 404 Not Found\r\n\r\n"]


class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        conn = self.request
        conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        request = b""
        while b"\r\n\r\n" not in request:
            got = conn.recv(65536)
            if not got:
                return
            request += got
        path = request.split(b" ")[1]
        try:
            if path == b"/silent":
                time.sleep(30)
            elif path == b"/keepopen":
                conn.sendall(HEAD + START + b"xyz" + END)
                time.sleep(30)
            elif path == b"/trickle":
                conn.sendall(HEAD + START)
                for _ in range(120):
                    time.sleep(0.25)
                    conn.sendall(b".")
            else:
                for i, piece in enumerate(pieces(request, path)):
                    if i:
                        time.sleep(0.3)
                    conn.sendall(piece)
        except OSError:
            pass


def reset_everyone(listener):
    while True:
        conn, _ = listener.accept()
        # Our end closes first, then resets: the client's next send fails with EPIPE.
        conn.shutdown(socket.SHUT_WR)
        time.sleep(0.3)
        conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        conn.close()


def main():
    socketserver.ThreadingTCPServer.daemon_threads = True
    socketserver.ThreadingTCPServer.allow_reuse_address = True
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), Handler)
    resetter = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    resetter.bind(("127.0.0.1", 0))
    resetter.listen(8)
    threading.Thread(target=reset_everyone, args=(resetter,), daemon=True).start()
    print(server.server_address[1], resetter.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
