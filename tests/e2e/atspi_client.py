#!/usr/bin/python3
"""A screen reader's view of one application, read over the accessibility bus (AT-SPI) with the
distribution's client library; run by the distribution's own Python, where python3-gi lives.

    atspi_client.py enable        what a screen reader does when it starts: the accessibility bus
                                  started and the screen reader said to be on
    atspi_client.py tree APP      the application's tree as one line of JSON
    atspi_client.py listen APP    one line of JSON per event from it, until killed: focus,
                                  name changes, text insertions and state changes
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

EVENTS = ("focus:", "object:state-changed:focused", "object:state-changed:selected",
          "object:property-change:accessible-name", "object:text-changed:insert")
STATES = ("focused", "selected", "focusable", "showing", "active", "sensitive")


def application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def describe(node):
    states = node.get_state_set()
    return {
        "role": node.get_role_name(),
        "name": node.get_name() or "",
        "description": node.get_description() or "",
        "states": [s for s in STATES if states.contains(getattr(Atspi.StateType, s.upper()))],
    }


def tree(node, depth=0):
    entry = describe(node)
    if depth < 12:
        entry["children"] = [tree(c, depth + 1) for c in
                             (node.get_child_at_index(i) for i in range(node.get_child_count()))
                             if c is not None]
    return entry


def listen(name):
    def heard(event):
        try:
            app = event.source.get_application()
            if app is None or app.get_name() != name:
                return
            entry = describe(event.source)
            entry.update(type=event.type, detail1=event.detail1)
            if isinstance(event.any_data, str):
                entry["text"] = event.any_data
            print(json.dumps(entry), flush=True)
        except GLib.Error:
            pass  # the object went away before it was read

    listener = Atspi.EventListener.new(heard)
    for kind in EVENTS:
        listener.register(kind)
    print(json.dumps({"type": "listening"}), flush=True)
    Atspi.event_main()


def enable():
    status = Gio.DBusProxy.new_for_bus_sync(Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE, None,
                                            "org.a11y.Bus", "/org/a11y/bus",
                                            "org.freedesktop.DBus.Properties", None)
    status.call_sync("Set", GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                                   GLib.Variant("b", True))),
                     Gio.DBusCallFlags.NONE, 10000, None)
    print(json.dumps({"enabled": True}))


def main():
    what, name = sys.argv[1], sys.argv[2:3] and sys.argv[2]
    if what == "enable":
        enable()
    elif what == "tree":
        app = application(name)
        print(json.dumps(tree(app) if app is not None else None))
    elif what == "listen":
        listen(name)


if __name__ == "__main__":
    main()
