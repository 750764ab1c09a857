#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks what a desktop will read there.

usage: check_install.py CMAKE BUILD_DIR SOURCE_DIR APP_ID

Every file is checked by the desktop's own validator where there is one, and against the other
files where they must agree (the icon the entry names, the type the entry opens, the program
the metainfo provides). Nothing is written outside the temporary folder, except that the
build's install_manifest.txt, which `cmake --install` rewrites, is put back as it was.
"""
import configparser
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def run(args, env):
    result = subprocess.run(args, env=env, capture_output=True, text=True)
    what = " ".join(args)
    if result.returncode:
        what += "\n" + (result.stdout + result.stderr).strip()
    check(result.returncode == 0, what)
    return result.returncode == 0


def install(cmake, build, prefix, env):
    manifest = os.path.join(build, "install_manifest.txt")
    kept = open(manifest, "rb").read() if os.path.exists(manifest) else None
    try:
        return run([cmake, "--install", build, "--prefix", prefix], env)
    finally:
        if kept is None:
            if os.path.exists(manifest):
                os.remove(manifest)
        else:
            with open(manifest, "wb") as f:
                f.write(kept)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def check_program_and_help(prefix, source):
    program = os.path.join(prefix, "bin", "pivra")
    check(os.path.isfile(program) and os.access(program, os.X_OK), "bin/pivra is a program")
    # The place the installed program looks for its page, from its own folder.
    page = os.path.normpath(os.path.join(prefix, "bin", "..", "share", "pivra", "help",
                                         "index.html"))
    with open(os.path.join(source, "resources", "help", "index.html"), "rb") as f:
        wanted = f.read()
    check(os.path.isfile(page) and open(page, "rb").read() == wanted,
          "share/pivra/help/index.html is the help page")


def check_desktop_entry(share, app_id, env):
    path = os.path.join(share, "applications", app_id + ".desktop")
    if not run(["desktop-file-validate", path], env):
        return None
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    fields = entry["Desktop Entry"]
    check(fields.get("Exec") == "pivra %f", "the entry starts pivra with the file")
    check(fields.get("Icon") == app_id, "the entry's icon is named by the id")
    check(fields.get("Terminal") == "false", "the entry needs no terminal")
    check(fields.get("Categories") == "Game;BoardGame;", "the entry is a board game")
    return [t for t in fields.get("MimeType", "").split(";") if t]


def check_icons(share, app_id):
    for size in ICON_SIZES:
        path = os.path.join(share, "icons", "hicolor", "%dx%d" % (size, size), "apps",
                            app_id + ".png")
        got = png_size(path) if os.path.isfile(path) else None
        check(got == (size, size), "icon %dx%d is a PNG of %s" % (size, size, got))


def check_metainfo(share, app_id, env):
    path = os.path.join(share, "metainfo", app_id + ".metainfo.xml")
    if not run(["appstreamcli", "validate", "--no-net", path], env):
        return
    root = ET.parse(path).getroot()
    check(root.findtext("id") == app_id, "the metainfo is the id's")
    check(root.findtext("launchable[@type='desktop-id']") == app_id + ".desktop",
          "the metainfo launches the desktop entry")
    check(root.findtext("provides/binary") == "pivra", "the metainfo provides bin/pivra")
    check(root.find("releases/release[@version='1.6']") is not None, "release 1.6 is listed")


def check_mime(share, app_id, entry_types, env):
    package = os.path.join(share, "mime", "packages", app_id + ".xml")
    types = [t.get("type") for t in ET.parse(package).getroot().iter(MIME_NS + "mime-type")]
    check(len(types) == 1, "the MIME package defines one type: %s" % types)
    check(entry_types == types, "the entry opens the saved game type: %s" % entry_types)
    if not run(["update-mime-database", os.path.join(share, "mime")], env):
        return
    # globs2 lines are weight:type:glob.
    with open(os.path.join(share, "mime", "globs2"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split(":") for line in f if not line.startswith("#")]
    matched = [row[1] for row in rows if len(row) >= 3 and row[2] == "*.dom"]
    check(matched == types[:1], "the database maps *.dom to %s" % matched)


def main():
    cmake, build, source, app_id = sys.argv[1:5]
    with tempfile.TemporaryDirectory(prefix="pivra-install-") as tmp:
        # The tools keep caches and settings under these; keep them in the temporary folder.
        env = dict(os.environ, HOME=tmp, XDG_CACHE_HOME=os.path.join(tmp, "cache"),
                   XDG_DATA_HOME=os.path.join(tmp, "data"),
                   XDG_CONFIG_HOME=os.path.join(tmp, "config"))
        # A staging folder from the caller's shell would send the files elsewhere.
        env.pop("DESTDIR", None)
        prefix = os.path.join(tmp, "prefix")
        if install(cmake, build, prefix, env):
            share = os.path.join(prefix, "share")
            check_program_and_help(prefix, source)
            entry_types = check_desktop_entry(share, app_id, env)
            check_icons(share, app_id)
            check_metainfo(share, app_id, env)
            check_mime(share, app_id, entry_types, env)
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
