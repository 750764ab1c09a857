#!/usr/bin/env python3
"""The real pivra binary under GNOME's mutter as a Wayland compositor, headless with a virtual
monitor, the game through mutter's XWayland: the window manager checks of wm_test.py, judged
from mutter's own pictures of its monitor (its screen cast, through PipeWire).

    mutter_test.py PIVRA RENDER_TABLE OUTPUT_FOLDER

The clicks and keys are XTEST's, made in XWayland itself. Headless, mutter has no input device,
so its seat offers XWayland no Wayland pointer or keyboard: XWayland sends a click to the X window
under its own pointer, where xdotool put it, and keys to the X input focus, which mutter sets;
no pointer focus has to come from mutter first, and no motion is needed before a press.

What had looked like lost clicks in an earlier row (mutter nested in an X server, minimize not
coming): mutter minimizes a window without unmapping it, so a check waiting for the window to be
unmapped pressed the icon of an already minimized window again and again. And now and then,
more on a loaded machine, the game came back by itself right after minimizing: Qt told it of
leaving full screen only after the minimize, which it took for a restore (the minimize now waits
for Qt's word too).
"""
import glob
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402
import screens  # noqa: E402
import wm_test  # noqa: E402
import xlib  # noqa: E402
import xwd  # noqa: E402
from atspi import CLIENT_PYTHON  # noqa: E402
from session import DEADLINE, Failure, SCREEN, Session, read_line, read_text, wait_for  # noqa: E402

CAST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "mutter_cast.py")
# ICCCM's WM_STATE values.
NORMAL, ICONIC = 1, 3


class MutterSession(Session):
    def start_mutter(self):
        """PipeWire with its session manager (the screen cast's way out), mutter, its
        XWayland, and the cast of its monitor. PipeWire's socket, mutter's Wayland socket and
        its X displays are in this test's own XDG_RUNTIME_DIR or picked free by mutter."""
        pipewire = self.spawn("pipewire", ["pipewire"])
        wait_for("PipeWire's socket", lambda: self.check_alive("pipewire", pipewire) or
                 os.path.exists(os.path.join(self.runtime, "pipewire-0")))
        self.spawn("wireplumber", ["wireplumber"])
        socket = "pivra-e2e-%d" % os.getpid()
        p = self.spawn("mutter", ["mutter", "--wayland", "--headless", "--virtual-monitor",
                                  "%dx%d" % SCREEN, "--wayland-display=" + socket])
        log = os.path.join(self.output, "mutter.log")

        def xwayland():
            self.check_alive("mutter", p)
            found = re.search(r"Using public X11 display (:\d+)", read_text(log))
            auth = glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))
            return found and auth and (found[1], auth[0])

        display, auth = wait_for("mutter's XWayland", xwayland)
        xlib.on_connection_lost(self.connection_lost)
        self.app_env = self.screen_env = dict(self.env, DISPLAY=display, XAUTHORITY=auth,
                                              WAYLAND_DISPLAY=socket)
        self.x = wait_for("mutter's XWayland to take clients", lambda: self.check_alive(
            "mutter", p) or open_display(display, auth))
        wait_for("mutter's window manager (_NET_SUPPORTING_WM_CHECK)",
                 lambda: self.check_alive("mutter", p) or self.x.window_manager_ready())
        r, w = os.pipe()
        self.spawn("screen-cast", [CLIENT_PYTHON, CAST, str(w)], pass_fds=(w,))
        os.close(w)
        self.cast_node = read_line(r, "mutter's screen cast")

    def screenshot(self):
        """One picture of mutter's monitor from its screen cast."""
        path = os.path.join(self.scratch, "cast.rgb")
        subprocess.run(["gst-launch-1.0", "-q", "pipewiresrc", "path=" + self.cast_node,
                        "num-buffers=1", "!", "videoconvert", "!", "video/x-raw,format=RGB",
                        "!", "filesink", "location=" + path], env=self.env, check=True,
                       capture_output=True, timeout=DEADLINE)
        with open(path, "rb") as f:
            rgb = f.read()
        if len(rgb) != SCREEN[0] * SCREEN[1] * 3:
            raise Failure("the screen cast gave %d bytes, not one %dx%d picture"
                          % ((len(rgb),) + SCREEN))
        return xwd.Picture(SCREEN[0], SCREEN[1], rgb)

    def framebuffer(self):
        return self.screenshot()


def wm_state(x, window):
    state = x.property(window, "WM_STATE")
    return state[0] if state else None


def check_minimize_and_restore(t):
    """mutter minimizes a window without unmapping it (WM_STATE Iconic, the window still mapped
    in XWayland but not on the monitor), so the window's state and the screen tell it here, not
    whether the window is viewable."""
    x, wid, report = t.session.x, t.window[0], t.session.report
    before = screens.table_area(t.settle(), t.place)
    wm_test.until("the game's window to be minimized (WM_STATE Iconic)",
                  lambda: wm_state(x, wid) == ICONIC, lambda: t.press("icon"))
    own = t.session.capture(wid)
    try:
        wait_for("the game's window gone from the monitor",
                 lambda: t.session.truthful_screenshot() != own)
    except Failure as e:
        report.drain()
        raise Failure("%s (WM_STATE now %s; the game found itself not minimized %d times)"
                      % (e, wm_state(x, wid), report.not_minimized))
    wm_test.until("the game's window to come back (WM_STATE Normal)",
                  lambda: wm_state(x, wid) == NORMAL,
                  lambda: t.session.xdotool("windowactivate", str(wid)))
    wm_test.expect_restored(t, before)


def checks():
    """The window manager checks (the F11 row among them), with the minimize as mutter has it."""
    return [(name, check_minimize_and_restore if check is wm_test.check_minimize_and_restore
             else check, needed) for name, check, needed in wm_test.checks_for("mutter")]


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
        session.start_bus()
        session.start_mutter()
        failures = play.run_checks(play.Table(session, binary, render_table), checks())
    except Failure as e:
        failures.append(("the desktop", str(e)))
    finally:
        session.stop()
    for name, why in failures:
        print("FAILED under mutter: %s: %s" % (name, why), file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
