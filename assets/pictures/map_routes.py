"""The dotted lines from each checkpoint to the next."""

import math

import map_layout
from curves import evenly, pair

DOT_SPACING = 8.5
DOT_ROOM = 3.5

# A dark dot in a pale ring shows on grass, planks and snow, even while the line is faded.
DOT = """
<g id="map-route-dot">
  <circle r="2.9" fill="var(--parchment-light)" stroke="var(--ink)" stroke-width=".45"/>
  <circle r="2" fill="var(--red-dark)"/>
  <circle cx="-.25" cy="-.35" r="1.45" fill="var(--red)"/>
</g>"""


def picture(part, line):
    """The game centres the picture on the line's position, so it reaches equally far to either side of that."""
    way = map_layout.route(line)
    between_badges = [p for p in way if min(abs(p - way[0]), abs(p - way[-1])) > map_layout.BADGE_RADIUS - 2]
    dots = [dot - map_layout.LINE_CENTRES[line] for dot in evenly(between_badges, DOT_SPACING)]
    reach_x = math.ceil(max(abs(dot.real) for dot in dots) + DOT_ROOM)
    reach_y = math.ceil(max(abs(dot.imag) for dot in dots) + DOT_ROOM)
    return (
        f'<svg data-path="map_{part}_layer/sprites/map_line{line}.png" '
        f'viewBox="{-reach_x} {-reach_y} {2 * reach_x} {2 * reach_y}">'
        + "".join(f'<use href="#map-route-dot" transform="translate({pair(dot)})"/>' for dot in dots)
        + "</svg>"
    )


def sheet():
    pictures = "".join(picture(part, line) for part, lines in map_layout.PART_LINES.items() for line in lines)
    return f'<svg xmlns="http://www.w3.org/2000/svg"><defs>{DOT}</defs>{pictures}</svg>'
