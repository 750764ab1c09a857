#!/usr/bin/env python3
"""The real pivra binary under sway (wlroots), headless, through XWayland: the window manager
checks of wm_test.py, judged from sway's own output (grim), and the screen changing size under
the game (sway's output command).

    sway_test.py PIVRA RENDER_TABLE OUTPUT_FOLDER

sway will not run as root; as root the test runs it (and its XWayland) as nobody, and lets the
game's user reach that XWayland.

The checks are those of wm_test.py with sway's tiling and missing minimize, and beside them: the
screen changing size under a game in progress, and keys pressed the moment a dialog is gone
(sway's XWayland window manager gives nothing the keyboard after a dialog that had it closes,
unless the game takes it back at once).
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
        """What sway's output shows (grim, through wlroots' screencopy), as a PPM: a PNG takes
        grim half a second to write, long enough for a text cursor to blink between the
        output's picture and the window capture that follows it."""
        shot = subprocess.run(["grim", "-t", "ppm", "-"], env=self.wayland, check=True,
                              capture_output=True, timeout=DEADLINE).stdout
        return read_ppm(shot)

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


def read_ppm(data):
    """A binary PPM (P6) of 8-bit samples, as grim writes it."""
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure("grim wrote no 8-bit PPM (%r)" % fields)
    width, height = int(fields[1]), int(fields[2])
    return xwd.Picture(width, height, data[at + 1:at + 1 + 3 * width * height])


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
    # The game as it is now is what the Save check saves and the Open check looks for.
    t.table0 = t.settle()


# Each dialog is opened by the key pressed the moment the one before it is gone, and closed by
# Esc; the last one's key is pressed after it closes.
DIALOG_KEYS = [("About pivra", "ctrl+comma"), ("Pivra Preferences", "ctrl+s"),
               ("Save this Domino Game", "shift+F1"), ("About pivra", None)]


def check_keys_after_dialogs(t):
    """About, then Preferences, Save and About again, each opened by its key sent the moment the
    dialog before it has gone, with no click between: a key that found nothing with the keyboard
    would be lost and its dialog never show."""
    x, before = t.session.x, t.settle()
    t.press("About")
    for title, key in DIALOG_KEYS:
        screens.dialog_shown(t.session, title, t.window, before)
        t.session.key("Escape")
        wait_for("\"%s\" to close" % title, lambda: not x.windows_named(title))
        if key:
            t.session.key(key)
    screens.dialog_closed(t.session, DIALOG_KEYS[-1][0], t.window, before)


def check_exit_by_key(t):
    """Ctrl+Q the moment the refused play's box has closed (and Esc put the domino back) ends
    the program."""
    t.session.key("ctrl+q")
    code = t.session.wait_game_exit()
    if code != 0:
        raise Failure("pivra exited with %d; its errors are in pivra.log" % code)


def checks():
    """wm_test.py's checks as sway has them, with the screen changing size after the full
    screen, the keys after the dialogs before the first Exit, and Ctrl+Q for the last Exit."""
    found, exits = [], 0
    for name, check, needed in wm_test.checks_for("sway"):
        if check is wm_test.check_exit:
            exits += 1
            if exits == 1:
                found.append(("keys pressed the moment a dialog is gone reach the game",
                              check_keys_after_dialogs, False))
            else:
                name = "Ctrl+Q right after the refused play's box ends the program"
                check = check_exit_by_key
        found.append((name, check, needed))
        if check is wm_test.check_full_screen:
            found.append(("the output changes size and the table follows", check_screen_sizes,
                          False))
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
