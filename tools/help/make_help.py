#!/usr/bin/env python3
"""Writes the help pages that INSTRUCTIONS opens, one folder per language.

    python3 tools/help/make_help.py SOURCES CAPTIONS OUTPUT [STAMP]

SOURCES holds one text source per interface language (en.xml, de.xml, ...),
CAPTIONS the program's caption documents (resources/languages). Each source
is written into OUTPUT/Talvendo_<suffix>/: index.html, the start page that
lists the categories, and one page per category. The page names must match
the help table of core/Links.cpp; the tests open every one of them.

A source says what to write, never how: the layout, the headings' order,
the links and the escaping are done here once for all seven languages.
Button names, setting names and other texts the competitor sees on screen
are written as <c k="KEY"/> and come from the language's caption document,
so the help always uses the program's own words. Everything is escaped;
the pages carry no script and link only to each other.

Source elements: <help> holds <words> (<w id="..."> for the page furniture),
<start> and one <page category="N"> per category. <start> holds <intro> and
<section title="...">; a page holds <intro> and the five <section kind="...">
(stages, settings, entry, scoring, results). Blocks: <p>, <ul>/<ol> of <li>,
<dl> of <setting key="CAPTIONKEY">, <example>, <table> of <tr> of <th>/<td>.
Inline: <c k="CAPTIONKEY"/>, <k> (a key), <b>, <i>, <a category="N"/>.
"""
import html
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# The interface languages in the order of the language list, with the
# suffix of their help (the one the help file names have always used), the
# file name of their caption document and source, and their HTML language.
LANGUAGES = [
    ("en", "en", "en"),
    ("gr", "de", "de"),
    ("sp", "es", "es"),
    ("fr", "fr", "fr"),
    ("tr", "tr", "tr"),
    ("chn_trad", "zh_Hant", "zh-Hant"),
    ("chn_smp", "zh_Hans", "zh-Hans"),
]

# The category pages, by category number, in the order of the main menu's
# two columns: memory categories, then calculation categories.
PAGES = {
    1: "speed-cards.html",
    2: "numbers-marathon.html",
    3: "binary-digits.html",
    4: "names-and-faces.html",
    5: "flash-numbers.html",
    11: "spoken-numbers.html",
    13: "number-shape-recognition.html",
    6: "mental-additions.html",
    7: "mental-multiplications.html",
    8: "mental-square-roots.html",
    9: "calendar-dates.html",
    10: "flash-anzan.html",
    12: "mental-division.html",
}
MEMORY = [1, 2, 3, 4, 5, 11, 13]
CALCULATION = [6, 7, 8, 9, 10, 12]
START_PAGE = "index.html"

SECTIONS = ["stages", "settings", "entry", "scoring", "results"]
WORDS = SECTIONS + ["example", "memory", "calculation", "contents", "languages"]

STYLE = """
body { margin: 0; background: #c5d6ed; color: #101828;
  font-family: Tahoma, Verdana, "DejaVu Sans", "Microsoft JhengHei", "Microsoft YaHei",
    "WenQuanYi Micro Hei", sans-serif; font-size: 15px; line-height: 1.5; }
header { background: #0b0367; color: #fff; padding: 10px 24px; }
header a { color: #fff; }
header .home { font-weight: bold; text-decoration: none; }
nav.languages { font-size: 13px; margin-top: 4px; }
nav.languages span { font-weight: bold; }
main { max-width: 920px; margin: 16px auto 32px; background: #fff; padding: 8px 32px 24px;
  border: 1px solid #8aa4c8; }
h1 { color: #000080; font-size: 24px; }
h2 { color: #b00000; font-size: 18px; border-bottom: 1px solid #c5d6ed; margin-top: 26px; }
.ui { font-weight: bold; color: #000080; }
kbd { border: 1px solid #8aa4c8; border-radius: 3px; background: #eef3fa; padding: 0 4px;
  font-family: inherit; }
dt { font-weight: bold; color: #000080; margin-top: 10px; }
dd { margin-left: 24px; }
.example { background: #f7ffd8; border: 1px solid #c8d890; padding: 6px 14px; margin: 12px 0; }
.example .label { font-weight: bold; }
table { border-collapse: collapse; margin: 10px 0; }
th, td { border: 1px solid #8aa4c8; padding: 2px 10px; text-align: center; }
th { background: #eef3fa; }
ul.categories li { margin: 4px 0; }
footer { text-align: center; font-size: 13px; margin-bottom: 24px; }
"""


class SourceError(Exception):
    pass


def where(source, element):
    return f"{source}: <{element.tag}>"


def load_captions(path):
    root = ET.parse(path).getroot()
    text = root.find("Text")
    if text is None:
        raise SourceError(f"{path}: no <Text>")
    return {child.tag: (child.text or "") for child in text}


def load_language_names(path):
    """The language list's own names ("Türkçe" of " Türkçe (Turkish)")."""
    root = ET.parse(path).getroot()
    names = []
    for index in range(1, len(LANGUAGES) + 1):
        node = root.find(f"Text{index}")
        if node is None:
            raise SourceError(f"{path}: no <Text{index}>")
        name = (node.text or "").strip()
        names.append(name.split("(")[0].strip() or name)
    return names


class Renderer:
    """Turns one language's source elements into HTML, every text escaped."""

    def __init__(self, source, captions, words):
        self.source = source
        self.captions = captions
        self.words = words

    def caption(self, element, key):
        if key is None or key not in self.captions or not self.captions[key].strip():
            raise SourceError(f"{where(self.source, element)} names the caption {key!r}, which the language lacks")
        return self.captions[key].strip()

    def check_attributes(self, element, allowed):
        unknown = set(element.attrib) - set(allowed)
        if unknown:
            raise SourceError(f"{where(self.source, element)} has unknown attributes {sorted(unknown)}")

    def inline(self, element):
        """The mixed content of an element: its text and inline children."""
        out = [html.escape(element.text or "")]
        for child in element:
            out.append(self.inline_element(child))
            out.append(html.escape(child.tail or ""))
        return "".join(out)

    def inline_element(self, element):
        tag = element.tag
        if tag == "c":
            self.check_attributes(element, ["k"])
            if len(element) or (element.text or "").strip():
                raise SourceError(f"{where(self.source, element)} takes no content")
            return f'<span class="ui">{html.escape(self.caption(element, element.get("k")))}</span>'
        if tag in ("k", "b", "i"):
            self.check_attributes(element, [])
            name = {"k": "kbd", "b": "strong", "i": "em"}[tag]
            return f"<{name}>{self.inline(element)}</{name}>"
        if tag == "a":
            self.check_attributes(element, ["category"])
            category = self.category_number(element)
            text = self.inline(element) if (element.text or len(element)) else html.escape(
                self.caption(element, f"Category{category}"))
            return f'<a href="{PAGES[category]}">{text}</a>'
        raise SourceError(f"{where(self.source, element)} is not an inline element")

    def category_number(self, element):
        try:
            category = int(element.get("category", ""))
        except ValueError:
            category = 0
        if category not in PAGES:
            raise SourceError(f"{where(self.source, element)} names no category page")
        return category

    def blocks(self, element):
        if (element.text or "").strip():
            raise SourceError(f"{where(self.source, element)} holds loose text; put it in <p>")
        out = []
        for child in element:
            out.append(self.block(child))
            if (child.tail or "").strip():
                raise SourceError(f"{where(self.source, child)} is followed by loose text")
        return "\n".join(out)

    def block(self, element):
        tag = element.tag
        if tag == "p":
            self.check_attributes(element, [])
            return f"<p>{self.inline(element)}</p>"
        if tag in ("ul", "ol"):
            self.check_attributes(element, [])
            items = [self.item(child, "li") for child in self.children(element)]
            return f"<{tag}>\n" + "\n".join(f"<li>{item}</li>" for item in items) + f"\n</{tag}>"
        if tag == "dl":
            self.check_attributes(element, [])
            rows = []
            for child in self.children(element):
                if child.tag != "setting":
                    raise SourceError(f"{where(self.source, child)} does not belong in <dl>")
                self.check_attributes(child, ["key"])
                term = html.escape(self.caption(child, child.get("key")))
                rows.append(f"<dt>{term}</dt>\n<dd>{self.inline(child)}</dd>")
            return "<dl>\n" + "\n".join(rows) + "\n</dl>"
        if tag == "example":
            self.check_attributes(element, [])
            # The word carries its language's punctuation ("Example:", "範例：").
            label = self.words["example"]
            gap = "" if label.endswith("\uff1a") else " "
            return (f'<div class="example"><p><span class="label">{html.escape(label)}</span>{gap}'
                    f'{self.inline(element)}</p></div>')
        if tag == "table":
            self.check_attributes(element, [])
            rows = []
            for row in self.children(element):
                if row.tag != "tr":
                    raise SourceError(f"{where(self.source, row)} does not belong in <table>")
                cells = []
                for cell in self.children(row):
                    if cell.tag not in ("th", "td"):
                        raise SourceError(f"{where(self.source, cell)} does not belong in <tr>")
                    cells.append(f"<{cell.tag}>{self.inline(cell)}</{cell.tag}>")
                rows.append("<tr>" + "".join(cells) + "</tr>")
            return "<table>\n" + "\n".join(rows) + "\n</table>"
        raise SourceError(f"{where(self.source, element)} is not a block element")

    def children(self, element):
        if (element.text or "").strip():
            raise SourceError(f"{where(self.source, element)} holds loose text")
        for child in element:
            if (child.tail or "").strip():
                raise SourceError(f"{where(self.source, child)} is followed by loose text")
        return list(element)

    def item(self, element, tag):
        if element.tag != tag:
            raise SourceError(f"{where(self.source, element)} is not <{tag}>")
        self.check_attributes(element, [])
        return self.inline(element)


def page_html(lang, title, body, language_bar, home_text, footer):
    return (
        "<!DOCTYPE html>\n"
        f'<html lang="{lang}">\n<head>\n<meta charset="utf-8">\n'
        f"<title>{html.escape(title)}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n"
        f'<header><a class="home" href="{START_PAGE}">{html.escape(home_text)}</a>\n{language_bar}</header>\n'
        f"<main>\n{body}\n</main>\n{footer}</body>\n</html>\n"
    )


def language_bar(page, current, names, label):
    links = []
    for index, (suffix, _, _) in enumerate(LANGUAGES):
        name = html.escape(names[index])
        if index == current:
            links.append(f"<span>{name}</span>")
        else:
            links.append(f'<a href="../Talvendo_{suffix}/{page}">{name}</a>')
    # Plain separators, so that the bar reads well in the simplest viewer.
    return f'<nav class="languages" aria-label="{html.escape(label)}">' + " | ".join(links) + "</nav>"


def build_language(index, source_path, captions_path, names, out_dir):
    suffix, _, lang = LANGUAGES[index]
    source = str(source_path)
    root = ET.parse(source_path).getroot()
    if root.tag != "help":
        raise SourceError(f"{source}: the root is not <help>")
    captions = load_captions(captions_path)

    words_node = root.find("words")
    if words_node is None:
        raise SourceError(f"{source}: no <words>")
    words = {}
    for w in words_node:
        if w.tag != "w" or not w.get("id"):
            raise SourceError(f"{where(source, w)} does not belong in <words>")
        words[w.get("id")] = (w.text or "").strip()
    missing = [w for w in WORDS if not words.get(w)]
    if missing:
        raise SourceError(f"{source}: <words> lacks {missing}")

    render = Renderer(source, captions, words)
    title = captions.get("Title", "").strip()
    instructions = captions.get("ButtonCaption10", "").strip()
    if not title or not instructions:
        raise SourceError(f"{captions_path}: no Title or ButtonCaption10")
    home_text = f"{title} \u2013 {instructions}"
    footer = f'<footer><a href="{START_PAGE}">{html.escape(words["contents"])}</a></footer>\n'

    pages = {}
    for node in root.findall("page"):
        category = render.category_number(node)
        if category in pages:
            raise SourceError(f"{where(source, node)}: category {category} twice")
        pages[category] = node
    missing = sorted(set(PAGES) - set(pages))
    if missing:
        raise SourceError(f"{source}: no page for the categories {missing}")
    start = root.find("start")
    if start is None:
        raise SourceError(f"{source}: no <start>")
    for child in root:
        if child.tag not in ("words", "start", "page"):
            raise SourceError(f"{where(source, child)} does not belong in <help>")

    folder = out_dir / f"Talvendo_{suffix}"
    folder.mkdir(parents=True, exist_ok=True)
    written = set()

    def write(name, text):
        (folder / name).write_bytes(text.encode("utf-8"))
        written.add(name)

    # The start page: its own text, then the two columns of the main menu.
    body = [f"<h1>{html.escape(title)}</h1>"]
    for child in start:
        if child.tag == "intro":
            render.check_attributes(child, [])
            body.append(render.blocks(child))
        elif child.tag == "section":
            render.check_attributes(child, ["title"])
            if not (child.get("title") or "").strip():
                raise SourceError(f"{where(source, child)} has no title")
            body.append(f"<h2>{html.escape(child.get('title').strip())}</h2>")
            body.append(render.blocks(child))
        else:
            raise SourceError(f"{where(source, child)} does not belong in <start>")
    for group in ("memory", "calculation"):
        body.append(f"<h2>{html.escape(words[group])}</h2>")
        items = []
        for category in (MEMORY if group == "memory" else CALCULATION):
            name = html.escape(captions[f"Category{category}"].strip())
            items.append(f'<li><a href="{PAGES[category]}">{name}</a></li>')
        body.append('<ul class="categories">\n' + "\n".join(items) + "\n</ul>")
    bar = language_bar(START_PAGE, index, names, words["languages"])
    write(START_PAGE, page_html(lang, f"{title} \u2013 {instructions}", "\n".join(body), bar, home_text, ""))

    # The category pages: the category's caption, its introduction and the
    # five sections in one order on every page.
    for category, page in PAGES.items():
        node = pages[category]
        name = captions.get(f"Category{category}", "").strip()
        if not name:
            raise SourceError(f"{captions_path}: no Category{category}")
        body = [f"<h1>{html.escape(name)}</h1>"]
        kinds = []
        for child in node:
            if child.tag == "intro":
                render.check_attributes(child, [])
                body.append(render.blocks(child))
            elif child.tag == "section":
                render.check_attributes(child, ["kind"])
                kind = child.get("kind")
                if kind not in SECTIONS:
                    raise SourceError(f"{where(source, child)} has the unknown kind {kind!r}")
                kinds.append(kind)
                body.append(f'<h2 id="{kind}">{html.escape(words[kind])}</h2>')
                body.append(render.blocks(child))
            else:
                raise SourceError(f"{where(source, child)} does not belong in <page>")
        if kinds != SECTIONS:
            raise SourceError(f"{source}: the page of category {category} has the sections {kinds}, not {SECTIONS}")
        bar = language_bar(page, index, names, words["languages"])
        write(page, page_html(lang, f"{name} \u2013 {instructions}", "\n".join(body), bar, home_text, footer))

    # Pages of an older build that no longer exist would still open.
    for stale in folder.glob("*.html"):
        if stale.name not in written:
            stale.unlink()


def main(argv):
    if len(argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    sources, captions, out_dir = Path(argv[1]), Path(argv[2]), Path(argv[3])
    try:
        names = load_language_names(captions / "list.xml")
        for index, (_, file_stem, _) in enumerate(LANGUAGES):
            build_language(index, sources / f"{file_stem}.xml", captions / f"{file_stem}.xml", names, out_dir)
    except (SourceError, ET.ParseError, OSError) as error:
        print(f"make_help.py: {error}", file=sys.stderr)
        return 1
    if len(argv) == 5:
        Path(argv[4]).write_text("help pages written\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
