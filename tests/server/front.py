#!/usr/bin/env python3
"""front.py PORT PHP_PORT: the test web server's front on 127.0.0.1:PORT.

Passes each connection on to PHP's built-in server on 127.0.0.1:PHP_PORT and
its answer back, byte for byte, each way as it comes (a trickled answer
trickles, a cut one is cut, an end of the client's request is passed on).
An answer whose head carries the header CLOSE_MARK (the router's "drop" and
"lost" faults) does not leave: the client's connection closes without an
answer, and the PHP worker that gave it lives on (a worker that ended itself
would not be replaced). PHP closes each connection after its one answer, so
only the first head is read.

A PHP server that takes no connection is answered for with a 502 that names
the reason, and logged (stderr, the server's log), so that a run whose server
went does not fail as a mere "cannot connect".
"""
import socket
import sys
import threading

CLOSE_MARK = b"x-bri-close-connection"
HEAD_END = b"\r\n\r\n"
CHUNK = 65536
# How long the client may take to close its side after a failure answer;
# closing first with its request unread would reset the connection and lose
# the answer.
FAILURE_LINGER = 5


def log(text):
    print(f"front.py: {text}", file=sys.stderr, flush=True)


def marks_close(head):
    lines = head[:head.index(HEAD_END)].split(b"\r\n")[1:]
    return any(line.split(b":", 1)[0].strip().lower() == CLOSE_MARK for line in lines)


def answer_failure(client, reason):
    body = f"Test web server: {reason}; its log tells more.\r\n".encode()
    client.sendall(b"HTTP/1.0 502 Bad Gateway\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                   b"Content-Length: %d\r\n\r\n%s" % (len(body), body))
    client.shutdown(socket.SHUT_WR)
    client.settimeout(FAILURE_LINGER)
    while client.recv(CHUNK):
        pass


def pass_request(client, php):
    try:
        while data := client.recv(CHUNK):
            php.sendall(data)
        php.shutdown(socket.SHUT_WR)
    except OSError:
        pass  # one side went; the answer's side closes both


def pass_answer(php, client):
    head = b""
    while HEAD_END not in head:
        data = php.recv(CHUNK)
        if not data:
            client.sendall(head)
            return
        head += data
    if marks_close(head):
        return
    client.sendall(head)
    while data := php.recv(CHUNK):
        client.sendall(data)


def serve(client, php_port):
    with client:
        try:
            php = socket.create_connection(("127.0.0.1", php_port))
        except OSError as error:
            reason = f"PHP's server on 127.0.0.1:{php_port} takes no connection ({error.strerror})"
            log(reason)
            try:
                answer_failure(client, reason)
            except OSError:
                pass  # the client went
            return
        with php:
            for side in (client, php):
                side.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            request = threading.Thread(target=pass_request, args=(client, php), daemon=True)
            request.start()
            try:
                pass_answer(php, client)
            except OSError:
                pass  # the client went, or PHP reset its connection
            for side in (client, php):
                try:
                    side.shutdown(socket.SHUT_RDWR)  # also wakes the request's thread
                except OSError:
                    pass
            request.join()


def main():
    port, php_port = int(sys.argv[1]), int(sys.argv[2])
    listener = socket.create_server(("127.0.0.1", port), backlog=128)
    while True:
        client, _ = listener.accept()
        threading.Thread(target=serve, args=(client, php_port), daemon=True).start()


if __name__ == "__main__":
    main()
