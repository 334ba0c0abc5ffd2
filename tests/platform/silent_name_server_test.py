"""Runs the real web client's name lookups against a name server of the test's own that keeps silent
until it is told to answer, in a network and a view of /etc of their own. The client must not wait for
the answer, must start only one lookup for the name however often it is asked, and must take the late
answer. Told to be late, the server answers every query 50 ms after it came, with another address: an
old answer must stand while its fresh lookup runs. A name that begins with "slow-" it always answers
300 ms after the query, as a slow name server would: the menu's first probe must wait for it."""

import os
import socket
import subprocess
import sys
import tempfile
import threading

ADDRESS = "192.0.2.7"
LATE_ADDRESS = "192.0.2.8"
LATE_SECONDS = 0.05
SLOW_SECONDS = 0.3
SKIPPED = 77


def first_label(query):
    return query[13:13 + query[12]]


def answer(query, address):
    end = 12
    while query[end]:
        end += query[end] + 1
    end += 5  # the last zero, the type and the class
    header = query[:2] + bytes([0x81, 0x80, 0, 1, 0, 1, 0, 0, 0, 0])
    record = bytes([0xC0, 12, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4]) + socket.inet_aton(address)
    return header + query[12:end] + record


class NameServer:
    """Holds every query back until the control socket says "answer"; then it answers the held ones
    and those that follow. After "late" it answers each query 50 ms after it came, with LATE_ADDRESS.
    Any order is answered with the number of queries seen. Names that begin with "slow-" are answered
    300 ms after they came whatever it was told, and not counted."""

    def __init__(self):
        self.names = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.names.bind(("127.0.0.1", 53))
        self.control = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.control.bind(("127.0.0.1", 0))
        self.lock = threading.Lock()
        self.held = []
        self.seen = 0
        self.answering = False
        self.late = False
        for serve in (self.serve_names, self.serve_control):
            threading.Thread(target=serve, daemon=True).start()

    def serve_names(self):
        while True:
            query = self.names.recvfrom(512)
            if first_label(query[0]).startswith(b"slow-"):
                reply = answer(query[0], ADDRESS)
                threading.Timer(SLOW_SECONDS, self.names.sendto, (reply, query[1])).start()
                continue
            with self.lock:
                self.seen += 1
                self.held.append(query)
                self.release()

    def serve_control(self):
        while True:
            order, sender = self.control.recvfrom(64)
            with self.lock:
                self.late = self.late or order == b"late"
                self.answering = self.answering or self.late or order == b"answer"
                self.release()
                self.control.sendto(str(self.seen).encode(), sender)

    def release(self):
        while self.answering and self.held:
            query, sender = self.held.pop()
            if self.late:
                reply = answer(query, LATE_ADDRESS)
                threading.Timer(LATE_SECONDS, self.names.sendto, (reply, sender)).start()
            else:
                self.names.sendto(answer(query, ADDRESS), sender)


def inside(tests):
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    with tempfile.NamedTemporaryFile("w", suffix=".conf") as conf:
        conf.write("nameserver 127.0.0.1\noptions timeout:30 attempts:1\n")
        conf.flush()
        subprocess.run(["mount", "--bind", conf.name, "/etc/resolv.conf"], check=True)
        server = NameServer()
        environment = os.environ | {"POCKMIRE_NAME_SERVER_CONTROL": str(server.control.getsockname()[1])}
        run = subprocess.run([tests, "--gtest_filter=SilentNameServer*"], env=environment,
                             capture_output=True, text=True)
        print(run.stdout, run.stderr, sep="\n")
        return run.returncode if "[       OK ] SilentNameServer" in run.stdout else 1


if __name__ == "__main__":
    if os.environ.get("POCKMIRE_OWN_RESOLVER"):
        sys.exit(inside(sys.argv[1]))
    own = ["unshare", "--net", "--mount", "--map-root-user"]
    try:
        subprocess.run([*own, "true"], check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError):
        print("no network of its own here", file=sys.stderr)
        sys.exit(SKIPPED)
    environment = os.environ | {"POCKMIRE_OWN_RESOLVER": "1"}
    sys.exit(subprocess.run([*own, sys.executable, "-B", *sys.argv], env=environment).returncode)
