"""Playing the game through its window: pressing its buttons and dominoes where it reports
them, reading its status back, and the longer plays the checks are made of."""
import os
import subprocess
import sys

import screens
import xwd
from session import Failure, Session, wait_for

DIALOGS = ("About pivra", "Pivra Preferences", "Pivra", "Save this Domino Game",
           "Open a saved Domino Game")
# The game drawn by render-table and opened from the command line: a seeded deal, so the
# same table every run.
FIXTURE_SEED, FIXTURE_TURNS = 7, 1


class Table:
    def __init__(self, session, binary, render_table):
        self.session = session
        self.binary = binary
        self.render_table = render_table
        self.saved = os.path.join(session.saves, "game in progress.dom")
        self.fixture = os.path.join(session.saves, "seeded.dom")
        self.fixture_picture = os.path.join(session.saves, "seeded.png")
        self.mark = 0

    def start_game(self, arguments=(), env=None):
        report = self.session.start_game(self.binary, arguments, env)
        self.mark = 0
        self.window = screens.game_window(self.session)
        self.place = self.window[1]
        wait_for("the game's window to be active (_NET_ACTIVE_WINDOW)",
                 lambda: self.session.game_alive() and self.session.keyboard_window()
                 == self.window[0])
        return report

    def start_display_turns(self):
        def shown():
            shot = self.session.screenshot()
            return screens.start_display(shot) and shot

        first = wait_for("the start display: a green domino with white pips on black", shown)
        self.session.save(first, "1-start-display")
        box = screens.middle(first)
        wait_for("the start display to turn", lambda: self.session.screenshot().crop(box)
                 != first.crop(box))

    def press(self, button):
        self.session.click(*self.session.report.buttons[button])

    def press_spot(self, name, table=None):
        self.session.click(*(table or self.latest()).spots[name])

    def latest(self):
        report = self.session.report
        report.drain()
        return report.tables[-1]

    def wait_status(self, status):
        report = self.session.report
        table = wait_for("\"%s\"" % status, lambda: self.session.game_alive() and report.find(
            status, self.mark))
        self.mark = report.tables.index(table) + 1
        return table

    def new_game(self):
        self.mark = self.session.report.mark()
        self.press("New")
        self.dealt = self.wait_status("Status: Player's down")

    def settle(self):
        return screens.settled(self.session, self.place)

    def dialog(self, title, open_it, close_it):
        """Opens a dialog, checks it on the screen, closes it and checks the table is back.
        The dialog is used and closed even when it did not show right, so the game goes on."""
        before = self.settle()
        open_it()
        try:
            screens.dialog_shown(self.session, title, self.window, before)
        except Failure:
            x = self.session.x
            if x.name(self.session.keyboard_window()) == title:
                close_it()
            raise
        close_it()
        screens.dialog_closed(self.session, title, self.window, before)

    def file_dialog(self, title, path):
        x = self.session.x
        wait_for("the dialog \"%s\" with the keyboard" % title,
                 lambda: x.name(self.session.keyboard_window()) == title)
        self.session.type_text(path)
        self.session.key("Return")

    def open_file(self, path):
        self.mark = self.session.report.mark()
        self.press("Open")
        self.file_dialog("Open a saved Domino Game", path)
        return self.wait_status("Status: Game opened")

    def save_file(self, path):
        self.press("Save")
        self.file_dialog("Save this Domino Game", path)
        self.wait_saved(path)

    def wait_saved(self, path):
        # A saved game is one 417-byte record.
        wait_for("the saved file", lambda: os.path.exists(path) and os.path.getsize(path) == 417)

    def make_fixture(self):
        """The seeded game, and render-table's own picture of it at the 3D window's size."""
        width, height = self.place[2], self.place[3] - screens.BARS
        subprocess.run([self.render_table, "--seed", str(FIXTURE_SEED), "--turns",
                        str(FIXTURE_TURNS), "--size", "%dx%d" % (width, height), "--save",
                        self.fixture, self.fixture_picture], check=True, capture_output=True)

    def matches_fixture(self, shot):
        area = screens.table_area(shot, self.place)
        drawn = xwd.read_png(self.fixture_picture)
        if area != drawn:
            self.session.save(area, "opened-table")
            self.session.save(drawn, "render-table")
            raise Failure("the table does not show the game given (render-table draws it "
                          "otherwise): %s" % area.difference(drawn))

    def refused_play(self, opened):
        """Lifts a domino that matches no open end, presses the down (an arm's end while one
        domino answers it) and sees the message box; then puts the domino back."""
        report = self.session.report
        ends = wait_for("the open ends in the report", lambda: report.drain() or opened.ends)
        open_ends = [e for e in ends if e != 7]
        hand = opened.hand()
        misfits = [k for k, pips in enumerate(hand) if not set(pips) & set(open_ends)]
        if not misfits:
            raise Failure("every domino of %s plays on the open ends %s; the seeded game "
                          "needs another seed" % (hand, open_ends))
        resting = self.settle()
        self.press_spot("hand%d" % misfits[0], opened)
        wait_for("the domino to lift", lambda: screens.table_area(self.settle(), self.place)
                 != screens.table_area(resting, self.place))
        self.dialog("Pivra", lambda: self.press_spot("down", opened),
                    lambda: self.session.key("Return"))
        self.session.key("Escape")
        wait_for("the domino back in the hand", lambda: screens.table_area(
            self.settle(), self.place) == screens.table_area(resting, self.place))

    def input_burst(self):
        """Plays the down and at once presses Draw five times and clicks hand dominoes, while
        the down glides and Puter answers. Afterwards the hand is the dealt one less the down,
        and the table is what the same game shows when saved and opened again."""
        self.new_game()
        dealt = self.dealt.hand()
        self.settle()
        report = self.session.report
        burst = ["mousemove", *map(str, self.dealt.spots["hand0"]), "click", "1"]
        for _ in range(5):
            burst += ["mousemove", *map(str, report.buttons["Draw"]), "click", "1"]
        for k in (1, 2, 3, 4):
            burst += ["mousemove", *map(str, self.dealt.spots["hand%d" % k]), "click", "1"]
        self.session.xdotool(*burst)
        if "Status: Player's turn" in report.statuses(self.mark):
            raise Failure("Puter had answered before the presses were all made")
        self.wait_status("Status: Player's turn")
        after = screens.table_area(self.settle(), self.place)
        self.save_file(self.saved)
        opened = self.open_file(self.saved)
        held, hand = hand_size(opened), opened.hand()
        if held != hand_size(self.dealt) - 1 or hand != dealt[1:]:
            raise Failure("the hand holds %d dominoes %s, not the dealt %s less the down: presses "
                          "made during Puter's turn were carried out" % (held, hand, dealt))
        reopened = screens.table_area(self.settle(), self.place)
        if reopened != after:
            self.session.save(after, "burst-table")
            self.session.save(reopened, "burst-reopened")
            raise Failure("the table after the presses is not the game's own table (a domino "
                          "lifted?): %s" % after.difference(reopened))

    def recover(self):
        """After a failed check: close whatever dialog it left open."""
        x = self.session.x
        for _ in range(4):
            if not any(x.windows_named(title) for title in DIALOGS):
                return
            self.session.key("Escape")
            wait_for("a dialog to close", lambda: not any(
                x.windows_named(title) for title in DIALOGS), deadline=5)


def hand_size(table):
    return len([name for name in table.spots if name.startswith("hand")])


def run_checks(t, checks):
    """Runs each check and returns the failed ones as (name, why)."""
    failures = []
    for n, (name, check, needed) in enumerate(checks, 1):
        try:
            check(t)
            print("ok: %s" % name)
            continue
        except (Failure, KeyError, subprocess.CalledProcessError) as e:
            why = "%s: %s" % (type(e).__name__, e) if not isinstance(e, Failure) else str(e)
        failures.append((name, why))
        print("FAILED: %s: %s" % (name, why))
        try:
            t.session.save(t.session.screenshot(), "failure-%d" % n)
            t.recover()
        except (Failure, subprocess.CalledProcessError):
            needed = True
        if needed:
            failures += [(later, "not reached") for later, _, _ in checks[n:]]
            break
    return failures


def run_desktop(label, output, start_desktop, binary, render_table, checks, screen=None):
    """An X server of the test's own with a session bus and the desktop `start_desktop` starts
    on it, then the checks; the exit status of the test."""
    session = Session(output, *([screen] if screen else []))
    failures = []
    try:
        session.start_x()
        session.start_bus()
        start_desktop(session)
        failures = run_checks(Table(session, binary, render_table), checks)
    except Failure as e:
        failures.append(("the desktop", str(e)))
    finally:
        session.stop()
    for name, why in failures:
        print("FAILED under %s: %s: %s" % (label, name, why), file=sys.stderr)
    return 1 if failures else 0
