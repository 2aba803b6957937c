#!/usr/bin/env python3
"""Writes the help pages data/Help/*.rtf from the text sources beside this script.

Sources: tools/help/<language>/<page>.txt, language en, fr, de or ru; the pages are written as
<page>.rtf (English) and <page>_<language>.rtf. Run from anywhere:
    python3 tools/help/make_help.py
The markup, one block per paragraph (blocks are separated by blank lines):
    = Title                 the page's heading
    == Section              a section heading
    - item                  a bulleted paragraph (one per line)
    | cell | cell |         a table row (one per line; the first row is the heading, a row of
                            dashes is left out)
    **bold** inside any text
    [[Tavuri.Name.Caption]] the caption of a menu item or button in the page's language, and
    [[msg:English text]]    a message in it, both read from data/Languages (written by
                            tools/languages/make_languages.py, which is to run first), so the
                            help names exactly what the menus show
Lines of one paragraph are joined with a blank. English, French and German pages are written in
Windows-1252, the Russian ones in Windows-1251 (\\ansicpg1251, a font with \\fcharset204), each
character that the code page lacks as \\uN.
"""
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent.parent / "data" / "Help"
PAGES = ["tavuri", "misc", "whatsnew", "whatsold", "rules", "menu", "trouble"]
LANGUAGES = {"en": ("", 1252, 0), "fr": ("_fr", 1252, 0), "de": ("_de", 1252, 0),
             "ru": ("_ru", 1251, 204)}
LANGUAGE_FILES = {"en": ("English", "ascii"), "fr": ("French", "cp1252"),
                  "de": ("German", "cp1252"), "ru": ("Russian", "cp1251")}


def language_texts(language):
    """The language file's sections as {section: {key: value}}."""
    name, codec = LANGUAGE_FILES[language]
    path = HERE.parent.parent / "data" / "Languages" / (name + ".txt")
    sections, current = {}, None
    for line in path.read_bytes().decode(codec).splitlines():
        if line.startswith("["):
            current = sections.setdefault(line.strip("[] ").lower(), {})
        elif current is not None and line and not line.startswith(";") and "=" in line:
            key, value = line.split("=", 1)
            value = value.strip()
            if len(value) >= 2 and value[0] == value[-1] == '"':
                value = value[1:-1]
            current[key.strip()] = value
    return sections


def menu_name(caption):
    """A caption as the menu shows it: without its "&" marks and a trailing "..."."""
    caption = re.sub(r"&(.)", r"\1", caption)
    return caption[:-3].rstrip() if caption.endswith("...") else caption


def resolve_names(source, texts):
    def name(match):
        key = match.group(1)
        if key.startswith("msg:"):
            value = texts.get("messages", {}).get(key[4:])
        else:
            value = texts.get("translations", {}).get(key)
            value = menu_name(value) if value else value
        if not value:
            raise SystemExit("no text for [[%s]]" % key)
        return value
    return re.sub(r"\[\[(.+?)\]\]", name, source)


def escape(text, codepage):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ch == "\t":
            out.append("\\tab ")
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                byte = ch.encode("cp%d" % codepage)
                out.append("".join("\\'%02x" % b for b in byte))
            except UnicodeEncodeError:
                code = ord(ch)
                if code > 0xFFFF:
                    raise SystemExit("character beyond the BMP: %r" % ch)
                out.append("\\u%d?" % (code - 65536 if code > 32767 else code))
    return "".join(out)


def inline(text, codepage):
    parts = re.split(r"\*\*(.+?)\*\*", text)
    out = []
    for i, part in enumerate(parts):
        if i % 2:
            out.append("{\\b " + escape(part, codepage) + "}")
        else:
            out.append(escape(part, codepage))
    return "".join(out)


def blocks(source):
    block = []
    for line in source.splitlines():
        if line.strip() == "":
            if block:
                yield block
            block = []
        else:
            block.append(line.rstrip())
    if block:
        yield block


def page(source, codepage, charset):
    body = []
    for block in blocks(source):
        first = block[0]
        if first.startswith("== "):
            body.append("\\pard\\sb240\\sa80\\keepn\\cf2\\b\\fs26 %s\\b0\\cf0\\fs20\\par"
                        % inline(first[3:], codepage))
            block = block[1:]
        elif first.startswith("= "):
            body.append("\\pard\\qc\\sa200\\cf1\\b\\fs34 %s\\b0\\cf0\\fs20\\par"
                        % inline(first[2:], codepage))
            block = block[1:]
        if not block:
            continue
        if block[0].startswith("- "):
            for item in block:
                body.append("\\pard\\li360\\fi-240\\sa40\\bullet  %s\\par"
                            % inline(item[2:].strip(), codepage))
        elif block[0].startswith("|"):
            for index, row in enumerate(block):
                cells = [c.strip() for c in row.strip().strip("|").split("|")]
                if all(re.fullmatch(r"-+", c) for c in cells):
                    continue
                if index == 0:  # the heading row
                    cells = ["**%s**" % c if c else c for c in cells]
                width = 9000 // len(cells)
                defs = "".join("\\cellx%d" % (width * (k + 1)) for k in range(len(cells)))
                body.append("\\trowd\\trgaph80%s\\pard\\intbl %s\\cell\\row"
                            % (defs, "\\cell ".join(inline(c, codepage) for c in cells)))
            body.append("\\pard\\sa60\\par")
        else:
            body.append("\\pard\\sa120 %s\\par" % inline(" ".join(block), codepage))
    header = ("{\\rtf1\\ansi\\ansicpg%d\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset%d Liberation Sans;}}"
              "{\\colortbl ;\\red128\\green0\\blue0;\\red0\\green0\\blue128;}"
              "{\\*\\generator make_help.py;}\\viewkind4\\uc1\\f0\\fs20\n" % (codepage, charset))
    return header + "\n".join(body) + "\n}\n"


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for language, (suffix, codepage, charset) in LANGUAGES.items():
        texts = language_texts(language)
        for name in PAGES:
            source = resolve_names(
                (HERE / language / (name + ".txt")).read_text(encoding="utf-8"), texts)
            (OUT / (name + suffix + ".rtf")).write_bytes(
                page(source, codepage, charset).encode("ascii"))


if __name__ == "__main__":
    main()
