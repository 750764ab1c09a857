#!/usr/bin/env python3
"""The player's aids at work in the real binary under openbox: turned on in Preferences, then
seen on the screen. Playable dominoes ringed, the places a lifted domino fits outlined, Puter's
last domino marked, the counts in the spare status panes, a question before New and Exit that
Esc declines, a whole game counted in the statistics, and a game kept across Exit and start.

    aids_test.py PIVRA RENDER_TABLE OUTPUT_FOLDER [WIDTHxHEIGHT]
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play  # noqa: E402
import screens  # noqa: E402
from session import Failure, wait_for  # noqa: E402

# The marks' colours as drawn: gold for what can play, red for Puter's last domino.
def gold(p):
    return p[0] > 180 and 120 < p[1] < 235 and p[2] < 90


def red(p):
    return p[0] > 180 and p[1] < 110 and p[2] < 120


# After these the player is to move and nothing more is said until the player acts.
PLAYER_TO_MOVE = ("Status: Player's turn", "Status: Player's down", "Status: Puter passes",
                  "Status: Game opened")
QUESTION = "Pivra"


def state_file(t, name):
    return os.path.join(t.session.state, "pivra", name)


def unit(table):
    """Pixels per table unit at the hand, from the spacing of its slots (1.2 units)."""
    return (table.spots["hand1"][0] - table.spots["hand0"][0]) / 1.2


def ringed(shot, table, k, s):
    """Gold in its own rims above and below it (beside it a neighbour's rim is near)."""
    x, y = table.spots["hand%d" % k]
    return sum(screens.count(shot, (int(x - 0.3 * s), int(y + a * s), int(x + 0.3 * s),
                                    int(y + b * s)), gold)
               for a, b in ((-1.4, -0.9), (0.9, 1.4))) >= 12


def above_hand(t, table, s):
    """The table above the player's hand: the line of play and Puter's hand."""
    x, y, w, h = t.place
    return (x, y + screens.BARS, x + w, int(table.spots["hand0"][1] - 1.5 * s))


def with_ends(t, status):
    table = t.wait_status(status)
    wait_for("the open ends in the report", lambda: t.session.report.drain() or table.ends)
    return table


def fits(table, k):
    pips = table.pips["hand%d" % k]
    ends = [e for e in table.ends if e != 7]
    return not ends or bool(set(pips) & set(ends))


def check_start(t):
    t.start_game()
    t.start_display_turns()


def tick_in_preferences(t, names):
    report = t.session.report
    # The start display never stands still; any picture of what was there will do.
    before = t.session.screenshot()
    t.press("Pref")
    dialog = screens.dialog_shown(t.session, "Pivra Preferences", t.window, before)
    wait_for("the aid rows in the report", lambda: report.drain() or all(
        n in report.controls for n in names))
    left, top = t.session.x.geometry(dialog)[:2]
    for name in names:
        x, y = report.controls[name]
        t.session.click(left + x, top + y)
    t.session.key("Return")
    wait_for("the Preferences dialog to close",
             lambda: not t.session.x.windows_named("Pivra Preferences"))
    ini = os.path.join(t.session.home, ".config", "pivra", "pivra.ini")
    wait_for("the aids in pivra.ini", lambda: all(
        "%s=1" % n in play_read(ini) for n in names))


def play_read(path):
    try:
        with open(path) as f:
            return f.read().lower()
    except FileNotFoundError:
        return ""


def check_turn_on_aids(t):
    tick_in_preferences(t, ["showplayable", "showcount", "askbeforeend"])


def check_marks_and_count(t):
    t.new_game()
    dealt = t.dealt
    s = unit(dealt)
    shot = t.settle()
    t.session.save(shot, "aids-1-deal")
    # Any domino downs: every one is ringed.
    for k in range(play.hand_size(dealt)):
        if not ringed(shot, dealt, k, s):
            raise Failure("hand domino %d is not ringed at the down" % k)
    panes = t.session.report.panes
    wait_for("the counts in the report", lambda: t.session.report.drain() or (
        1 in panes and 3 in panes))
    if panes[1][1] != "Pile: 14" or panes[3][1] != "Puter holds: 7":
        raise Failure("the panes say %r and %r after the deal" % (panes[1][1], panes[3][1]))
    for index in (1, 3):
        left, top, right, bottom = panes[index][0]
        if screens.count(shot, (left + 2, top + 2, right - 2, bottom - 2),
                         lambda p: max(p) < 90) < 3:
            raise Failure("pane %d shows no text on the screen" % index)


def check_playable_marked(t):
    t.mark = t.session.report.mark()
    t.press_spot("hand0", t.dealt)
    table = with_ends(t, "Status: Player's turn")
    s = unit(table)
    shot = t.settle()
    t.session.save(shot, "aids-2-players-turn")
    playable = [k for k in range(play.hand_size(table)) if fits(table, k)]
    for k in range(play.hand_size(table)):
        marked = ringed(shot, table, k, s)
        if marked != (k in playable):
            raise Failure("hand domino %d %s is %sringed; the open ends are %s" % (
                k, table.pips["hand%d" % k], "" if marked else "not ", table.ends))
    line = above_hand(t, table, s)
    puter_played = "Status: Puter passes" not in t.session.report.statuses(t.mark)
    if puter_played and screens.count(shot, line, red) < 12:
        raise Failure("Puter's last domino is not marked")
    # The points of a scoring play show for a moment, in gold too; then nothing is outlined
    # until a domino is lifted.
    wait_for("no outline before a domino is lifted",
             lambda: screens.count(t.settle(), line, gold) <= 4, deadline=10)
    t.turn = table
    if not playable:
        return
    t.press_spot("hand%d" % playable[0], table)
    lifted = wait_for("the places where the lifted domino fits", lambda: (
        lambda shot: screens.count(shot, line, gold) >= 12 and shot)(t.settle()))
    t.session.save(lifted, "aids-3-lifted")
    t.session.key("Escape")
    wait_for("the outlines to go with the domino back in the hand",
             lambda: screens.count(t.settle(), line, gold) <= 4)


def answer_question(t, press, key):
    before = t.settle()
    press()
    screens.dialog_shown(t.session, QUESTION, t.window, before)
    t.session.key(key)
    wait_for("the question to close", lambda: not t.session.x.windows_named(QUESTION))


def check_new_asks(t):
    mark = t.session.report.mark()
    hand = t.latest().hand()
    answer_question(t, lambda: t.press("New"), "Escape")
    after = t.latest()
    if "Status: Shuffling..." in t.session.report.statuses(mark) or after.hand() != hand:
        raise Failure("Esc at the question still dealt a new game")


def check_exit_asks(t):
    answer_question(t, lambda: t.press("Exit"), "Escape")
    time.sleep(0.5)
    t.session.game_alive()


def play_on(t, mark):
    """Plays the first domino that fits, else draws, whenever the player is to move, and
    closes the boxes on the way, until the game is over."""
    report, x = t.session.report, t.session.x
    acted = {"table": None, "at": 0.0}

    def step():
        report.drain()
        if "Status: Game over" in report.statuses(mark):
            return True
        if x.name(x.active_window()) == QUESTION:
            t.session.key("Return")
            return False
        table = report.tables[-1]
        if table.status not in PLAYER_TO_MOVE or table.ends is None:
            return False
        # A press that met a game step was dropped: the same table is acted on again.
        if table is acted["table"] and time.monotonic() - acted["at"] < 3.0:
            return False
        acted.update(table=table, at=time.monotonic())
        for k in range(play.hand_size(table)):
            pips = table.pips["hand%d" % k]
            arms = [a for a, e in enumerate(table.ends, 1) if e != 7 and e in pips]
            if not [e for e in table.ends if e != 7]:
                t.press_spot("hand%d" % k, table)
                return False
            if arms and "end%d" % arms[0] in table.spots:
                t.press_spot("hand%d" % k, table)
                t.press_spot("end%d" % arms[0], table)
                return False
        t.press("Draw")
        return False

    wait_for("the game to end", step, deadline=240, pause=0.2)


def points_box(p):
    """The dark box the points of a scoring play show in (#1c1c28)."""
    return abs(p[0] - 0x1C) < 4 and abs(p[1] - 0x1C) < 4 and abs(p[2] - 0x28) < 4


def check_statistics(t):
    t.make_fixture()
    with open(t.fixture, "rb") as f:
        record = bytearray(f.read())
    # Puter's and the player's scores: the next points end the game.
    record[407] = record[408] = 245
    near_end = os.path.join(t.session.saves, "near the end.dom")
    with open(near_end, "wb") as f:
        f.write(bytes(record))
    t.mark = t.session.report.mark()
    t.press("Open")
    wait_for("the question before Open", lambda: t.session.x.windows_named(QUESTION))
    t.session.key("y")
    t.file_dialog("Open a saved Domino Game", near_end)
    t.wait_status("Status: Game opened")
    play_on(t, t.mark)
    wait_for("the game's last box", lambda: t.session.x.windows_named(QUESTION))
    t.session.key("Return")
    wait_for("the statistics written", lambda: "played=1" in play_read(state_file(t, "statistics")))
    stats = dict(line.split("=") for line in play_read(state_file(t, "statistics")).split())
    if stats["classic.played"] != "1" or int(stats["classic.won"]) + int(
            stats["classic.lost"]) != 1 or stats["easy.played"] != "0":
        raise Failure("the statistics after one classic game: %s" % stats)
    # The last scoring play's points show by its domino for a moment: the table is taken as it
    # stands once they have gone.
    x, y, w, h = t.place
    before = wait_for("the last points to go", lambda: (lambda shot: screens.count(
        shot, (x, y, x + w, y + h), points_box) == 0 and shot)(t.settle()))
    t.session.key("ctrl+h")
    screens.dialog_shown(t.session, "Pivra Statistics", t.window, before)
    t.session.key("Escape")
    screens.dialog_closed(t.session, "Pivra Statistics", t.window, before)


def check_kept_game(t):
    tick_in_preferences(t, ["keepgame"])
    t.new_game()
    t.press_spot("hand0", t.dealt)
    kept = with_ends(t, "Status: Player's turn")
    t.press("Exit")
    if t.session.wait_game_exit() != 0:
        raise Failure("pivra exited with an error; see pivra.log")
    path = state_file(t, "kept-game.dom")
    if not os.path.exists(path) or os.path.getsize(path) != 417:
        raise Failure("no game kept at Exit in %s" % path)
    t.start_game()
    opened = with_ends(t, "Status: Game opened")
    if opened.hand() != kept.hand() or opened.ends != kept.ends:
        raise Failure("the next start opened %s %s, not the kept %s %s" % (
            opened.hand(), opened.ends, kept.hand(), kept.ends))
    wait_for("the kept file to be taken", lambda: not os.path.exists(path))
    t.session.save(t.settle(), "aids-4-kept-game-opened")
    t.press("Exit")
    if t.session.wait_game_exit() != 0 or not os.path.exists(path):
        raise Failure("the game was not kept again at the second Exit")


CHECKS = [
    ("the start display turns", check_start, True),
    ("the aids are turned on in Preferences", check_turn_on_aids, True),
    ("New: every domino ringed for the down, the counts in the spare panes",
     check_marks_and_count, True),
    ("the playable dominoes, Puter's last one and a lifted one's places are marked",
     check_playable_marked, False),
    ("New asks first, and Esc keeps the game", check_new_asks, False),
    ("Exit asks first, and Esc keeps the program", check_exit_asks, True),
    ("a whole game counts in the statistics, shown with Ctrl+H", check_statistics, False),
    ("Exit keeps the game and the next start opens it", check_kept_game, False),
]


def main():
    binary, render_table, output = sys.argv[1:4]
    screen = tuple(map(int, sys.argv[4].split("x"))) if len(sys.argv) > 4 else None
    return play.run_desktop("openbox", output, lambda s: s.start_window_manager("openbox"),
                            binary, render_table, CHECKS, screen)


if __name__ == "__main__":
    sys.exit(main())
