#!/usr/bin/env python3
"""The real pivra binary on an X server of its own under one window manager, used the way a
person would, and judged from screenshots proved to be the screen.

    wm_test.py WINDOW_MANAGER PIVRA RENDER_TABLE OUTPUT_FOLDER

Each check is reported; a failed check leaves its screenshots in OUTPUT_FOLDER and the test
goes on where it can, so one run tells every failure.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402
import screens  # noqa: E402
import window_mode  # noqa: E402
from session import Failure, SCREEN, wait_for  # noqa: E402


def check_start(t):
    t.start_game()
    t.start_display_turns()


def check_new_and_down(t):
    t.new_game()
    if screens.domino_at(t.settle(), t.dealt.spots["down"]):
        raise Failure("a domino lies at the down's place before the down")
    t.press_spot("hand0")
    t.wait_status("Status: Player's turn")
    t.table0 = t.settle()
    t.session.save(t.table0, "2-players-turn")
    if not screens.domino_at(t.table0, t.dealt.spots["down"]):
        raise Failure("the down is not on the table")


def check_full_screen(t):
    screens.covers_screen(t.session, t.window, SCREEN)


def check_about(t):
    t.dialog("About pivra", lambda: t.press("About"), lambda: t.session.key("Escape"))


def check_preferences(t):
    t.dialog("Pivra Preferences", lambda: t.press("Pref"), lambda: t.session.key("Escape"))


def check_save(t):
    def name_the_file():
        t.session.type_text(t.saved)
        t.session.key("Return")

    t.dialog("Save this Domino Game", lambda: t.press("Save"), name_the_file)
    t.wait_saved(t.saved)


def check_open(t):
    t.wait_saved(t.saved)
    saved = screens.table_area(t.table0, t.place)
    t.new_game()
    if screens.table_area(t.settle(), t.place) == saved:
        raise Failure("the new deal looks like the saved game")
    t.open_file(t.saved)
    opened = screens.table_area(t.settle(), t.place)
    if opened != saved:
        t.session.save(opened, "opened-table")
        t.session.save(saved, "saved-table")
        raise Failure("the opened game does not show the saved table: %s"
                      % opened.difference(saved))


def until(what, done, act, every=2.0):
    """Acts, and acts again every `every` seconds, until done: a press that lands while a game
    step runs is dropped, as a person's would be."""
    last = [None]

    def check():
        if done():
            return True
        if last[0] is None or time.monotonic() - last[0] > every:
            act()
            last[0] = time.monotonic()
        return False

    wait_for(what, check)


def check_minimize_and_restore(t):
    before = screens.table_area(t.settle(), t.place)
    wid = t.window[0]
    until("the game's window to be minimized (unmapped)", lambda: not t.session.x.viewable(wid),
          lambda: t.press("icon"))
    until("the game's window to come back", lambda: t.session.x.viewable(wid),
          lambda: t.session.xdotool("windowactivate", str(wid)))
    expect_restored(t, before)


def expect_restored(t, before):
    """The restored window covers the screen again and shows the table it showed before."""
    screens.covers_screen(t.session, t.window, SCREEN)
    after = screens.table_area(t.settle(), t.place)
    if after != before:
        t.session.save(after, "restored-table")
        raise Failure("the restored window does not show the table: %s"
                      % after.difference(before))


def check_input_burst(t):
    t.input_burst()


def check_exit(t):
    t.press("Exit")
    code = t.session.wait_game_exit()
    if code != 0:
        raise Failure("pivra exited with %d; its errors are in pivra.log" % code)


def check_command_line_game(t):
    t.make_fixture()
    t.start_game([t.fixture])
    t.opened = t.wait_status("Status: Game opened")
    t.matches_fixture(t.settle())


def check_refused_play(t):
    t.refused_play(t.opened)


def check_nothing_written(t):
    written = t.session.files_written()
    if written:
        raise Failure("the game wrote files: %s" % ", ".join(written))


# In order; a check marked True must pass for the ones after it to mean anything.
CHECKS = [
    ("the start display turns", check_start, True),
    ("New deals and the down is played", check_new_and_down, True),
    ("the window covers the whole screen", check_full_screen, False),
    ("the About box", check_about, False),
    ("the Preferences dialog", check_preferences, False),
    ("the Save dialog saves the game", check_save, False),
    ("New, then Open shows the saved table", check_open, False),
    ("minimized and restored, the window shows the table again", check_minimize_and_restore,
     False),
    ("presses during Puter's turn are dropped", check_input_burst, False),
    ("Exit ends the program", check_exit, True),
    ("a game given on the command line opens", check_command_line_game, True),
    ("a refused play shows its message box", check_refused_play, False),
    ("Exit ends the program again", check_exit, False),
    ("nothing is written under HOME", check_nothing_written, False),
]


# Window managers that tile: the normal window takes the place they give it.
TILING = {"i3", "sway"}
# Window managers without a minimize.
NO_MINIMIZE = {"i3", "sway"}


def checks_for(wm):
    """The checks, with the minimize and the normal window as this window manager has them."""
    checks = []
    for name, check, needed in CHECKS:
        if check is check_minimize_and_restore and wm in NO_MINIMIZE:
            checks.append(("with no minimize, the icon leaves the game as it was",
                           window_mode.check_minimize_without_one, False))
            continue
        if check is check_exit and not any(c is check_exit for _, c, _ in checks):
            checks.append(("F11 makes a normal window that plays by clicks, F11 again full screen",
                           lambda t: window_mode.check_window_mode(t, wm not in TILING), False))
        checks.append((name, check, needed))
    return checks


def main():
    wm, binary, render_table, output = sys.argv[1:5]
    return play.run_desktop(wm, output, lambda session: session.start_window_manager(wm),
                            binary, render_table, checks_for(wm))


if __name__ == "__main__":
    sys.exit(main())
