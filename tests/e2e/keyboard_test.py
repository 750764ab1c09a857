#!/usr/bin/env python3
"""A whole hand played from the keyboard alone, as a blind player would play it: the real pivra
binary under a window manager on an X server of its own, with the desktop's accessibility bus
on as a screen reader has it. Every decision is taken from what the accessibility tree says
(the hand's dominoes, the open ends, which item has the focus); every action is a key; no
pointer event is sent. The hand and the scores are then checked through a save.

    keyboard_test.py WINDOW_MANAGER PIVRA OUTPUT_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi  # noqa: E402
import play  # noqa: E402
from session import Failure, Session, wait_for  # noqa: E402

EVENTS = ["focus:", "object:state-changed:focused", "object:text-changed:insert"]
VALUES = {"blank": 0, "one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}
HAND_OVER = "This hand is over."
COMMAND_KEYS = {"Minimize": "Ctrl+M", "New": "Ctrl+N", "Open": "Ctrl+O", "Save": "Ctrl+S",
                "Pref": "Ctrl+,", "Help": "F1", "About": "Shift+F1", "Exit": "Ctrl+Q",
                "Draw": "D"}


def pips(name):
    """The two values a hand domino's name says: "six four", "double three"."""
    words = name.split(" ")
    if words[0] == "double":
        return VALUES[words[1]], VALUES[words[1]]
    return VALUES[words[0]], VALUES[words[1]]


class KeyboardPlayer:
    def __init__(self, session, events):
        self.session = session
        self.events = events
        self.hands_over = 0
        self.plays = 0
        self.said = []  # every news line of the hand, in order

    def tree(self):
        return atspi.tree(self.session, atspi.APP)

    def table(self):
        return atspi.first(self.tree(), "panel", "Table")

    def mark(self):
        return len(self.events.lines)

    def since(self, mark):
        return list(self.events.lines)[mark:]

    def news(self, mark):
        """The news lines said after the mark, in order, as their insertions carried them."""
        return [e["text"] for e in self.since(mark) if e["role"] == "status bar"
                and e["type"].startswith("object:text-changed:insert") and "text" in e]

    def items(self, table):
        hand = [c for c in table["children"] if c["role"] == "list item" and ": " not in c["name"]]
        ends = [c for c in table["children"] if c["role"] == "list item" and ": " in c["name"]]
        return hand, ends

    def focused(self, table):
        return next((c["name"] for c in table["children"] if "focused" in c["states"]), None)

    def key(self, name):
        self.session.key(name)

    def alert(self):
        """The text of an open message box, or None."""
        tree = self.tree()
        box = atspi.first(tree, "alert") or atspi.first(tree, "dialog")
        if box is None:
            return None
        return " ".join(atspi.names(box, "label"))

    def close_boxes(self):
        text = self.alert()
        while text is not None:
            if HAND_OVER in text:
                self.hands_over += 1
            mark = self.mark()
            self.key("Return")
            wait_for("the box to close", lambda: self.alert() != text or self.since(mark))
            text = self.alert()

    def focus_on(self, name, order):
        """Left or Right until the accessible focus is on the item named `name`; each key is
        checked by the focus event it brings, and sent again if a game step dropped it."""
        for _ in range(40):
            table = self.table()
            current = self.focused(table)
            if current == name:
                return
            at = order.index(current) if current in order else -1
            mark = self.mark()
            self.key("Right" if at < order.index(name) else "Left")
            wait_for("a focus event", lambda: any(e["type"].startswith("focus")
                                                  for e in self.since(mark)))
        raise Failure("the focus never reached %s (on %s of %s)" % (name, current, order))

    def press(self, key, what):
        """A key while the game waits for the player, and the step it starts, to its end: the
        focus said again on the table, or a message box that asks to be closed. The news lines
        it brought are kept."""
        mark = self.mark()

        def back_on_the_table():
            return any(e["type"].startswith("focus") and e["role"] == "list item"
                       for e in self.since(mark))

        self.key(key)
        wait_for(what, lambda: back_on_the_table() or self.alert() is not None)
        self.close_boxes()
        wait_for(what + " to end", back_on_the_table)
        said = self.news(mark)
        self.said += said
        return said

    def act(self):
        hand, ends = self.items(self.table())
        order = [c["name"] for c in hand]
        if not ends:  # the down: the first domino, played at once
            self.focus_on(order[0], order)
            said = self.press("Return", "the down")
            if not said or not said[0].startswith("You play %s " % order[0]):
                raise Failure("the down was not said: %s" % said)
            self.plays += 1
            return
        for domino in order:
            fits = [e["name"] for e in ends if VALUES[e["name"].split(": ")[1]] in pips(domino)]
            if not fits:
                continue
            self.focus_on(domino, order)
            self.press("Return", "%s to be lifted" % domino)
            table = self.table()
            lifted = next(c for c in table["children"] if c["name"] == domino)
            if "selected" not in lifted["states"]:
                raise Failure("%s is not lifted: %s" % (domino, lifted))
            self.focus_on(fits[0], [e["name"] for e in self.items(table)[1]])
            said = self.press("Return", "%s to be played" % domino)
            side = fits[0].split(": ")[0]
            if not said or said[0] != "You play %s on the %s." % (domino, side):
                raise Failure("the play was not said: %s" % said)
            self.plays += 1
            return
        said = self.press("d", "a draw")
        if not said or not said[0].startswith(("You draw ", "You pass.")):
            raise Failure("the draw was not said: %s" % said)


def check_commands(session):
    tree = atspi.tree(session, atspi.APP)
    for name, keys in COMMAND_KEYS.items():
        button = atspi.first(tree, "push button", name)
        if button is None:
            raise Failure("no command named %s in the accessibility tree" % name)
        if "(%s)" % keys not in button["description"]:
            raise Failure("%s's description does not name %s: %r"
                          % (name, keys, button["description"]))
    table = atspi.first(tree, "panel", "Table")
    if table is None or "focused" not in table["states"]:
        raise Failure("the table does not hold the keyboard at the start")


def check_save(t, player, session):
    path = os.path.join(session.saves, "by keys.dom")
    session.key("ctrl+s")
    t.file_dialog("Save this Domino Game", path)
    t.wait_saved(path)
    with open(path, "rb") as f:
        record = f.read()
    tree = atspi.tree(session, atspi.APP)
    labels = atspi.names(tree, "label")
    puter, mine = record[407], record[408]
    if "Puter's Score: %d" % puter not in labels or "Player's Score: %d" % mine not in labels:
        raise Failure("the save's scores %d, %d are not the panes' %s" % (puter, mine, labels))
    heard = {"Puter": 0, "Player": 0}
    for line in player.said:
        for side in heard:
            if line.startswith("Status: %s scores " % side):
                heard[side] += int(line.split()[-1])
    if (heard["Puter"], heard["Player"]) != (puter, mine):
        raise Failure("the scores said, %s, are not the saved %d, %d" % (heard, puter, mine))
    hand, _ = player.items(atspi.first(tree, "panel", "Table"))
    low = [d for d in range(7) for _ in range(d, 7)]
    high = [h for d in range(7) for h in range(d, 7)]
    saved = [record[336 + 2 * k + 1] for k in range(21) if record[336 + 2 * k + 1]]
    named = [pips(c["name"]) for c in hand]
    if [(high[d - 1], low[d - 1]) if high[d - 1] != low[d - 1] else (low[d - 1], low[d - 1])
            for d in saved] != named:
        raise Failure("the saved hand %s is not the hand the tree names %s" % (saved, named))


def play_a_hand(t, player, session):
    mark = session.report.mark()
    session.key("ctrl+n")
    t.mark = mark
    t.wait_status("Status: Player's down")
    for _ in range(200):
        if player.hands_over:
            break
        player.act()
    if not player.hands_over:
        raise Failure("the hand did not end in 200 actions")
    wait_for("the next hand", lambda: len(player.items(player.table())[0]) >= 6)
    session.save(session.framebuffer(), "next-hand")
    print("ok: a whole hand by keys alone, %d plays" % player.plays)
    if not any(line.startswith("Puter plays ") for line in player.said):
        raise Failure("the screen reader never heard what Puter played: %s" % player.said)
    print("ok: what Puter played was said")
    check_save(t, player, session)
    print("ok: the save holds the scores said and the hand the tree names")


def main():
    wm, binary, output = sys.argv[1:4]
    session = Session(output)
    failures = []
    try:
        session.start_x()
        session.start_bus()
        atspi.start(session)
        session.start_window_manager(wm)
        t = play.Table(session, binary, None)
        t.start_game(env=atspi.APP_ENV)
        pointer = session.pointer()
        atspi.wait_tree(session, atspi.APP, lambda root: atspi.first(root, "panel", "Table"))
        check_commands(session)
        print("ok: every command is named, with its key, and the table holds the keyboard")
        with atspi.Events(session, EVENTS) as events:
            play_a_hand(t, KeyboardPlayer(session, events), session)
        if session.pointer() != pointer:
            raise Failure("the pointer moved")
    except Failure as e:
        failures.append(str(e))
        try:
            session.save(session.framebuffer(), "failure")
        except Exception:  # noqa: BLE001 - the desktop may be gone
            pass
    finally:
        session.stop()
    for why in failures:
        print("FAILED under %s: %s" % (wm, why), file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
