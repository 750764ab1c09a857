"""Fails when a shipped language is not complete: lupdate reads the sources again into a copy of
each translations/pivra_<language>.ts, so a new text not yet in the files shows up unfinished
and a text gone from the sources shows up vanished. Each translation keeps its source's %1,
%2... and the spaces at its ends (the game puts numbers after some), and each language also has
its desktop entry's Name and Comment, its AppStream summary and its help page.

Usage: check_translations.py SOURCE_DIR LUPDATE TS... -- LUPDATE_ARGUMENTS..."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def edges(text):
    return len(text) - len(text.lstrip()), len(text) - len(text.rstrip())


def message_problems(ts_path):
    problems = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text or ""
            where = "%s: %r" % (name, source)
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append("%s is %s" % (where, "not translated" if kind == "unfinished"
                                                 and not text else kind))
            elif not text:
                problems.append("%s has an empty translation" % where)
            elif sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                problems.append("%s: %r does not keep its %%1, %%2..." % (where, text))
            elif edges(source) != edges(text):
                problems.append("%s: %r has other spaces at its ends" % (where, text))
    return problems


def desktop_problems(source_dir, language):
    problems = []
    folder = os.path.join(source_dir, "resources", "desktop")
    with open(os.path.join(folder, "io.github.pivra.Pivra.desktop"), encoding="utf-8") as f:
        entry = f.read()
    for key in ("Name", "Comment"):
        if not re.search(r"^%s\[%s\]=\S" % (key, re.escape(language)), entry, re.M):
            problems.append("the desktop entry has no %s[%s]" % (key, language))
    metainfo = ET.parse(os.path.join(folder, "io.github.pivra.Pivra.metainfo.xml")).getroot()
    if not any(s.get(XML_LANG) == language and (s.text or "").strip()
               for s in metainfo.iter("summary")):
        problems.append("the metainfo has no summary in %s" % language)
    if not os.path.isfile(os.path.join(source_dir, "resources", "help", language, "index.html")):
        problems.append("there is no help page resources/help/%s/index.html" % language)
    return problems


def main():
    split = sys.argv.index("--")
    source_dir, lupdate, *ts_files = sys.argv[1:split]
    arguments = sys.argv[split + 1:]
    scratch = tempfile.mkdtemp(prefix="pivra-ts-")
    failed = False
    try:
        copies = []
        for ts in ts_files:
            copies.append(os.path.join(scratch, os.path.basename(ts)))
            shutil.copy(ts, copies[-1])
        run = subprocess.run([lupdate, *arguments, "-ts", *copies], cwd=source_dir,
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        for ts, copy in zip(ts_files, copies):
            language = re.match(r"pivra_(.+)\.ts$", os.path.basename(ts))[1]
            problems = message_problems(copy) + desktop_problems(source_dir, language)
            for problem in problems:
                print("%s: %s" % (os.path.relpath(ts, source_dir), problem))
            failed = failed or bool(problems)
            print("%s: %s" % (language, "incomplete" if problems else "complete"))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if failed:
        print("Update the .ts files with `cmake --build build --target pivra_lupdate`, then "
              "translate what is unfinished (Qt Linguist, or any editor).")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
