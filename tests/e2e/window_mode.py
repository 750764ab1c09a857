"""The game as a normal window and back (F11), and the minimize icon under a window manager
that has no minimize, judged from the screen and from what the X server says."""
import contextlib
import os
import signal

import screens
from session import Failure, SCREEN, read_text, wait_for

# The size the player gives the normal window.
NORMAL = (1280, 720)
BORDERS = 16


def full_screen(x, window):
    return x.atom("_NET_WM_STATE_FULLSCREEN") in (x.property(window, "_NET_WM_STATE") or [])


def game_window(t):
    t.window = screens.game_window(t.session)
    t.place = t.window[1]
    return t.window


def reported_at(t, wid, icon):
    """Waits until the game has told its places for where its window now is: the icon it
    reports lies as far from the window's corner as it did at full screen (`icon`)."""
    x, report = t.session.x, t.session.report

    def told():
        report.drain()
        place = x.geometry(wid)
        return place and report.buttons.get("icon") == (place[0] + icon[0], place[1] + icon[1])

    wait_for("the game to tell its places inside its window", told)
    game_window(t)


def check_window_mode(t, resizable=True):
    """F11 makes a normal window, which the window manager resizes to 1280x720; New and a
    click on the hand play the down there; F11 again covers the whole screen."""
    x = t.session.x
    full = t.window
    t.session.report.drain()
    icon = t.session.report.buttons["icon"]
    try:
        played_in_a_normal_window(t, x, resizable, icon)
    finally:
        t.window, t.place = full, full[1]


def played_in_a_normal_window(t, x, resizable, icon):
    t.session.key("F11")

    def normal():
        windows = x.windows_named("pivra")
        if not windows or full_screen(x, windows[0]):
            return None
        place = x.geometry(windows[0])
        return place and place != (0, 0) + SCREEN and windows[0]

    wid = wait_for("the game as a normal window", normal)
    if resizable:
        t.session.xdotool("windowsize", str(wid), *map(str, NORMAL))
        # A window manager may narrow it by its frame's borders, to keep the frame on the screen.
        wait_for("the window to be %dx%d" % NORMAL, lambda: x.geometry(wid)[3] == NORMAL[1]
                 and NORMAL[0] - BORDERS <= x.geometry(wid)[2] <= NORMAL[0])
    else:
        # A tiling window manager puts the window in its tile a moment after the window took
        # its own place (three quarters of the screen): the tile is the screen's width, less
        # its borders. A click in between would find the buttons moved.
        wait_for("the window in its tile", lambda: x.geometry(wid)[2] >= SCREEN[0] - BORDERS)
    reported_at(t, wid, icon)
    t.new_game()
    t.press_spot("hand0")
    table = t.wait_status("Status: Player's turn")
    shot = t.settle()
    t.session.save(shot, "window-mode-played")
    if not screens.domino_at(shot, table.spots["down"]):
        raise Failure("the down played in the normal window is not on the screen at %s"
                      % (table.spots["down"],))
    # A window manager that is slow to let go of the window unmapped to lose its frame (on a
    # loaded machine) still finds the request for full screen after it.
    with window_manager_stopped(t.session) as stopped:
        t.session.key("F11")
        # Held unmapped only while the window manager cannot answer; a compositor maps it
        # again at once.
        if stopped:
            wait_for("the game's window unmapped", lambda: not x.viewable(wid))
    wait_for("the game full screen again", lambda: x.windows_named("pivra") and full_screen(
        x, x.windows_named("pivra")[0]) and x.geometry(x.windows_named("pivra")[0])
        == (0, 0) + SCREEN)
    reported_at(t, x.windows_named("pivra")[0], icon)
    t.settle()
    screens.covers_screen(t.session, t.window, SCREEN)
    kept = read_text(os.path.join(t.session.state, "pivra", "window.ini"))
    if resizable and "height=%d\n" % NORMAL[1] not in kept:
        raise Failure("the state folder does not keep the normal window's size: %r" % kept)


@contextlib.contextmanager
def window_manager_stopped(session):
    """The window manager stopped meanwhile, as a busy one is slow to answer; says whether it
    was. A compositor that is the window manager (sway, mutter) also carries the keys, and is
    not stopped."""
    wm = dict(session.processes).get("window-manager")
    if wm is None:
        yield False
        return
    os.kill(wm.pid, signal.SIGSTOP)
    try:
        yield True
    finally:
        os.kill(wm.pid, signal.SIGCONT)


def check_minimize_without_one(t):
    """The window manager has no minimize: after the icon the game finds that no minimize
    came, and covers the screen as it was."""
    before = screens.table_area(t.settle(), t.place)
    report = t.session.report
    report.drain()
    told = report.not_minimized
    t.press("icon")
    wait_for("the game to find that it was not minimized",
             lambda: report.drain() or report.not_minimized > told)
    x, wid = t.session.x, t.window[0]
    wait_for("the game full screen again", lambda: full_screen(x, wid) and x.geometry(wid)
             == (0, 0) + SCREEN)
    screens.covers_screen(t.session, t.window, SCREEN)
    after = screens.table_area(t.settle(), t.place)
    if after != before:
        t.session.save(after, "after-icon-table")
        raise Failure("after the icon the table differs: %s" % after.difference(before))
