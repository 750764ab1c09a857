"""A desktop of its own for one end-to-end test: an X server (Xvfb, keeping its framebuffer in a
file), a session bus, a window manager, and the game, with the game's report, the pointer and
keyboard, and screenshots. Every wait is for a condition, with a generous deadline."""
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import report
import xlib
import xwd

SCREEN = (1280, 1024)
DEADLINE = 90.0

# How each window manager is started without a session around it. The window managers would
# ask a session manager to remember them; there is none, so they are told not to.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "metacity": ["metacity", "--sm-disable", "--no-composite"],
    "icewm": ["icewm"],
    "i3": ["i3", "-c", os.path.join(os.path.dirname(os.path.abspath(__file__)), "i3.config")],
    "jwm": ["jwm"],
}

# A desktop the test did not make must not leak in.
FOREIGN = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "SESSION_MANAGER",
           "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "XAUTHORITY")


# The variables a program's language is chosen from, in their order of precedence.
LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES")


class Failure(Exception):
    pass


def wait_for(what, condition, deadline=DEADLINE, pause=0.1):
    end = time.monotonic() + deadline
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(pause)


def read_line(fd, what):
    """One line that a starting program writes to a pipe (its display, its bus address)."""
    data = b""
    end = time.monotonic() + DEADLINE
    while not data.endswith(b"\n"):
        if not select.select([fd], [], [], max(0.0, end - time.monotonic()))[0]:
            raise Failure("timed out waiting for " + what)
        chunk = os.read(fd, 256)
        if not chunk:
            raise Failure("%s: the program ended first" % what)
        data += chunk
    os.close(fd)
    return data.decode().strip()


def read_text(path):
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return ""


class Session:
    # Whether the window manager names the window it gives the keyboard (_NET_ACTIVE_WINDOW)
    # and stacks the X windows as it shows them; where it does not, the X input focus alone
    # tells who has the keyboard, and the screen alone what is on top.
    ACTIVATES = True

    def __init__(self, output, screen=SCREEN):
        self.output = output
        self.screen = screen
        os.makedirs(output, exist_ok=True)
        for name in os.listdir(output):
            if name.endswith((".png", ".txt", ".log")):
                os.remove(os.path.join(output, name))
        self.scratch = tempfile.mkdtemp(prefix="pivra-e2e-")
        self.home = self._folder("home")
        self.saves = self._folder("saves")
        # What the game keeps of its own (the normal window's place) goes here, not under HOME.
        self.state = self._folder("state")
        self.fbdir = self._folder("framebuffer")
        self.runtime = self._folder("runtime")
        os.chmod(self.runtime, 0o700)
        self.env = {k: v for k, v in os.environ.items() if k not in FOREIGN}
        self.env.update(HOME=self._folder("desktop-home"), XDG_RUNTIME_DIR=self.runtime)
        self.processes = []
        self.group = 0
        self.x = None
        self.screen_env = self.app_env = None
        self.game = None
        self.report = None

    def _folder(self, name):
        path = os.path.join(self.scratch, name)
        os.makedirs(path)
        return path

    def spawn(self, name, command, env=None, stdout=None, pass_fds=()):
        log = open(os.path.join(self.output, name + ".log"), "w")
        # One process group holds the whole desktop, and whatever its programs start.
        p = subprocess.Popen(command, env=env or self.env, stdin=subprocess.DEVNULL,
                             stdout=stdout or log, stderr=log, process_group=self.group,
                             pass_fds=pass_fds, text=stdout is not None)
        self.group = self.group or p.pid
        self.processes.append((name, p))
        return p

    def check_alive(self, name, p):
        if p.poll() is not None:
            raise Failure("%s ended with %d; see %s.log" % (name, p.returncode, name))

    def start_x(self, name="xvfb"):
        """An X server on a display number it picks itself, so tests run side by side."""
        r, w = os.pipe()
        size = "%dx%dx24" % self.screen
        self.spawn(name, ["Xvfb", "-displayfd", str(w), "-screen", "0", size, "-nolisten", "tcp",
                          "-nocursor", "-fbdir", self.fbdir], pass_fds=(w,))
        os.close(w)
        display = ":" + read_line(r, "the X server's display number")
        xlib.on_connection_lost(self.connection_lost)
        self.env["DISPLAY"] = display
        self.x = xlib.Display(display)
        self.screen_env = self.app_env = dict(self.env)
        return display

    def start_bus(self):
        r, w = os.pipe()
        self.spawn("session-bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                   "--print-address=%d" % w], pass_fds=(w,))
        os.close(w)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(r, "the session bus address")
        self.screen_env = self.app_env = dict(self.env)

    def start_window_manager(self, name):
        p = self.spawn("window-manager", WINDOW_MANAGERS[name])

        def ready():
            self.check_alive("window-manager", p)
            return self.x.window_manager_ready()

        wait_for("%s to take the screen (_NET_SUPPORTING_WM_CHECK)" % name, ready)

    def start_weston(self):
        """weston on the X server, its output a window as big as the screen, with XWayland:
        weston's x11 backend gives it a seat, a pointer and a keyboard that the X server's
        input reaches (its headless backend has none, and XWayland without a seat crashes on
        the first pointer motion), and the X server's framebuffer is then weston's output."""
        socket = "pivra-e2e-%d" % os.getpid()
        log = os.path.join(self.output, "weston-log.txt")
        p = self.spawn("weston", [
            "weston", "--backend=x11-backend.so", "--use-pixman", "--width=%d" % SCREEN[0],
            "--height=%d" % SCREEN[1], "--xwayland", "--socket=" + socket, "--no-config",
            "--debug", "--log=" + log])

        def xwayland():
            self.check_alive("weston", p)
            found = re.search(r"xserver listening on display (:\d+)", read_text(log))
            return found and os.path.exists(os.path.join(self.runtime, socket)) and found[1]

        display = wait_for("weston to listen for X clients", xwayland)
        wait_for("weston's output on the screen", lambda: self.check_alive("weston", p) or any(
            self.x.geometry(w) == (0, 0) + SCREEN for w in self.x.windows_named(
                "Weston Compositor - screen0")))
        # weston's pointer follows the X server's by relative motion and stops at its output's
        # edges: after the far corner and back to the origin both pointers are at the origin.
        self.xdotool("mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1), "mousemove", "0", "0")
        self.app_env = dict(self.env, DISPLAY=display, WAYLAND_DISPLAY=socket)
        # The game's windows are XWayland's; the screen is still this X server's.
        self.x = xlib.Display(display)
        wait_for("weston's XWayland window manager (_NET_SUPPORTING_WM_CHECK)",
                 lambda: self.check_alive("weston", p) or self.x.window_manager_ready())
        return display

    def weston_screenshot(self):
        """What weston itself says its output shows (its screenshooter, allowed by --debug)."""
        folder = self._folder("screenshooter-%d" % len(os.listdir(self.scratch)))
        subprocess.run(["weston-screenshooter"], env=self.app_env, cwd=folder, check=True,
                       capture_output=True, timeout=DEADLINE)
        shots = os.listdir(folder)
        if len(shots) != 1:
            raise Failure("weston-screenshooter wrote %s" % shots)
        return xwd.read_png(os.path.join(folder, shots[0]))

    def start_game(self, binary, arguments=(), env=None):
        """The game, in English unless `env` names a LANGUAGE; `env` adds to its environment."""
        extra = env or {}
        env = dict(self.app_env, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_STATE_HOME=self.state,
                   XDG_CACHE_HOME=self._folder("cache-%d" % len(self.processes)),
                   SDL_AUDIODRIVER="dummy", PIVRA_REPORT="1")
        env.pop("QT_QPA_PLATFORM", None)
        # The checks read the game's English texts, whatever the language of the machine.
        for name in LANGUAGE_VARIABLES:
            env.pop(name, None)
        env["LC_MESSAGES"] = "C"
        env.update(extra)
        self.game = self.spawn("pivra", [binary, *arguments], env=env, stdout=subprocess.PIPE)
        self.report = report.Report(self.game.stdout)
        wait_for("the program to report its toolbar", lambda: self.game_alive() and (
            self.report.drain() or self.report.ready))
        return self.report

    def keyboard_window(self):
        """The window that has the keyboard, as the window manager or the X server says."""
        return self.x.active_window() if self.ACTIVATES else self.x.input_focus()

    def game_alive(self):
        self.check_alive("pivra", self.game)
        return True

    def wait_game_exit(self):
        wait_for("the program to exit", lambda: self.game.poll() is not None)
        return self.game.returncode

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def pointer(self):
        """Where the pointer is: "x:.. y:.. screen:.. window:.."."""
        return subprocess.run(["xdotool", "getmouselocation"], env=self.screen_env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def key(self, *names):
        self.xdotool("key", "--delay", "40", *names)

    def type_text(self, text):
        self.xdotool("type", "--delay", "20", text)

    def xdotool(self, *words):
        subprocess.run(["xdotool", *words], env=self.screen_env, check=True)

    def _dump(self, env, *selection):
        path = os.path.join(self.scratch, "dump.xwd")
        subprocess.run(["xwd", "-silent", *selection, "-out", path], env=env, check=True)
        return xwd.read_xwd(path)

    def screenshot(self):
        """The screen as the X server shows it: Xvfb's framebuffer. (`xwd -root` reads a
        dialog over the game as a black box when their colormaps differ, though the screen and
        the screenshot tools that read the root window's pixels show it right.)"""
        return self.framebuffer()

    def capture(self, window):
        """The window alone, as the X server gives it (its inside, without a frame)."""
        return self._dump(self.app_env, "-id", str(window))

    def framebuffer(self):
        return xwd.read_xwd(os.path.join(self.fbdir, "Xvfb_screen0"))

    def truthful_screenshot(self):
        """The screen once it stands still: the framebuffer the same at two reads in a row. It
        may change and change back meanwhile (a button's hover drawn and undrawn)."""
        state = {"last": None}

        def still():
            shot = self.framebuffer()
            if shot == state["last"]:
                return shot
            state["last"] = shot
            return None

        return wait_for("the screen to stand still", still, pause=0.2)

    def save(self, picture, name):
        picture.save_png(os.path.join(self.output, name + ".png"))

    def files_written(self):
        found = []
        for root, _, names in os.walk(self.home):
            found += [os.path.relpath(os.path.join(root, n), self.home) for n in names]
        return sorted(found)

    def connection_lost(self):
        print("e2e: an X server went away under the test; stopping the desktop", file=sys.stderr)
        self.stop()

    def stop(self):
        for _, p in reversed(self.processes[1:]):
            end(p)
        # Whatever the desktop's programs started themselves (a bus service, XWayland) is in
        # the group too. The group's leader, the X server, is not reaped yet, so its number
        # still names this group alone.
        if self.processes:
            try:
                os.killpg(self.group, signal.SIGTERM)
            except ProcessLookupError:
                pass
            end(self.processes[0][1])
        self.processes = []
        shutil.rmtree(self.scratch, ignore_errors=True)


def end(p):
    if p.poll() is None:
        p.terminate()
    try:
        p.wait(10)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
