#!/usr/bin/env python3
"""The real pivra binary under sway (wlroots), headless, through XWayland: the window manager
checks of wm_test.py, judged from sway's own output (grim), and the screen changing size under
the game (sway's output command).

    sway_test.py PIVRA RENDER_TABLE OUTPUT_FOLDER

sway will not run as root; as root the test runs it (and its XWayland) as nobody, and lets the
game's user reach that XWayland.

Only some of the checks run here: after a dialog that had the keyboard closes, sway's
XWayland leaves no window focused, and it lets a program move the X focus only from a window
of its own that has it, so the game cannot take the keyboard back until sway focuses it again
(a click); the next dialog then opens without it.
"""
import os
import pwd
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402
import screens  # noqa: E402
import wm_test  # noqa: E402
import xlib  # noqa: E402
import xwd  # noqa: E402
from session import DEADLINE, Failure, SCREEN, Session, read_text, wait_for  # noqa: E402

NOBODY = 65534
# The sizes the screen takes under the game, and then its own again.
SIZES = [(1024, 768), (1600, 1200), SCREEN]


class SwaySession(Session):
    # sway's XWayland names the window sway focused, and sway does not focus a dialog that
    # shows over a full-screen window; what has the keyboard is the X input focus.
    ACTIVATES = False

    def start_sway(self):
        as_nobody = os.getuid() == 0
        user = pwd.getpwuid(os.getuid()).pw_name
        if as_nobody:
            for folder in (self.runtime, self.env["HOME"]):
                os.chown(folder, NOBODY, NOBODY)
        told = os.path.join(self.runtime, "xwayland-display")
        config = os.path.join(self.scratch, "sway.config")
        with open(config, "w") as f:
            f.write("xwayland enable\n"
                    "output HEADLESS-1 resolution %dx%d\n"
                    # XWayland starts with the first X client; this one lets the game's user in.
                    "exec sh -c 'xhost +si:localuser:%s && echo \"$DISPLAY\" > %s.new && "
                    "mv %s.new %s'\n" % (SCREEN + (user, told, told, told)))
        os.chmod(self.scratch, 0o755)
        os.chmod(config, 0o644)
        env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman")
        env.pop("DISPLAY", None)
        drop = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups"]
        p = self.spawn("sway", (drop if as_nobody else []) + ["sway", "-c", config], env=env)
        display = wait_for("sway's XWayland", lambda: self.check_alive("sway", p) or read_text(
            told).strip())
        self.wayland = dict(self.env, WAYLAND_DISPLAY="wayland-1")
        self.sway_socket = wait_for("sway's socket", lambda: next(
            (os.path.join(self.runtime, n) for n in os.listdir(self.runtime)
             if n.startswith("sway-ipc.")), None))
        self.app_env = self.screen_env = dict(self.env, DISPLAY=display, WAYLAND_DISPLAY="wayland-1")
        self.x = xlib.Display(display)
        wait_for("sway's XWayland window manager (_NET_SUPPORTING_WM_CHECK)",
                 lambda: self.check_alive("sway", p) or self.x.window_manager_ready())

    def screenshot(self):
        """What sway's output shows (grim, through wlroots' screencopy)."""
        path = os.path.join(self.scratch, "grim.png")
        subprocess.run(["grim", path], env=self.wayland, check=True, capture_output=True,
                       timeout=DEADLINE)
        return xwd.read_png(path)

    def truthful_screenshot(self):
        """The output once two of its pictures in a row are the same."""
        last = [None]

        def still():
            shot = self.screenshot()
            same = shot == last[0]
            last[0] = shot
            return same and shot

        return wait_for("the output to stand still", still, pause=0.2)

    def framebuffer(self):
        return self.screenshot()

    def swaymsg(self, *words):
        subprocess.run(["swaymsg", "-s", self.sway_socket, *words], env=self.wayland, check=True,
                       capture_output=True, timeout=DEADLINE)


def check_screen_sizes(t):
    """The output changes size under a game in progress: for each size the game's window covers
    it, the table is drawn for it with every hand domino on the screen, and a hand domino
    lifts at a click (and goes back with Esc)."""
    x = t.session.x
    t.new_game()
    t.press_spot("hand0")
    t.wait_status("Status: Player's turn")
    for size in SIZES:
        report = t.session.report
        told = len(report.tables)
        t.session.swaymsg("output", "HEADLESS-1", "resolution", "%dx%d" % size)
        wid = t.window[0]
        wait_for("the game's window to cover the %dx%d output" % size,
                 lambda: x.geometry(wid) == (0, 0) + size)
        table = wait_for("the table told again for %dx%d" % size, lambda: report.drain() or (
            len(report.tables) > told and report.tables[-1]))
        t.place = x.geometry(wid)
        shot = t.settle()
        t.session.save(shot, "output-%dx%d" % size)
        hand = [name for name in table.spots if name.startswith("hand")]
        off = [name for name in hand if not screens.domino_at(shot, table.spots[name])]
        if not hand or off:
            raise Failure("at %dx%d the hand is not all on the screen: none seen at %s"
                          % (size + (off,)))
        resting = screens.table_area(shot, t.place)
        t.session.click(*table.spots["hand0"])
        wait_for("the domino to lift at %dx%d" % size, lambda: screens.table_area(
            t.settle(), t.place) != resting)
        t.session.key("Escape")
        wait_for("the domino back in the hand", lambda: screens.table_area(
            t.settle(), t.place) == resting)
    t.window = screens.game_window(t.session)


def checks():
    """What sway is judged on today: the game, full screen, the screen changing size under it,
    and a dialog with the keyboard; then Exit. The other dialogs wait for the keyboard to come
    back after a dialog (see above)."""
    by_check = {}
    for name, check, needed in wm_test.CHECKS:
        by_check.setdefault(check, (name, needed))
    chosen = [wm_test.check_start, wm_test.check_new_and_down, wm_test.check_full_screen]
    found = [(by_check[c][0], c, by_check[c][1]) for c in chosen]
    found.append(("the output changes size and the table follows", check_screen_sizes, False))
    found.append((by_check[wm_test.check_about][0], wm_test.check_about, False))
    found.append((by_check[wm_test.check_exit][0], wm_test.check_exit, False))
    return found


def main():
    binary, render_table, output = sys.argv[1:4]
    session = SwaySession(output)
    failures = []
    try:
        session.start_x()
        session.start_bus()
        session.start_sway()
        failures = play.run_checks(play.Table(session, binary, render_table), checks())
    except Failure as e:
        failures.append(("the desktop", str(e)))
    finally:
        session.stop()
    for name, why in failures:
        print("FAILED under sway: %s: %s" % (name, why), file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
