#!/usr/bin/env python3
"""The real pivra binary under GNOME's mutter as a Wayland compositor, with XWayland: mutter
nested on an X server of the test's own, so that its output is a window as big as the screen
(judged from that server's framebuffer) and its seat takes that server's pointer and keyboard.
The window manager checks of wm_test.py.

    mutter_test.py PIVRA RENDER_TABLE OUTPUT_FOLDER

Not in ctest yet: clicks reach the nested output only some of the time (New is missed right
after start-up, and the minimize icon later), so the row is not yet a fair judge.
"""
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402
import wm_test  # noqa: E402
import xlib  # noqa: E402
from session import Failure, SCREEN, Session, read_text, wait_for  # noqa: E402


POINTER_TIP = (SCREEN[0] - 8, SCREEN[1] - 8) + SCREEN


class MutterSession(Session):
    def start_mutter(self):
        socket = "pivra-e2e-%d" % os.getpid()
        env = dict(self.env, MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % SCREEN)
        p = self.spawn("mutter", ["mutter", "--nested", "--wayland", "--wayland-display=" + socket],
                       env=env)
        log = os.path.join(self.output, "mutter.log")

        def xwayland():
            self.check_alive("mutter", p)
            found = re.search(r"Using public X11 display (:\d+)", read_text(log))
            auth = glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))
            return found and auth and (found[1], auth[0])

        display, auth = wait_for("mutter's XWayland", xwayland)
        wait_for("mutter's output on the screen", lambda: self.check_alive("mutter", p) or any(
            self.x.geometry(w) == (0, 0) + SCREEN for w in self.x.windows_named("mutter")))
        # As under weston: the pointer reaches the nested output by its motion, and stops at
        # its edges; after the far corner and back both pointers are at the origin.
        self.xdotool("mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1), "mousemove", "0", "0")
        self.app_env = dict(self.env, DISPLAY=display, XAUTHORITY=auth, WAYLAND_DISPLAY=socket)
        # mutter starts XWayland for the first X client; this one waits for it.
        self.x = wait_for("mutter's XWayland to take clients", lambda: self.check_alive(
            "mutter", p) or open_display(display, auth))
        wait_for("mutter's window manager (_NET_SUPPORTING_WM_CHECK)",
                 lambda: self.check_alive("mutter", p) or self.x.window_manager_ready())


    def truthful_screenshot(self):
        """mutter draws the pointer into its output: it rests in the far corner, where at most
        the tip of its arrow shows, and that box is left out."""
        self.xdotool("mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))
        return super().truthful_screenshot().masked(POINTER_TIP)

    def capture(self, window):
        own = super().capture(window)
        place = self.x.geometry(window)
        if not place:
            return own
        x, y = place[:2]
        return own.masked((POINTER_TIP[0] - x, POINTER_TIP[1] - y, POINTER_TIP[2] - x,
                           POINTER_TIP[3] - y))


def open_display(display, auth):
    os.environ["XAUTHORITY"] = auth
    try:
        return xlib.Display(display)
    except OSError:
        return None


def main():
    binary, render_table, output = sys.argv[1:4]
    session = MutterSession(output)
    failures = []
    try:
        session.start_x()
        session.start_bus()
        session.start_mutter()
        failures = play.run_checks(play.Table(session, binary, render_table),
                                   wm_test.checks_for("mutter"))
    except Failure as e:
        failures.append(("the desktop", str(e)))
    finally:
        session.stop()
    for name, why in failures:
        print("FAILED under mutter: %s: %s" % (name, why), file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
