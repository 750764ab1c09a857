#!/usr/bin/env python3
"""The real pivra binary in a real X server (Xvfb) with a window manager (openbox), used the way
a person would: look at the start display, click New, read the status back from the program,
click a hand domino where the program projects it, and see the down on the table; then save the
game, start another, open the saved one and see the same table again.

    run_e2e.py PIVRA_BINARY OUTPUT_FOLDER

Screenshots go to OUTPUT_FOLDER. Every wait is for a condition, with a generous deadline.
"""
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xwd  # noqa: E402

SCREEN = (1280, 1024)
DEADLINE = 60.0


class Failure(Exception):
    pass


def wait_for(what, condition, deadline=DEADLINE, pause=0.1):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(pause)
    raise Failure("timed out waiting for " + what)


def free_display():
    for n in range(90, 200):
        if not os.path.exists("/tmp/.X%d-lock" % n) and not os.path.exists("/tmp/.X11-unix/X%d" % n):
            return n
    raise Failure("no free X display number")


class Session:
    def __init__(self, binary, output):
        self.binary = binary
        self.output = output
        self.processes = []
        self.home = tempfile.mkdtemp(prefix="pivra-e2e-home-")
        self.cache = tempfile.mkdtemp(prefix="pivra-e2e-cache-")
        self.runtime = tempfile.mkdtemp(prefix="pivra-e2e-runtime-")
        self.saves = tempfile.mkdtemp(prefix="pivra-e2e-saves-")
        os.chmod(self.runtime, 0o700)
        self.lines = queue.Queue()
        self.spots = {}
        self.buttons = {}
        self.statuses = []

    def start(self):
        n = free_display()
        self.display = ":%d" % n
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_CACHE_HOME=self.cache, XDG_RUNTIME_DIR=self.runtime,
                        SDL_AUDIODRIVER="dummy", PIVRA_REPORT="1")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.spawn(["Xvfb", self.display, "-screen", "0", "%dx%dx24" % SCREEN, "-nolisten", "tcp"])
        wait_for("the X server", lambda: os.path.exists("/tmp/.X11-unix/X%d" % n))
        self.spawn(["openbox"])
        # The window manager is ready once it has told the root window its desktops.
        wait_for("the window manager", lambda: subprocess.run(
            ["xdotool", "get_num_desktops"], env=self.env, capture_output=True).returncode == 0)
        self.game_errors = open(os.path.join(self.output, "pivra-stderr.txt"), "w")
        self.game = self.spawn([self.binary], stdout=subprocess.PIPE, stderr=self.game_errors)
        threading.Thread(target=self.read_report, daemon=True).start()

    def spawn(self, command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        p = subprocess.Popen(command, env=self.env, stdout=stdout, stderr=stderr, text=True)
        self.processes.append(p)
        return p

    def read_report(self):
        for line in self.game.stdout:
            self.lines.put(line.rstrip("\n"))

    def drain(self):
        while True:
            try:
                line = self.lines.get_nowait()
            except queue.Empty:
                return
            words = line.split(" ")
            if words[0] == "status:":
                self.statuses.append(line[len("status: "):])
            elif words[0] == "spot" and len(words) == 4:
                self.spots[words[1]] = (int(words[2]), int(words[3]))
            elif words[0] == "button" and len(words) == 4:
                self.buttons[words[1]] = (int(words[2]), int(words[3]))
            elif words[0] == "ready":
                self.ready = True

    def status_seen(self, text):
        self.drain()
        return text in self.statuses

    def screenshot(self, name=None):
        path = os.path.join(self.output, "screen.xwd")
        subprocess.run(["xwd", "-root", "-silent", "-out", path], env=self.env, check=True)
        picture = xwd.read_xwd(path)
        if name:
            picture.save_png(os.path.join(self.output, name + ".png"))
        return picture

    def active_window_name(self):
        result = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=self.env,
                                capture_output=True, text=True)
        return result.stdout.strip() if result.returncode == 0 else ""

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=self.env,
                       check=True)

    def type_into_dialog(self, title, text):
        """Types a file name into the file dialog with this title once it has the focus."""
        wait_for("the dialog \"%s\"" % title, lambda: self.active_window_name() == title)
        subprocess.run(["xdotool", "type", "--delay", "20", text], env=self.env, check=True)
        subprocess.run(["xdotool", "key", "Return"], env=self.env, check=True)

    def stop(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        for folder in (self.home, self.cache, self.runtime, self.saves):
            shutil.rmtree(folder, ignore_errors=True)


def green(p):
    return p[1] > 90 and p[0] < 60 and p[2] < 60


def white(p):
    return min(p) > 200


def black(p):
    return max(p) < 16


def count(picture, box, test):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(max(0, y0), min(picture.height, y1), 2)
               for x in range(max(0, x0), min(picture.width, x1), 2) if test(picture.at(x, y)))


def start_display_shown(session):
    picture = session.screenshot()
    cx, cy = picture.width // 2, picture.height // 2
    middle = (cx - 120, cy - 160, cx + 120, cy + 160)
    corners = [picture.at(30, picture.height - 30), picture.at(picture.width - 30, picture.height - 30)]
    if count(picture, middle, green) > 400 and count(picture, middle, white) > 20 and all(map(black, corners)):
        return picture
    return None


def domino_at(session, spot):
    picture = session.screenshot()
    x, y = spot
    return picture if count(picture, (x - 30, y - 30, x + 30, y + 30), green) > 60 else None


def table_area(picture):
    """The 3D window below the bars, where the table is drawn."""
    return [row for row in picture.pixels[60:]]


def settled_table(session):
    """The table once two screenshots in a row show the same picture."""
    state = {"last": None}

    def same_twice():
        area = table_area(session.screenshot())
        if area == state["last"]:
            return area
        state["last"] = area
        return None

    return wait_for("the table to stand still", same_twice, pause=0.3)


def files_under(folder):
    found = []
    for root, _, names in os.walk(folder):
        found += [os.path.relpath(os.path.join(root, n), folder) for n in names]
    return sorted(found)


def main():
    binary, output = sys.argv[1], sys.argv[2]
    os.makedirs(output, exist_ok=True)
    session = Session(binary, output)
    try:
        session.start()
        session.ready = False
        wait_for("the program to report its toolbar", lambda: session.drain() or session.ready)
        # The window manager is up and has given our window the focus.
        wait_for("the game's window to be active", lambda: session.active_window_name() == "pivra")
        picture = wait_for("the start display: a green domino with white pips on black",
                           lambda: start_display_shown(session))
        picture.save_png(os.path.join(output, "1-start-display.png"))
        print("start display seen")

        session.click(*session.buttons["New"])
        wait_for("\"Status: Player's down\"", lambda: session.status_seen("Status: Player's down"))
        session.screenshot("2-dealt")
        print("new game dealt, status read back: Status: Player's down")
        hand0, down = session.spots["hand0"], session.spots["down"]
        if domino_at(session, down):
            raise Failure("a domino lies at the down's place before the down")

        session.click(*hand0)
        picture = wait_for("the down on the table", lambda: domino_at(session, down))
        picture.save_png(os.path.join(output, "3-down-played.png"))
        print("the down is on the table")

        # Puter answers; then the table stands still on the player's turn.
        wait_for("Puter's answer", lambda: session.status_seen("Status: Player's turn"))
        saved_table = settled_table(session)
        game_file = os.path.join(session.saves, "game in progress.dom")
        session.click(*session.buttons["Save"])
        session.type_into_dialog("Save this Domino Game", game_file)
        wait_for("the saved file", lambda: os.path.exists(game_file) and os.path.getsize(game_file) == 417)
        print("saved a game in progress: 417 bytes")

        session.statuses.clear()
        session.click(*session.buttons["New"])
        wait_for("a new deal", lambda: session.status_seen("Status: Player's down"))
        if settled_table(session) == saved_table:
            raise Failure("the new deal looks like the saved game")
        session.click(*session.buttons["Open"])
        session.type_into_dialog("Open a saved Domino Game", game_file)
        wait_for("\"Status: Game opened\"", lambda: session.status_seen("Status: Game opened"))
        opened_table = settled_table(session)
        session.screenshot("4-opened")
        if opened_table != saved_table:
            raise Failure("the opened game does not show the saved table")
        print("opened it again: the same table")

        session.click(*session.buttons["Exit"])
        wait_for("the program to exit", lambda: session.game.poll() is not None)
        if session.game.returncode != 0:
            raise Failure("pivra exited with %d; its errors are in %s" % (
                session.game.returncode, session.game_errors.name))
        written = files_under(session.home)
        if written:
            raise Failure("the game wrote files: %s" % ", ".join(written))
        print("exit closed the window; nothing was written")
        return 0
    except (Failure, KeyError) as e:
        try:
            session.screenshot("failure")
        except Exception:
            pass
        print("e2e failed: %s (statuses seen: %s)" % (e, session.statuses), file=sys.stderr)
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
