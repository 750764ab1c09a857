"""A screen cast of mutter's monitor, asked for on the session bus (org.gnome.Mutter.ScreenCast)
as a screen recorder would: mutter then sends what its monitor shows into a PipeWire stream,
without the pointer. Writes the stream's PipeWire node to the file descriptor it is given, then
keeps the cast going until it is ended (mutter ends a cast whose caller leaves the bus).

    /usr/bin/python3 mutter_cast.py FD

It needs python3-gi, so it runs under the system's Python, whatever Python runs the test.
"""
import os
import sys

from gi.repository import Gio, GLib

NAME = "org.gnome.Mutter.ScreenCast"
SESSION = NAME + ".Session"
TIMEOUT_MS = 90000


def main():
    fd = int(sys.argv[1])
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)

    def call(path, interface, method, arguments=None, reply=None):
        return bus.call_sync(NAME, path, interface, method, arguments,
                             reply and GLib.VariantType(reply), Gio.DBusCallFlags.NONE,
                             TIMEOUT_MS, None)

    session = call("/org/gnome/Mutter/ScreenCast", NAME, "CreateSession",
                   GLib.Variant("(a{sv})", ({},)), "(o)")[0]
    # "" is the primary monitor; cursor-mode 0 leaves the pointer out of the pictures.
    stream = call(session, SESSION, "RecordMonitor",
                  GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 0)})), "(o)")[0]
    loop = GLib.MainLoop()

    def added(_bus, _sender, _path, _interface, _signal, parameters):
        os.write(fd, b"%d\n" % parameters[0])
        os.close(fd)

    bus.signal_subscribe(None, NAME + ".Stream", "PipeWireStreamAdded", stream, None,
                         Gio.DBusSignalFlags.NONE, added)
    bus.signal_subscribe(None, SESSION, "Closed", session, None, Gio.DBusSignalFlags.NONE,
                         lambda *_: loop.quit())
    call(session, SESSION, "Start")
    loop.run()
    return 1


if __name__ == "__main__":
    sys.exit(main())
