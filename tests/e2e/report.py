"""What the game tells about itself on its standard output with PIVRA_REPORT set: where its
toolbar buttons are once it is up, then with each status line where the hand's dominoes and
the down's place are, the hand's pips and the open ends of the four arms."""
import queue
import threading


class Table:
    """One status line and the lines printed with it."""

    def __init__(self, status):
        self.status = status
        self.spots = {}
        self.pips = {}
        self.ends = None  # the open ends of arms 1..4; 7 is a closed end

    def hand(self):
        """The hand's dominoes in the order of their hand slots, as (low, high) pips."""
        return [self.pips[k] for k in sorted(self.pips, key=lambda name: int(name[4:]))]


class Report:
    def __init__(self, stream):
        self.lines = queue.Queue()
        self.buttons = {}
        self.controls = {}  # a dialog's controls: name: (x, y) in its window
        self.panes = {}  # index: ((left, top, right, bottom), text), the latest of each
        self.ready = False
        self.tables = []
        self.not_minimized = 0
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            self.lines.put(line.rstrip("\n"))

    def drain(self):
        while True:
            try:
                line = self.lines.get_nowait()
            except queue.Empty:
                return
            self._take(line)

    def _take(self, line):
        words = line.split(" ")
        last = self.tables[-1] if self.tables else None
        if words[0] == "status:":
            self.tables.append(Table(line[len("status: "):]))
        elif line == "not minimized":
            self.not_minimized += 1
        elif words[0] == "ready":
            self.ready = True
        elif words[0] == "button" and len(words) == 4:
            self.buttons[words[1]] = (int(words[2]), int(words[3]))
        elif words[0] == "spot" and len(words) == 4 and last:
            last.spots[words[1]] = (int(words[2]), int(words[3]))
        elif words[0] == "pips" and len(words) == 4 and last:
            last.pips[words[1]] = (int(words[2]), int(words[3]))
        elif words[0] == "control" and len(words) == 4:
            self.controls[words[1]] = (int(words[2]), int(words[3]))
        elif words[0] == "pane" and len(words) >= 6:
            self.panes[int(words[1])] = (tuple(map(int, words[2:6])), " ".join(words[6:]))
        elif words[0] == "ends" and len(words) == 5 and last:
            last.ends = [int(w) for w in words[1:]]

    def mark(self):
        """A place in the report; statuses after it are the ones looked for next."""
        self.drain()
        return len(self.tables)

    def find(self, status, since=0):
        """The first table with this status after the mark, once its hand and the down's place
        are reported (the down's place comes last but the open ends)."""
        self.drain()
        for k in range(since, len(self.tables)):
            table = self.tables[k]
            if table.status == status and ("down" in table.spots or k + 1 < len(self.tables)):
                return table
        return None

    def statuses(self, since=0):
        self.drain()
        return [t.status for t in self.tables[since:]]
