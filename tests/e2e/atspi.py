"""The accessibility tree of a test's desktop, read as a screen reader reads it (AT-SPI).

    bus = atspi.start(session)            # after session.start_bus(): the accessibility bus
    session.start_game(binary, env=atspi.APP_ENV)
    root = atspi.wait_tree(session, "Pivra", lambda root: atspi.find(root, "push button"))
    atspi.find(root, "push button", "Jugar")   # every node with that role and name
    with atspi.Events(session, ["object:state-changed:focused"]) as events:
        ...                                     # press keys
        events.wait_for("the focus on a domino", lambda e: e["name"] == "six four")

A node is a dict: role (AT-SPI's role name: "push button", "label", "alert", ...), name,
description, states (a sorted list of AT-SPI state names: "focused", "showing", ...) and
children. An event is a dict: type ("object:state-changed:focused"), detail1, detail2, and
the role, name and description of its source.

The client runs in a subprocess of the distribution's Python, which has the GObject bindings
(python3-gi, gir1.2-atspi-2.0), so the test itself may run under any Python 3. The bus is
at-spi2-core's: at-spi-bus-launcher takes org.a11y.Bus on the session's bus and starts the
accessibility bus and at-spi2-registryd; all of them are in the session's process group and
end with it.
"""
import json
import os
import subprocess
import sys
import threading

from session import DEADLINE, Failure, wait_for

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
CLIENT_PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
# What the game needs in its environment to expose its tree: Qt's bridge is on only when a
# screen reader has asked for it, unless this says always.
APP_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"}
# The game's name on the accessibility bus.
APP = "Pivra"


def start(session):
    """Starts the accessibility bus on the session's bus (session.start_bus() first) and waits
    until a client can read the desktop."""
    if "DBUS_SESSION_BUS_ADDRESS" not in session.env:
        raise Failure("the accessibility bus needs the session bus first")
    session.spawn("at-spi-bus-launcher", [LAUNCHER, "--launch-immediately", "--a11y=1"])
    wait_for("the accessibility bus (org.a11y.Bus)",
             lambda: _client(session, "desktop", check=False).returncode == 0)


def tree(session, app_name):
    """The application's whole tree, or None while no application has that name."""
    found = _client(session, "tree", app_name)
    return json.loads(found.stdout) if found.stdout.strip() else None


def wait_tree(session, app_name, condition=lambda root: True, deadline=DEADLINE):
    """The application's tree, once it is there and the condition holds for it."""
    def ready():
        root = tree(session, app_name)
        return root is not None and condition(root) and root

    return wait_for("%s's accessibility tree" % app_name, ready, deadline=deadline, pause=0.3)


def find(node, role=None, name=None):
    """Every node under `node` (itself too) with that role and name; None matches any."""
    found = []
    if (role is None or node["role"] == role) and (name is None or node["name"] == name):
        found.append(node)
    for child in node["children"]:
        found += find(child, role, name)
    return found


def first(node, role=None, name=None):
    """The first node under `node` with that role and name, or None."""
    found = find(node, role, name)
    return found[0] if found else None


def names(node, role):
    """The names of every node with that role, in the tree's order."""
    return [n["name"] for n in find(node, role)]


class Events:
    """The events of the given types, from the moment the listener is ready until it stops;
    used as a context manager."""

    def __init__(self, session, types):
        self.session = session
        self.types = types
        self.events = []
        self.process = None

    def __enter__(self):
        self.process = subprocess.Popen(
            [CLIENT_PYTHON, __file__, "events", *self.types], env=self.session.app_env,
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "listening":
            raise Failure("the AT-SPI listener did not start: " + self.process.stderr.read())
        self.lines = []
        threading.Thread(target=self._read, daemon=True).start()
        return self

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(json.loads(line))

    def wait_for(self, what, condition, deadline=DEADLINE):
        """The first event, since the listener started, for which the condition holds."""
        def seen():
            for event in list(self.lines):
                if condition(event):
                    return event
            return None

        return wait_for(what, seen, deadline=deadline)

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(10)
        self.events = list(self.lines)
        return False


def _client(session, *words, check=True):
    run = subprocess.run([CLIENT_PYTHON, __file__, *words], env=session.app_env,
                         capture_output=True, text=True, timeout=DEADLINE)
    if check and run.returncode != 0:
        raise Failure("the AT-SPI client failed: " + run.stderr.strip())
    return run


# The client itself, run as `atspi.py desktop | tree APP | events TYPE...`.

def _node(acc, depth=0):
    states = acc.get_state_set().get_states()
    node = {
        "role": acc.get_role_name(),
        "name": acc.get_name() or "",
        "description": acc.get_description() or "",
        "states": sorted(Atspi.StateType(s).value_nick for s in states),
        "children": [],
    }
    if depth < 40:
        for i in range(acc.get_child_count()):
            child = acc.get_child_at_index(i)
            if child is not None:
                node["children"].append(_node(child, depth + 1))
    return node


def _application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and (app.get_name() or "").lower() == name.lower():
            return app
    return None


def _event(event):
    source = event.source
    found = {
        "type": event.type,
        "detail1": event.detail1,
        "detail2": event.detail2,
        "role": source.get_role_name() if source else "",
        "name": (source.get_name() or "") if source else "",
        "description": (source.get_description() or "") if source else "",
    }
    # A text change carries its text: the source's name, read later, may be a newer one.
    if isinstance(event.any_data, str):
        found["text"] = event.any_data
    return found


def _client_main(words):
    if words[0] == "desktop":
        Atspi.get_desktop(0).get_child_count()
        return 0
    if words[0] == "tree":
        app = _application(words[1])
        if app is not None:
            print(json.dumps(_node(app)))
        return 0
    if words[0] == "events":
        listener = Atspi.EventListener.new(
            lambda event: print(json.dumps(_event(event)), flush=True))
        for kind in words[1:]:
            listener.register(kind)
        print("listening", flush=True)
        Atspi.event_main()
        return 0
    return 2


if __name__ == "__main__":
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    Atspi.init()
    sys.exit(_client_main(sys.argv[1:]))
