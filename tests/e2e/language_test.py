#!/usr/bin/env python3
"""The real pivra binary in Spanish (LANGUAGE=es) under one window manager, read through the
accessibility tree as a screen reader reads it: the toolbar's commands, the status panes and
a message box are in Spanish, Qt's own OK button too.

    language_test.py WINDOW_MANAGER PIVRA RENDER_TABLE OUTPUT_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi  # noqa: E402
import play  # noqa: E402
import screens  # noqa: E402
from session import Failure, wait_for  # noqa: E402

SPANISH = dict(atspi.APP_ENV, LANGUAGE="es")
# Each toolbar button's name (its face's word) and description (its tooltip), in Spanish.
COMMANDS = [
    ("Jugar", "Empezar una partida nueva (Control+N)"),
    ("Abrir", "Abrir una partida guardada (Control+O)"),
    ("Guar.", "Guardar esta partida (Control+S)"),
    ("Pref.", "Preferencias de Pivra (Control+,)"),
    ("Ayuda", "Ayuda de Pivra (F1)"),
    ("Info", "Acerca de Pivra (Mayúsculas+F1)"),
    ("Salir", "Salir de Pivra (Control+Q)"),
    ("Robar", "Robar una ficha del pozo (D)"),
]
ENGLISH_FACES = ("New", "Open", "Save", "Pref", "Help", "About", "Exit", "Draw")
REFUSED = "¡Esa ficha no se puede jugar ahí!"


def buttons(root):
    return {n["name"]: n for n in atspi.find(root, "push button")}


def check_commands(t):
    t.start_game(env=SPANISH)
    root = atspi.wait_tree(t.session, "Pivra", lambda root: "Robar" in buttons(root))
    t.session.save(t.session.framebuffer(), "1-spanish-start")
    found = buttons(root)
    wrong = ["%s: %r" % (name, found[name]["description"] if name in found else "missing")
             for name, description in COMMANDS
             if name not in found or found[name]["description"] != description]
    english = [name for name in ENGLISH_FACES if name in found and name != "Pref"]
    if wrong or english:
        raise Failure("the toolbar does not read Spanish: %s; English buttons: %s; the buttons "
                      "are %s" % (", ".join(wrong), english, sorted(found)))
    panes(root, "Estado:  Sin partida", "Puntos de Puter: 0", "Puntos del jugador: 0")


def panes(root, *texts):
    labels = [name.strip() for name in atspi.names(root, "label")]
    for text in texts:
        if text not in labels:
            raise Failure("no status pane reads %r; the labels are %s" % (text, labels))


def check_opened_game(t):
    t.make_fixture()
    t.start_game([t.fixture], env=SPANISH)
    t.opened = t.wait_status("Estado: Partida abierta")
    root = atspi.wait_tree(t.session, "Pivra", lambda root: "Robar" in buttons(root))
    panes(root, "Estado: Partida abierta")


def check_message_box(t):
    """A domino that matches no open end, lifted and pressed on the down: the box that refuses
    it reads Spanish, and its button is Qt's own Spanish OK."""
    ends = wait_for("the open ends in the report",
                    lambda: t.session.report.drain() or t.opened.ends)
    open_ends = [e for e in ends if e != 7]
    misfits = [k for k, pips in enumerate(t.opened.hand()) if not set(pips) & set(open_ends)]
    if not misfits:
        raise Failure("every domino of the seeded hand plays; the fixture needs another seed")
    resting = t.settle()
    t.press_spot("hand%d" % misfits[0], t.opened)
    wait_for("the domino to lift", lambda: screens.table_area(t.settle(), t.place)
             != screens.table_area(resting, t.place))
    with atspi.Events(t.session, ["window:activate"]) as events:
        t.press_spot("down", t.opened)
        events.wait_for("the message box to be announced (window:activate)", lambda e: e[
            "role"] in ("alert", "dialog") and e["name"] == "Pivra")
    try:
        root = atspi.wait_tree(t.session, "Pivra",
                               lambda root: atspi.find(root, "label", REFUSED))
        t.session.save(t.session.framebuffer(), "2-spanish-message-box")
        box = [n for n in atspi.find(root) if n["role"] in ("alert", "dialog")
               and atspi.find(n, "label", REFUSED)]
        if not box:
            raise Failure("the refusal is not in a message box: %s" % atspi.names(root, "label"))
        box_buttons = atspi.names(box[0], "push button")
        if box_buttons != ["Aceptar"]:
            raise Failure("the message box's buttons are %s, not Qt's Spanish OK" % box_buttons)
    finally:
        t.session.key("Return")
    t.session.key("Escape")
    wait_for("the domino back in the hand", lambda: screens.table_area(
        t.settle(), t.place) == screens.table_area(resting, t.place))


def check_exit(t):
    t.press("Exit")
    code = t.session.wait_game_exit()
    if code != 0:
        raise Failure("pivra exited with %d; its errors are in pivra.log" % code)


CHECKS = [
    ("the toolbar's commands and the status panes read Spanish", check_commands, True),
    ("Exit ends the program", check_exit, True),
    ("a game given on the command line opens, in Spanish", check_opened_game, True),
    ("a message box reads Spanish", check_message_box, False),
    ("Exit ends the program again", check_exit, False),
]


def main():
    wm, binary, render_table, output = sys.argv[1:5]

    def desktop(session):
        atspi.start(session)
        session.start_window_manager(wm)

    return play.run_desktop(wm, output, desktop, binary, render_table, CHECKS)


if __name__ == "__main__":
    sys.exit(main())
