#!/usr/bin/env python3
"""Writes the shipped translations data/Languages/French.txt, German.txt and Russian.txt from
the English template data/Languages/English.txt: every key of the template gets its translation
from the tables in this directory (the tables are keyed by the English text, with a few
property paths of their own where one English word needs two translations). A text missing
from a table stops the script, so no file ships half English. French and German are written in
Windows-1252 (LanguageCharset 0), Russian in Windows-1251 (LanguageCharset 204).

    tools/languages/make_languages.py        # from the repository's root
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import french  # noqa: E402
import german  # noqa: E402
import russian  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANGUAGES = os.path.join(ROOT, "data", "Languages")

# Language name, table module, Windows font character set, Python codec, help file suffix.
TARGETS = [
    ("French", french, 0, "cp1252", "_fr"),
    ("German", german, 0, "cp1252", "_de"),
    ("Russian", russian, 204, "cp1251", "_ru"),
]

HELP_FILES = ["tavuri.rtf", "misc.rtf", "whatsnew.rtf", "whatsold.rtf", "rules.rtf",
              "menu.rtf", "trouble.rtf"]


def translate(table, key, english, missing):
    if key == "LanguageCharset":
        return None
    if key in HELP_FILES:
        return None
    if key in table.BY_PATH:
        return table.BY_PATH[key]
    if english in table.TEXTS:
        return table.TEXTS[english]
    missing.append(english)
    return english


def main():
    with open(os.path.join(LANGUAGES, "English.txt"), encoding="ascii") as f:
        template = f.read().split("\n")
    failed = False
    for name, table, charset, codec, suffix in TARGETS:
        out, missing = [], []
        out.extend(table.HEADER)
        in_header = True
        for line in template:
            if in_header and line.startswith(";"):
                continue  # the template's own header
            in_header = False
            if not line or line.startswith(";") or line.startswith("["):
                out.append(line)
                continue
            key, english = line.split("=", 1)
            if key == "LanguageCharset":
                out.append("LanguageCharset=%d" % charset)
            elif key in HELP_FILES:
                out.append("%s=%s%s.rtf" % (key, key[:-4], suffix))
            else:
                value = translate(table, key, english, missing)
                # A value with blanks at its ends keeps them inside quotes.
                if value != value.strip():
                    value = '"%s"' % value
                out.append("%s=%s" % (key, value))
        if missing:
            failed = True
            print("%s: %d texts without a translation:" % (name, len(missing)))
            for m in sorted(set(missing)):
                print("    %r" % m)
            continue
        data = "\r\n".join(out).rstrip("\r\n") + "\r\n"
        with open(os.path.join(LANGUAGES, name + ".txt"), "wb") as f:
            f.write(data.encode(codec))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
