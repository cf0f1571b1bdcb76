"""The land board's forest glade: its background, its two strips and their trees.

The phrase is written in pale gold anywhere in the upper third, so that part stays dark and calm.
"""

import math
import random

DEFS = """
<linearGradient id="glade-air" x2="0" y2="1">
  <stop offset=".1" stop-color="#0f2f2b"/><stop offset=".34" stop-color="#1a4a3e"/>
  <stop offset=".56" stop-color="#3f8460"/><stop offset=".7" stop-color="#8cbb72"/>
</linearGradient>
<linearGradient id="glade-dusk" x2="0" y2="1">
  <stop stop-color="#0d2a27" stop-opacity=".85"/><stop offset=".55" stop-color="#0d2a27" stop-opacity=".4"/>
  <stop offset="1" stop-color="#0d2a27" stop-opacity="0"/>
</linearGradient>
<radialGradient id="glade-floor" cy=".12" r=".75">
  <stop stop-color="#a3c765"/><stop offset=".45" stop-color="#5c9a48"/><stop offset="1" stop-color="#27583a"/>
</radialGradient>
<linearGradient id="glade-beam" x2="0" y2="1">
  <stop stop-color="#fff3b0" stop-opacity="0"/><stop offset=".65" stop-color="#fff3b0" stop-opacity=".15"/>
  <stop offset="1" stop-color="#fff3b0" stop-opacity="0"/>
</linearGradient>
<linearGradient id="glade-turf" x2="0" y2="1">
  <stop stop-color="#4f9240"/><stop offset=".4" stop-color="var(--leaf-deep)"/>
</linearGradient>
<path id="glade-trunk" d="M-13 0Q-5-6-5-40Q-7-90-4-130Q-14-160-34-182l3-3Q-12-168-3-150L-4-350H4L3-190Q14-204 22-232l3 2
  Q18-196 4-170Q2-100 5-40Q5-6 14 0z"/>
<g id="glade-oak">
  <path d="M-30-5H22Q14 60 19 120Q36 108 52 78l7 5Q44 122 20 146Q13 230 21 320Q25 372 58 392Q38 397 24 386Q22 398 28 406
    Q8 402 0 390L-30 398z" fill="#4a3420" stroke="#1b170e"/>
  <path d="M-30-5H8Q2 80 7 150Q0 250 7 330Q8 365 0 390L-30 398z" fill="#33261a"/>
  <path d="M15 160Q10 215 13 256M14 294Q16 345 32 376M11 40q-2 30 0 60M9 340q3 22 8 36" fill="none" stroke="#6f5230" stroke-width="1.4"/>
  <ellipse cx="9" cy="276" rx="4" ry="7" fill="#1b140d" stroke="#6f5230" stroke-width="1.2"/>
  <path d="M15 226Q30 222 44 208l2 2Q36 228 15 238z" fill="#4a3420"/>
  <path d="M36 221v11" stroke="#1b170e" stroke-width=".8"/>
  <use href="#glade-lantern" x="36" y="232"/>
</g>
<g id="glade-firefly"><circle r="7" fill="url(#scenery-glow)"/><circle r=".9" fill="#fff8c8"/></g>
<g id="glade-lantern" stroke="var(--ink)" stroke-width=".7">
  <circle cy="8" r="26" fill="url(#scenery-glow)" stroke="none"/>
  <path d="M-4 4L-3.2 13H3.2L4 4z" fill="var(--gold-light)"/>
  <ellipse cy="9" rx="1.4" ry="2.3" fill="#fff" stroke="none"/>
  <path d="M-5.5 4.3L0-.5L5.5 4.3zM-4 13H4v1.7H-4z" fill="var(--wood-dark)"/>
</g>
"""
OUTLINE = 'stroke="#10281c" stroke-width=".7"'


def use(shape, x, y, scale=1.0, turn=0.0, mirrored=False, **attributes):
    extra = "".join(f' {name}="{value}"' for name, value in attributes.items())
    width = -scale if mirrored else scale
    place = f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({width:.2f} {scale:.2f})"
    return f'<use href="#{shape}" transform="{place}"{extra}/>'


def outlined(*shapes):
    return f"<g {OUTLINE}>{''.join(shapes)}</g>"


def picture(path, box, *shapes):
    return f'<svg data-path="main_game_layer/{path}.png" viewBox="{box}">{"".join(shapes)}</svg>'


def hedge(dice, shape, width, y, scale, colour, sag=0):
    """An uneven row of leafy masses across the width, whose ends lie lower than its middle by sag."""
    step = 29 * scale
    places = [step * (i + dice.uniform(-0.15, 0.15)) for i in range(int(width / step) + 2)]
    dice.shuffle(places)
    return "".join(
        use(shape, x, y + sag * (2 * x / width - 1) ** 2 + dice.uniform(-3, 3) * scale,
            scale * dice.uniform(0.88, 1.12), dice.uniform(-12, 12), fill=colour, color=colour)
        for x in places
    )


def fern(x, y, scale, colour):
    """Five fronds that arch away from one root."""
    leaves = []
    for lean in (-52, 52, -26, 26, 0):
        tip_x, tip_y = x, y
        for step in range(8):
            heading = lean * (0.6 + step * 0.14)
            tip_x += 3.6 * scale * math.sin(math.radians(heading))
            tip_y -= 3.6 * scale * math.cos(math.radians(heading))
            for side in (-1, 1):
                turn = 180 + heading + side * (66 - step * 6)
                leaves.append(use("scenery-leaf", tip_x, tip_y, scale * (0.56 - step * 0.04), turn))
    return f'<g color="{colour}">{"".join(leaves)}</g>'


def vine(x, y, length, colour):
    """A creeper that hangs from the point, with leaves on alternate sides."""
    points = [(x + 1.6 * math.sin(drop / 7), y + drop) for drop in range(0, length, 5)]
    stem = " ".join(f"{px:.1f},{py:.1f}" for px, py in points)
    leaves = (use("scenery-leaf", *point, 0.55, 48 if i % 2 else -48) for i, point in enumerate(points))
    return f'<polyline points="{stem}" fill="none" stroke="{colour}" stroke-width=".8"/><g color="{colour}">{"".join(leaves)}</g>'


def trunks(dice, places, foot, scale, colour):
    return "".join(
        use("glade-trunk", x, foot, scale * dice.uniform(0.95, 1.25), dice.uniform(-3, 3), dice.random() < 0.5, fill=colour)
        for x in places
    )


def background():
    dice = random.Random(4)
    width = 324.5
    tufts = ((60, 372), (104, 358), (226, 360), (262, 380), (92, 404), (236, 412), (124, 386), (206, 388))
    flowers = ((72, 384), (80, 390), (112, 372), (246, 392), (254, 398), (218, 374), (108, 412), (222, 402))
    fireflies = ((74, 206), (70, 290), (48, 318), (252, 200), (256, 280), (278, 312), (112, 334), (228, 326), (196, 214))
    return picture(
        "background/main_bg", f"0 0 {width} 480",
        '<rect x="-1" y="-1" width="327" height="482" fill="url(#glade-air)"/>',
        f'<g opacity=".22">{trunks(dice, (30, 84, 122, 150, 186, 214, 268), 340, 0.8, "#17493f")}</g>',
        hedge(dice, "scenery-leafy", width, 332, 0.9, "#5f9d66", -26),
        f'<g opacity=".55">{trunks(dice, (58, 104, 232, 280), 350, 1.15, "#17453a")}</g>',
        hedge(dice, "scenery-leafy", width, 348, 0.8, "#3f7f52", -22),
        '<path d="M-1 352Q160 332 326 352V481H-1z" fill="url(#glade-floor)"/>',
        '<path d="M160 342Q140 352 160 366Q176 380 140 404Q116 424 112 481H214Q186 436 194 408Q204 378 176 364Q156 352 168 342z"'
        ' fill="#dcc888" fill-opacity=".5"/>',
        hedge(dice, "scenery-leafy", width, 92, 1.7, "#163f36", 44),
        '<path d="M96 130h20L210 400H160zM140 130h10L252 390H228zM52 150h12L132 400H102z" fill="url(#glade-beam)"/>',
        use("glade-oak", 14, 0),
        use("glade-oak", 311, -8, mirrored=True),
        '<rect x="-1" y="-1" width="327" height="240" fill="url(#glade-dusk)"/>',
        hedge(dice, "scenery-leafy", width, 74, 1.2, "#0e2c27", 44),
        hedge(dice, "scenery-leafy", width, 52, 1.1, "#143a2e", 40),
        hedge(dice, "scenery-leafy", width, 32, 1.1, "#1a4833", 36),
        *(use("scenery-tuft", x, y, 0.9, color="#37733a") for x, y in tufts),
        *(use("scenery-flower", x, y, 0.75, color="#e9f2d0") for x, y in flowers),
        outlined(use("scenery-rock", 266, 398, 1.1, color="#74866f"), use("scenery-rock", 252, 402, 0.55, color="#86967c")),
        outlined(use("scenery-foliage", 12, 402, 1.0, color="#2f6a39"), use("scenery-foliage", 316, 394, 0.9, color="#2f6a39")),
        fern(38, 420, 1.05, "#86bd55"),
        use("scenery-toadstool", 66, 408, 0.95),
        use("scenery-toadstool", 77, 412, 0.6, 10),
        *(use("glade-firefly", x, y, dice.uniform(0.7, 1.15)) for x, y in fireflies),
    )


def top_strip():
    """The canopy. No screen shows more than its lowest 70 units."""
    dice = random.Random(7)
    return picture(
        "sprites/top/main_top_bg", "0 0 404 176",
        '<rect x="-1" y="-1" width="406" height="146" fill="var(--leaf-deep)"/>',
        outlined(
            hedge(dice, "scenery-foliage", 404, 156, 0.95, "#245636"),
            hedge(dice, "scenery-foliage", 404, 140, 1.05, "#2f6a39"),
            hedge(dice, "scenery-foliage", 404, 122, 1.05, "#3d7d3d"),
            hedge(dice, "scenery-foliage", 404, 104, 1.05, "#4b8e41"),
        ),
    )


def bough(name, side):
    """The corner of the canopy that droops at one edge of the screen; side is 1 on the left, -1 on the right."""
    masses = ((-8, 80, 0.9, "#245636"), (20, 66, 0.8, "#245636"), (-2, 58, 1.0, "#2f6a39"), (24, 42, 0.9, "#37733a"),
              (-6, 36, 1.05, "#3d7d3d"))
    return picture(
        f"sprites/top/sprites/{name}", "-50 -136 100 272",
        vine(side * -9, 84, 40, "#37733a"),
        vine(side * 6, 74, 30, "#2b6238"),
        outlined(*(use("scenery-foliage", side * x, y, scale, color=colour) for x, y, scale, colour in masses)),
    )


def bottom_strip():
    """The bank under the buttons. No screen shows more than its highest 76 units."""
    dice = random.Random(2)
    edge = "M-2 16Q50 8 110 19T240 20T362 15"
    tufts = ((96, 19), (128, 23), (206, 26), (236, 22), (150, 26), (70, 16))
    flowers = ((98, 38), (110, 46), (136, 34), (226, 36), (246, 46), (258, 33))
    return picture(
        "sprites/bottom/main_bot_bg", "0 0 360 160",
        outlined(
            use("scenery-foliage", 26, 17, 1.0, color="#3d7d3d"),
            use("scenery-foliage", 54, 19, 0.75, color="#4b8e41"),
            f'<path d="{edge}V162H-2z" fill="url(#glade-turf)"/>',
        ),
        f'<path d="{edge}" transform="translate(0 2)" fill="none" stroke="var(--grass)" stroke-opacity=".6" stroke-width="1.6"/>',
        *(use("scenery-tuft", x, y + 2, dice.uniform(1.1, 1.5), color="#62a547") for x, y in tufts),
        *(use("scenery-tuft", x + 9, y + 9, color="#1f4a2e") for x, y in flowers),
        *(use("scenery-flower", x, y, 0.9, color=("#fff5d9", "#ffb3b0")[i % 2]) for i, (x, y) in enumerate(flowers)),
    )


def thicket():
    return picture(
        "sprites/bottom/sprites/main_trees_bot", "-50 -36 100 72",
        fern(6, -2, 0.95, "#86bd55"),
        outlined(
            use("scenery-foliage", 24, 0, 1.05, color="#3d7d3d"),
            use("scenery-foliage", -6, 6, 0.9, color="#4b8e41"),
        ),
        use("scenery-toadstool", -32, 16, 0.95, -6),
        use("scenery-toadstool", -42, 18, 0.55, -12),
    )


def sheet():
    pictures = (background(), top_strip(), bough("main_trees_top1", 1), bough("main_trees_top2", -1), bottom_strip(), thicket())
    return f'<svg xmlns="http://www.w3.org/2000/svg"><defs>{DEFS}</defs>{"".join(pictures)}</svg>'
