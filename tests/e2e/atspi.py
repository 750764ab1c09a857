"""The game as a screen reader finds it: the desktop's accessibility bus, the application's tree
and the events it sends, read with the distribution's AT-SPI client (atspi_client.py, run by
the distribution's Python, which has the GObject bindings whatever Python runs the test)."""
import json
import os
import queue
import subprocess
import threading

from session import Failure, wait_for

CLIENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_client.py")
PYTHON = "/usr/bin/python3"
APP = "Pivra"


def enable(session):
    """What a desktop with a screen reader has before the game starts: the accessibility bus
    running and the screen reader said to be on."""
    run = subprocess.run([PYTHON, CLIENT, "enable"], env=session.app_env, capture_output=True,
                         text=True, timeout=60)
    if run.returncode != 0:
        raise Failure("the accessibility bus did not start: %s" % run.stderr.strip())


def tree(session):
    """The application's tree: nested dicts of role, name, description, states, children."""
    run = subprocess.run([PYTHON, CLIENT, "tree", APP], env=session.app_env, capture_output=True,
                         text=True, timeout=60)
    if run.returncode != 0:
        raise Failure("reading the accessibility tree failed: %s" % run.stderr.strip())
    return json.loads(run.stdout)


def nodes(node):
    """Every node of a tree, depth first."""
    if node is None:
        return
    yield node
    for child in node.get("children", []):
        yield from nodes(child)


def find(node, role, name=None):
    """The first node of the role (and name) in the tree, or None."""
    for n in nodes(node):
        if n["role"] == role and (name is None or n["name"] == name):
            return n
    return None


class Listener:
    """The application's events as they arrive: focus, name changes, text insertions, state
    changes; each a dict with type, role, name, description, states (and text)."""

    def __init__(self, session):
        self.events = queue.Queue()
        self.heard = []
        log = open(os.path.join(session.output, "atspi-listener.log"), "w")
        self.process = subprocess.Popen([PYTHON, CLIENT, "listen", APP], env=session.app_env,
                                        stdout=subprocess.PIPE, stderr=log, text=True)
        session.processes.append(("atspi-listener", self.process))
        threading.Thread(target=self._read, daemon=True).start()
        wait_for("the accessibility listener", lambda: self._take() or any(
            e["type"] == "listening" for e in self.heard))

    def _read(self):
        for line in self.process.stdout:
            self.events.put(json.loads(line))

    def _take(self):
        while True:
            try:
                self.heard.append(self.events.get_nowait())
            except queue.Empty:
                return None

    def mark(self):
        self._take()
        return len(self.heard)

    def since(self, mark):
        self._take()
        return self.heard[mark:]

    def wait(self, what, test, since, deadline=None):
        """The first event after the mark that passes the test."""
        def found():
            return next((e for e in self.since(since) if test(e)), None)
        return wait_for(what, found, **({"deadline": deadline} if deadline else {}))

    def said(self, since):
        """The news lines said after the mark, in order: the text each insertion carried (the
        name read back may already be a later line's)."""
        return [e["text"] for e in self.since(since) if e["role"] == "status bar"
                and e["type"].startswith("object:text-changed:insert") and "text" in e]
