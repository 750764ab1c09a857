"""What the test looks for in screenshots: the start display, dominoes at their places, a table
that has stopped moving, a window that covers the screen, and a dialog that shows its own
content on the screen, on top and with the keyboard."""
from session import Failure, wait_for

# The toolbar and the status bar above the 3D window; below them is the table.
BARS = 40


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


def middle(picture):
    """Where the start display's domino turns, in the middle of the screen."""
    cx, cy = picture.width // 2, picture.height // 2
    return (cx - 120, cy - 160, cx + 120, cy + 160)


def start_display(picture):
    """A green domino with white pips in the middle of the screen, black around it."""
    box, w, h = middle(picture), picture.width, picture.height
    corners = [picture.at(30, h - 30), picture.at(w - 30, h - 30)]
    return (count(picture, box, green) > 400 and count(picture, box, white) > 20
            and all(map(black, corners)))


def domino_at(picture, spot):
    x, y = spot
    return count(picture, (x - 30, y - 30, x + 30, y + 30), green) > 60


def table_area(picture, window):
    """The 3D window of the game window (x, y, width, height): the table."""
    x, y, w, h = window
    return picture.crop((x, y + BARS, x + w, y + h))


def settled(session, window, shoot=None):
    """The screen once two truthful screenshots in a row show the same table."""
    shoot = shoot or session.truthful_screenshot
    state = {"last": None}

    def same_twice():
        shot = shoot()
        area = table_area(shot, window)
        if area == state["last"]:
            return shot
        state["last"] = area
        return None

    return wait_for("the table to stand still", same_twice, pause=0.3)


def game_window(session):
    """The game's main window and where it is: (id, (x, y, width, height))."""
    def found():
        windows = session.x.windows_named("pivra")
        return windows and (windows[0], session.x.geometry(windows[0]))

    return wait_for("the game's window", found)


def placed_over_screen(window, screen):
    place = window[1]
    if place != (0, 0) + screen:
        raise Failure("the game's window is %dx%d at %d,%d, not the whole %dx%d screen"
                      % (place[2], place[3], place[0], place[1], *screen))


def covers_screen(session, window, screen, pointer=None):
    """The game's window fills the screen, and every pixel of the screen is the game's own
    (but for the box where a compositor draws the pointer, if it draws it)."""
    wid = window[0]
    placed_over_screen(window, screen)
    shot = session.truthful_screenshot()
    own = session.capture(wid)
    if pointer:
        shot, own = shot.masked(pointer), own.masked(pointer)
    if own != shot:
        session.save(shot, "not-covered-screen")
        session.save(own, "not-covered-window")
        raise Failure("the screen is not the game's window alone: %s" % own.difference(shot))


def dialog_shown(session, title, game, before):
    """Waits for the dialog with this title to be on the screen with its own content, above
    the game and with the keyboard; returns its window."""
    x = session.x
    state = {"why": "no viewable window has that name"}

    def shown():
        windows = x.windows_named(title)
        if not windows:
            return None
        dialog = windows[0]
        place = x.geometry(dialog)
        active = session.keyboard_window()
        if place is None or active != dialog or not x.holds(dialog, x.input_focus()):
            state["why"] = "it does not have the keyboard (active window %s \"%s\")" % (
                hex(active), x.name(active))
            return None
        stack = x.stacking()
        over, under = x.top_level(dialog), x.top_level(game[0])
        if session.ACTIVATES and (over not in stack or under not in stack
                                  or stack.index(over) < stack.index(under)):
            state["why"] = "it is stacked below the game's window"
            return None
        shot = session.truthful_screenshot()
        left, top, width, height = place
        on_screen = shot.crop((left, top, left + width, top + height))
        own = session.capture(dialog)
        state.update(shot=shot, own=own)
        if own != on_screen:
            state["why"] = "its place on the screen is not its own capture: %s" % (
                own.difference(on_screen))
            return None
        # Where the X server keeps no pixels of a covered window, the capture is what covers
        # it; so the dialog's place must also show something other than what was there.
        if on_screen == before.crop((left, top, left + width, top + height)):
            state["why"] = "its place on the screen still shows what was there before"
            return None
        session.save(shot, "dialog-" + "-".join(title.lower().split()))
        return dialog

    try:
        return wait_for("\"%s\"" % title, shown, pause=0.3)
    except Failure as e:
        if "shot" in state:
            session.save(state["shot"], "dialog-screen")
            session.save(state["own"], "dialog-own")
        raise Failure("\"%s\" never showed on top with the keyboard and its own content: %s"
                      % (title, state["why"] if str(e).startswith("timed out") else e))


def dialog_closed(session, title, game, before):
    """The dialog is gone and the table is as it was before it opened, once settled."""
    wait_for("\"%s\" to close" % title, lambda: not session.x.windows_named(title))
    then = table_area(before, game[1])
    state = {}

    def back():
        state["now"] = table_area(settled(session, game[1]), game[1])
        return state["now"] == then

    try:
        wait_for("the table to come back after \"%s\"" % title, back)
    except Failure:
        session.save(state["now"], "table-after")
        session.save(then, "table-before")
        raise Failure("after \"%s\" closed the table differs from before: %s"
                      % (title, state["now"].difference(then)))
