#!/usr/bin/env python3
"""The real pivra binary in a Wayland session: weston with XWayland, its output shown on an X
server of the test's own. With WAYLAND_DISPLAY set and QT_QPA_PLATFORM unset the program picks
Qt's xcb platform through XWayland. The test sees the start display turn and New deal, on a
screen proved to be weston's own output.

    weston_test.py PIVRA OUTPUT_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402
import screens  # noqa: E402
from session import Failure, SCREEN  # noqa: E402
from wm_test import check_exit  # noqa: E402


def check_new_deals(t):
    t.new_game()
    # The pointer rests where weston draws it almost wholly off the output.
    t.session.xdotool("mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))
    shot = t.settle()
    t.session.save(shot, "2-dealt")
    hand = [name for name in t.dealt.spots if name.startswith("hand")]
    missing = [name for name in hand if not screens.domino_at(shot, t.dealt.spots[name])]
    if len(hand) != 7 or missing:
        raise Failure("the dealt hand is not on the table where the program puts it: %d "
                      "dominoes reported, none seen at %s" % (len(hand), missing))


def check_weston_output(t):
    """The X server's framebuffer is what weston says it shows."""
    screen = t.session.truthful_screenshot()
    own = t.session.weston_screenshot()
    if own != screen:
        t.session.save(own, "weston-screenshooter")
        t.session.save(screen, "screen")
        raise Failure("weston's own screenshot is not the screen: %s" % own.difference(screen))


def check_full_screen(t):
    # weston draws the pointer into its output; resting in the far corner, at most the tip of
    # its arrow shows, inside this box.
    tip = (SCREEN[0] - 8, SCREEN[1] - 8) + SCREEN
    t.session.xdotool("mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))
    screens.covers_screen(t.session, t.window, SCREEN, pointer=tip)


def check_placed(t):
    """XWayland's coordinates are the output's only where weston puts a window at the origin,
    so the full-screen window is what makes the reported places the places to click."""
    t.start_game()
    screens.placed_over_screen(t.window, SCREEN)


def check_start_display(t):
    t.start_display_turns()


CHECKS = [
    ("the game's window is placed over the whole output", check_placed, True),
    ("the start display turns", check_start_display, True),
    ("New deals", check_new_deals, True),
    ("the screen is weston's output", check_weston_output, False),
    ("the window covers the whole output", check_full_screen, False),
    ("Exit ends the program", check_exit, False),
]


def main():
    binary, output = sys.argv[1:3]
    return play.run_desktop("weston", output, lambda session: session.start_weston(), binary,
                            None, CHECKS)


if __name__ == "__main__":
    sys.exit(main())
