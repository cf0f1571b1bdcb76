#!/usr/bin/env python3
"""Renders the picture sheets of assets/pictures to PNG files.

A sheet is an SVG file whose children are <defs> and pictures. A picture is a nested
<svg data-path="folder/name.png" viewBox="..."> drawn in layout units (a 320 x 480 screen).
Whatever a <defs> of any sheet holds can be used by its id in every sheet. A Python file
among the sheets is a generated sheet: its function sheet() returns the SVG text.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import runpy
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

SHEETS = pathlib.Path(__file__).resolve().parent.parent / "pictures"
SVG = "http://www.w3.org/2000/svg"
PIXELS_PER_UNIT = 2272 / 480
REFERENCE = re.compile(r'(?:href="|url\()#([\w-]+)')


def text_of(element):
    return ElementTree.tostring(element, encoding="unicode")


def read_sheets():
    for file in sorted(SHEETS.rglob("*")):
        try:
            if file.suffix == ".svg":
                yield ElementTree.parse(file).getroot()
            elif file.suffix == ".py":
                yield ElementTree.fromstring(runpy.run_path(str(file))["sheet"]())
        except ElementTree.ParseError as error:
            sys.exit(f"{file}: {error}")


def collect(sheets):
    """Returns the shared shapes by id and the pictures by path."""
    shapes, pictures = {}, {}

    def add(table, name, value):
        if name is None or name in table:
            sys.exit(f"a shape or picture has no name, or one that is taken: {name}")
        table[name] = value

    for sheet in sheets:
        for shape in sheet.iterfind(f"{{{SVG}}}defs/*"):
            add(shapes, shape.get("id"), text_of(shape))
        for picture in sheet.iterfind(f"{{{SVG}}}svg"):
            add(pictures, picture.get("data-path"), picture)
    return shapes, pictures


def standalone(path, picture, shapes, palette):
    """Returns one picture as a whole SVG document, with the shapes that it uses."""
    body = "".join(text_of(child) for child in picture)
    used, unread = {}, [body]
    while unread:
        for name in REFERENCE.findall(unread.pop()):
            if name in shapes and name not in used:
                used[name] = shapes[name]
                unread.append(shapes[name])
    content = f"<defs>{''.join(used.values())}</defs>{body}"

    unknown = set(REFERENCE.findall(content)) - set(re.findall(r' id="([\w-]+)"', content))
    unknown |= set(re.findall(r"var\((--[\w-]+)\)", content)) - set(palette)
    if unknown:
        sys.exit(f"{path}: unknown shape or colour: {', '.join(sorted(unknown))}")
    content = re.sub(r"var\((--[\w-]+)\)", lambda match: palette[match[1]], content)

    box = picture.get("viewBox")
    width, height = (round(float(side) * PIXELS_PER_UNIT) for side in box.split()[2:])
    return (
        f'<svg xmlns="{SVG}" width="{width}" height="{height}" viewBox="{box}" preserveAspectRatio="none" '
        f'font-family="Skranji" stroke-linejoin="round" stroke-linecap="round">{content}</svg>'
    )


def font_environment(fonts, work):
    """Lets the renderer see the game's fonts and no others, so captions are alike on every machine."""
    configuration = work / "fonts.conf"
    configuration.write_text(
        f"<fontconfig><dir>{escape(str(fonts.resolve()))}</dir>"
        f"<cachedir>{escape(str(work.resolve()))}</cachedir></fontconfig>"
    )
    return {**os.environ, "FONTCONFIG_FILE": str(configuration.resolve())}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--fonts", type=pathlib.Path, required=True, help="the folder of the fonts")
    parser.add_argument("--work", type=pathlib.Path, required=True, help="where to note what is up to date")
    parser.add_argument("--output", type=pathlib.Path, required=True, help="where the pictures go")
    options = parser.parse_args()

    ElementTree.register_namespace("", SVG)
    palette = dict(re.findall(r"(--[\w-]+):\s*([^;]+);", (SHEETS / "palette.css").read_text()))
    shapes, pictures = collect(read_sheets())

    options.work.mkdir(parents=True, exist_ok=True)
    options.output.mkdir(parents=True, exist_ok=True)
    environment = font_environment(options.fonts, options.work)
    record = options.work / "rendered.json"
    rendered = json.loads(record.read_text()) if record.exists() else {}
    record.unlink(missing_ok=True)

    def render(path):
        document = standalone(path, pictures[path], shapes, palette).encode()
        digest = hashlib.sha256(document).hexdigest()
        target = options.output / path
        if rendered.get(path) != digest or not target.exists():
            target.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["rsvg-convert", "--output", target], input=document, env=environment, check=True)
        return path, digest

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        record.write_text(json.dumps(dict(pool.map(render, pictures))))


if __name__ == "__main__":
    main()
