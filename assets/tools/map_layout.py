"""Where the game puts things on the map, read from its layout table so that the pictures cannot drift from it.

Points are measured on the whole map, from its top left corner.
"""

import math
import pathlib
import re
import sys

TABLE = pathlib.Path(__file__).resolve().parents[2] / "src/resources/GameParamsTables.h"

PART_WIDTH, PART_HEIGHT = 324.5, 480
WIDTH, HEIGHT = 2 * PART_WIDTH, 2 * PART_HEIGHT
PART_CORNERS = {1: PART_HEIGHT * 1j, 2: PART_WIDTH + PART_HEIGHT * 1j, 3: PART_WIDTH + 0j, 4: 0j}
PART_CHECKPOINTS = {
    1: (2, 3, 4, 5, 6, 7, 8, 9, 13, 15, 16),
    2: (10, 11, 12, 14),
    3: (18, 23, 22, 21),
    4: (17, 19, 20, 24, 25, 26, 1),
}
PART_LINES = {
    1: (2, 3, 4, 5, 6, 7, 8, 9, 14, 15),
    2: (10, 11, 12, 13),
    3: (17, 18, 21, 22, 23),
    4: (1, 16, 19, 20, 24, 25),
}
BADGE_RADIUS = 13.5

_POINT = re.compile(r"\{\s*(-?[\d.]+)F?\s*,\s*(-?[\d.]+)F?\s*\}")
_SOURCE = TABLE.read_text()


def _read_points(name, part, count):
    """Returns the points that follow the first mention of a name in the table."""
    mention = re.search(rf"\b{name}\b[^;]*", _SOURCE)
    found = _POINT.findall(mention[0])[:count] if mention else []
    if len(found) < count:
        sys.exit(f"{TABLE}: expected {count} point(s) after {name}")
    return [PART_CORNERS[part] + complex(float(x), PART_HEIGHT - float(y)) for x, y in found]


def position(member, part):
    return _read_points(f"GameParams::{member}", part, 1)[0]


# The centre of each checkpoint's badge, which hangs from its position.
BADGES = {
    number: top + BADGE_RADIUS * 1j
    for part, numbers in PART_CHECKPOINTS.items()
    for number, top in zip(numbers, _read_points(f"MAP_PART{part}_CHECKPOINTS", part, len(numbers)))
}
LINE_CENTRES = {line: position(f"mapLine{line}Position", part) for part, lines in PART_LINES.items() for line in lines}


def route(line):
    """Returns the way from badge `line` to the next: an arc through the line's position, with a slight sway."""
    start, end = BADGES[line], BADGES[line + 1]
    bulge = LINE_CENTRES[line] - (start + end) / 2
    sway = (end - start) * 0.045j * (-1) ** line
    steps = [index / 80 for index in range(81)]
    return [start + (end - start) * t + bulge * 4 * t * (1 - t) + sway * math.sin(math.tau * t) for t in steps]
