#!/usr/bin/env python3
"""The real program started with nothing to show it on: one line on stderr saying what is
missing and what to set, exit status 1, no abort.

    no_display.py PIVRA_BINARY
"""
import os
import subprocess
import sys

CASES = [
    ("DISPLAY unset", {}, "DISPLAY is not set"),
    ("a display with no server", {"DISPLAY": ":987"}, "cannot open the X display \":987\""),
    ("Wayland without XWayland", {"WAYLAND_DISPLAY": "wayland-987"}, "no XWayland"),
]


def main():
    binary = sys.argv[1]
    failures = 0
    for name, extra, expected in CASES:
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
        env.update(extra)
        run = subprocess.run([binary], env=env, capture_output=True, text=True, timeout=60)
        lines = run.stderr.strip().splitlines()
        problems = []
        if run.returncode != 1:
            problems.append("exit status %d, not 1" % run.returncode)
        if len(lines) != 1 or expected not in lines[0]:
            problems.append("stderr %r does not say %r in one line" % (run.stderr, expected))
        if problems:
            failures += 1
            print("%s: %s" % (name, "; ".join(problems)))
        else:
            print("%s: %s" % (name, lines[0]))
    print("%d passed, %d failed" % (len(CASES) - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
