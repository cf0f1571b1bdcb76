"""The map's four backgrounds: one land, painted once and cut in four.

Coast, rivers and landmarks are placed by hand. Woods and small things are scattered, from a fixed seed, over
whatever ground those and the route leave free. The shapes are in map_nature.svg and map_places.svg.
"""

import cmath
import math
from random import Random

import map_layout
from curves import blob, crossings, evenly, heading, pair, path_data, points, ragged, ribbon, smooth
from map_layout import BADGES, HEIGHT, WIDTH

COAST = points("""
    -60,-60 250,-60 470,-40 478,14 506,44 486,84 492,122 512,160 508,208 474,240 436,246 440,272 462,300
    446,338 412,362 420,392 452,420 456,466 428,500 396,516 398,548 420,580 414,630 396,662 412,696 456,717
    508,728 560,730 604,728 632,752 626,794 598,822 604,858 622,892 606,936 610,1010 300,1030 -60,1020 -70,480""")
BEACHES = [
    points("380,640 416,646 424,678 462,702 520,713 570,715 596,728 540,760 400,730"),
    points("580,800 622,812 622,846 636,884 632,930 622,990 580,960"),
    points("380,500 418,516 414,546 426,572 380,590"),
]
FROST = points("""
    -60,-60 700,-60 700,640 420,676 372,672 318,672 262,668 204,664 172,640 166,584 168,520 162,450 160,380
    140,316 96,288 40,284 -60,300""")
SNOW = points("""
    -60,-60 700,-60 700,480 430,512 380,512 330,492 280,498 240,466 204,446 188,396 176,340 146,290 96,266
    40,262 -60,270""")

# Each river is its course with its width at the source and at the mouth.
RIVERS = [
    (points("146,296 148,326 160,362 150,404 140,446 152,492 164,536 200,560 246,564 276,590 278,636 262,680 "
            "266,720 296,770"), 11, 19),
    (points("-10,742 24,728 62,738 102,734 148,742 196,738 236,752 280,776"), 8, 13),
    (points("340,790 384,812 402,842 408,874 440,892 456,922 452,980"), 30, 17),
]
LAKE = points("262,764 290,748 330,756 372,764 408,784 432,812 428,842 400,846 370,840 330,826 292,816 270,792")
FROZEN_POND = points("356,286 384,276 414,286 420,306 396,320 364,318 348,304")

# Each field is its centre, its size, its tilt in degrees and its crop.
FIELDS = [
    (30 + 790j, 46 + 28j, -8, "wheat"), (74 + 783j, 34 + 28j, -8, "greens"),
    (26 + 823j, 32 + 28j, -8, "ploughed"), (66 + 817j, 42 + 28j, -8, "wheat"),
    (284 + 868j, 40 + 24j, 7, "wheat"), (324 + 873j, 34 + 24j, 7, "greens"),
    (486 + 858j, 40 + 24j, -6, "wheat"),
    (104 + 492j, 42 + 22j, 8, "wheat"), (100 + 467j, 36 + 20j, 8, "greens"),
]
# Footpaths that lead off the route, to doors and landings.
LANES = [
    points("89,396 76,384 66,372"), points("189,168 160,178 146,204 120,210 104,200"),
    points("146,690 122,704 100,724 70,720 54,708"), points("490,738 474,764 464,790 462,816 450,846 434,852"),
    points("416,728 426,712 432,696"),
]
CROPS = {"wheat": ("#f3cf63", "#d9a23a"), "greens": ("#b4d566", "#4f9440"), "ploughed": ("#b98650", "#8d5c30")}

# Half the width and the height of the room that a shape takes above its foot.
ROOM = {
    "tree": (8, 20), "fruit-tree": (8, 20), "poplar": (4, 22), "pine": (7, 22), "snow-pine": (7, 22),
    "bush": (6, 7), "rock": (6, 7), "snow-rock": (6, 7), "crystals": (6, 12), "tuft": (3, 4), "flowers": (4, 4),
    "drift": (9, 4), "hill": (27, 19), "snow-hill": (27, 19), "mountain": (34, 48), "twin-mountain": (42, 44),
    "cottage": (13, 21), "round-hut": (10, 22), "cabin": (14, 22), "igloo": (13, 15), "chapel": (16, 36),
    "castle": (48, 88), "dam": (42, 36), "giant-house": (46, 82), "giant": (24, 52), "lighthouse": (11, 46),
    "waterfall": (30, 42), "camp": (24, 22), "sheep": (7, 9), "haystack": (6, 10), "snowman": (7, 19),
    "bear": (13, 14), "deer": (9, 19), "pole": (12, 36), "well": (7, 15), "reeds": (4, 9), "wave": (10, 5),
    "floe": (13, 9), "iceberg": (24, 36), "island": (30, 34), "compass": (36, 72),
}
DEFAULT_ROOM = (10, 12)

TRACK_COLOURS = ("#e3d592", "#dcdcc0", "#cfe0f0")
ROOFS = ("var(--red)", "#e0843a", "#4a8fc0", "#c9553f")
LEAVES = ("var(--leaf)", "#6fb043", "#4c9448", "#7dba48")
AUTUMN_LEAVES = ("#e9a23b", "#dd7a35", "#e8c04a")
NEEDLES = ("var(--leaf-dark)", "#3f8550", "#2f7358")

# Each entry is a shape, its scale (negative to mirror it) and where it stands.
LANDMARKS = [
    ("castle", 1, "66,372"), ("waterfall", 1, "146,304"), ("dam", 1, "402,853"), ("lighthouse", 1, "616,776"),
    ("giant-house", 1, "104,194"), ("giant", 1, "30,210"), ("pole", 1, "66,66"), ("camp", 1, "330,572"),
    ("mountain", 1.25, "296,150 24,132"), ("mountain", 1, "96,272 336,136 166,262 314,292"),
    ("twin-mountain", 1, "40,270 262,128 388,264"), ("twin-mountain", 0.8, "18,46 338,30 218,400"),
    ("mountain", 0.75, "112,40 366,156 126,262 446,34 362,380"),
    ("snow-hill", 1, "284,532 352,530"), ("snow-hill", 0.8, "318,520"),
    ("hill", 1, "24,566 40,924 214,712"), ("hill", 0.8, "78,936 10,588 512,808"),
    ("chapel", 1, "60,706"), ("cottage", 1, "26,696 92,716 452,800 476,822 492,782"),
    ("round-hut", 1, "104,690 448,834 18,412"), ("well", 1, "40,716 470,796"),
    ("igloo", 1, "430,326 380,344"), ("igloo", -0.8, "404,346"),
    ("snowman", 1, "352,338 168,36 388,580"), ("bear", 1, "480,140"), ("bear", 0.6, "474,154"),
    ("deer", 1, "330,82 246,544"), ("deer", -0.85, "424,420"),
    ("sheep", 1, "22,872 56,862 180,790 146,938"), ("sheep", -1, "40,880 196,780 12,886"),
    ("haystack", 1, "22,852 36,848 354,892 130,478 512,848"),
    ("fence", 1, "30,892 52,894 282,890 488,880 74,764"), ("crab", 1, "500,720 616,866"),
    ("starfish", 1, "412,676 552,723 408,540 614,836"), ("signpost", 1, "100,446 388,716"),
    ("crystals", 1, "62,222 84,226"), ("reeds", 1, "268,806 278,818 348,840 398,774 428,796 246,742"),
]
ON_WATER = [
    ("rowing-boat", 1, "384,800"), ("pier", 1, "432,696"), ("rowing-boat", -0.8, "438,648"), ("ice-hole", 1, "386,302"),
    ("island", 1, "606,590"), ("compass", 1, "592,484"), ("iceberg", 1, "560,70 612,274"),
    ("iceberg", -0.65, "618,110 496,282 600,30"), ("seal", 1, "486,400"), ("seal", -0.9, "544,244"),
    ("sea-rocks", 1, "452,616 638,806"), ("gull", 1, "540,612 556,602 632,706 452,560"),
    ("ducks", 1, "346,812"),
]

# Each wood is its centre, its half size and how many trees try to find a place in it.
WOODS = [
    (14 + 330j, 30 + 50j, 60), (128 + 370j, 26 + 50j, 40), (20 + 640j, 30 + 50j, 50), (130 + 530j, 30 + 40j, 30),
    (220 + 700j, 44 + 40j, 90), (200 + 780j, 50 + 30j, 30), (40 + 950j, 70 + 30j, 90), (160 + 900j, 30 + 60j, 40),
    (290 + 950j, 50 + 24j, 60), (410 + 950j, 34 + 30j, 40), (500 + 950j, 34 + 30j, 30), (590 + 860j, 24 + 60j, 50),
    (400 + 750j, 50 + 24j, 40), (520 + 850j, 30 + 50j, 30), (310 + 590j, 50 + 60j, 70), (385 + 560j, 26 + 50j, 40),
    (190 + 450j, 30 + 90j, 90), (250 + 380j, 40 + 30j, 40), (390 + 390j, 50 + 36j, 70), (330 + 490j, 40 + 30j, 40),
    (200 + 240j, 50 + 36j, 60), (260 + 190j, 40 + 40j, 60), (390 + 220j, 40 + 20j, 30), (80 + 100j, 50 + 30j, 40),
    (450 + 50j, 36 + 60j, 40), (360 + 100j, 40 + 30j, 30), (440 + 460j, 20 + 40j, 30), (300 + 710j, 90 + 40j, 40),
    (142 + 620j, 24 + 40j, 30), (176 + 860j, 30 + 30j, 40), (256 + 850j, 20 + 40j, 30), (14 + 450j, 20 + 90j, 30),
    (520 + 770j, 30 + 20j, 20), (90 + 756j, 40 + 12j, 20), (200 + 110j, 30 + 30j, 20),
]


class Area:
    """A region of the map, kept as the cells of a fine grid."""

    CELL = 2

    def __init__(self, *outlines):
        self.cells = set()
        for outline in outlines:
            self.add(outline)

    def add(self, outline):
        levels = [point.imag / self.CELL for point in outline]
        for row in range(math.floor(min(levels)), math.ceil(max(levels))):
            edges = [round(x / self.CELL) for x in crossings(outline, (row + 0.5) * self.CELL)]
            for left, right in zip(edges[::2], edges[1::2]):
                self.cells.update((column, row) for column in range(left, right))

    def __contains__(self, point):
        return (point.real // self.CELL, point.imag // self.CELL) in self.cells


def oval(centre, half_width, half_height):
    spokes = (cmath.rect(1, math.tau * index / 16) for index in range(16))
    return [centre + complex(spoke.real * half_width, spoke.imag * half_height) for spoke in spokes]


def silhouette(shape, foot, scale):
    half_width, height = (side * abs(scale) for side in ROOM.get(shape, DEFAULT_ROOM))
    corners = (-1 + 0.1j, -1 - 0.4j, -0.5 - 0.85j, -1j, 0.5 - 0.85j, 1 - 0.4j, 1 + 0.1j, 0.15j)
    return [foot + complex(corner.real * half_width, corner.imag * height) for corner in corners]


def fill(outline, colour, extra=""):
    return f'<path d="{path_data(outline)}" fill="{colour}" {extra}/>'


def stroke(curve, colour, width, extra="", closed=True):
    return f'<path d="{path_data(curve, closed)}" fill="none" stroke="{colour}" stroke-width="{width}" {extra}/>'


def shifted(curve, offset):
    return [point + offset for point in curve]


class Land:
    """Paints the ground layer by layer, then stands the scenery on it from north to south."""

    def __init__(self):
        random = Random(26)
        self.coast = ragged(COAST, random, 3.5)
        self.beaches = [ragged(beach, random, 1.5) for beach in BEACHES]
        self.frost = ragged(FROST, random, 7)
        self.snow = ragged(SNOW, random, 8, spacing=13)
        self.lake = ragged(LAKE, random, 2)
        self.pond = ragged(FROZEN_POND, random, 1.5)
        self.rivers = [(smooth(course), first, last) for course, first, last in RIVERS]
        self.waters = [self.lake, *(ribbon(*river) for river in self.rivers)]
        self.lanes = [smooth(lane) for lane in LANES]
        self.routes = [map_layout.route(line) for line in sorted(map_layout.LINE_CENTRES)]

        self.dry = Area(self.coast)
        self.frosty, self.snowy = Area(self.frost), Area(self.snow)
        self.wet = Area(self.pond, *self.waters)
        self.taken = Area(*(ribbon(route, 13, 13) for route in self.routes + self.lanes))
        self.trunks = Area()
        self.scenery = []
        self.keep_clear_of_sprites()

    def keep_clear_of_sprites(self):
        for badge in BADGES.values():
            self.taken.add(oval(badge, 19, 19))
            self.taken.add(oval(badge + 23j, 39, 16))  # its stars
            self.taken.add(oval(badge + 25 + 4j, 13, 17))  # Jack, when he stands there
        for member, part, half_width, half_height in (
            ("Windmill", 1, 28, 32), ("Dolphin", 2, 30, 24), ("ShipBot", 2, 38, 38), ("Whale", 2, 50, 38),
            ("ShipTop", 3, 38, 38), ("Shark", 3, 36, 24),
        ):
            self.taken.add(oval(map_layout.position(f"mapPart{part}{member}Position", part), half_width, half_height))

    def by_climate(self, point, green, frosty, snowy):
        return snowy if point in self.snowy else frosty if point in self.frosty else green

    # The ground

    def sea(self):
        random = Random(1)
        yield f'<rect x="-5" y="-5" width="{WIDTH + 10}" height="{HEIGHT + 10}" fill="#3590bb"/>'
        shore = shifted(COAST, 3 + 6j)
        for colour, width in (("#3b9dc2", 170), ("var(--water)", 104), ("#5fbfd2", 60), ("var(--water-light)", 32)):
            yield stroke(ragged(shore, random, 7, spacing=26), colour, width)
        for beach in self.beaches:
            yield stroke(beach, "var(--water-light)", 20)
        for outline in (shifted(self.coast, 3 + 10j), *self.beaches):
            yield stroke(outline, "var(--sky-light)", 6)
        for beach in self.beaches:
            yield fill(beach, "var(--sand)", 'stroke="#d9b673" stroke-width="1.6"')

    def cliffs(self):
        """Rock, or ice in the north, shows below every stretch of coast that faces the viewer."""
        random = Random(2)
        sand = Area(*self.beaches)
        edge = self.coast[::2]
        feet = [top + (0.5 + 2j if top + 3 + 6j in sand else complex(3, random.uniform(9, 12))) for top in edge]
        yield fill(feet, "var(--wood)", 'stroke="var(--ink)" stroke-width="1.6"')
        for start, end, end_foot, start_foot in zip(edge, edge[1:], feet[1:], feet):
            icy = start in self.snowy
            colour = random.choice(("#9ccbe8", "#b7dcf0", "#7fb2d9") if icy else ("#b9854e", "#a0703f", "#c99a62"))
            yield fill([start, end, end_foot, start_foot], colour, f'stroke="{colour}" stroke-width=".3"')

    def patches(self, seed, count, colours, half_width):
        random = Random(seed)
        for _ in range(count):
            centre = complex(random.uniform(0, WIDTH), random.uniform(0, HEIGHT))
            size = half_width * random.uniform(0.5, 1.2)
            yield fill(blob(centre, size, size * 0.45, random), random.choice(colours))

    def ground(self):
        yield fill(self.coast, "#9fcb58")
        yield from self.patches(3, 150, ("#aad362", "#95c452", "#b2d769"), 46)
        yield stroke(self.frost, "#b5d68a", 20)
        yield f'<clipPath id="map-frost"><path d="{path_data(self.frost)}"/></clipPath><g clip-path="url(#map-frost)">'
        yield fill(self.frost, "#c8e0b4")
        yield from self.patches(4, 200, ("#d5e8c8", "#bddaa8"), 32)
        yield from self.snow_patches()
        yield "</g>"
        yield fill(shifted(self.snow, 0.6 + 2.4j), "#a9c9d8")
        yield f'<clipPath id="map-snow"><path d="{path_data(self.snow)}"/></clipPath><g clip-path="url(#map-snow)">'
        yield fill(self.snow, "#ecf5fc")
        yield from self.patches(5, 190, ("var(--snow)", "#e0edf8", "var(--snow)"), 42)
        yield "</g>"

    def snow_patches(self):
        random = Random(6)
        centres = [complex(random.uniform(0, WIDTH), random.uniform(0, HEIGHT)) for _ in range(900)]
        outlines = [
            blob(centre, size := random.uniform(4, 15), size * 0.42, random)
            for centre in centres
            if centre not in self.snowy and all(point in self.frosty for point in oval(centre, 18, 10))
        ]
        outlines += [blob(BADGES[number] + 15j, 41, 25, random) for number in (14, 15, 16)]
        yield from (fill(shifted(outline, 0.3 + 1.2j), "#a9c9d8") for outline in outlines)
        yield from (fill(outline, "#f2f8fd") for outline in outlines)

    def fields(self):
        for centre, size, tilt, crop in FIELDS:
            soil, rows = CROPS[crop]
            left, top = -size.real / 2, -size.imag / 2
            furrows = "".join(f"M{left + 4},{y}H{-left - 4}" for y in range(round(top) + 4, round(-top) - 2, 4))
            dashes = 'stroke-width="2.6" stroke-dasharray=".1 3.6"' if crop == "greens" else 'stroke-width="1.2"'
            yield (
                f'<g transform="translate({pair(centre)}) rotate({tilt})">'
                f'<rect x="{left}" y="{top}" width="{size.real}" height="{size.imag}" rx="4" fill="{soil}" '
                f'stroke="var(--wood-dark)" stroke-width=".7"/><path d="{furrows}" stroke="{rows}" {dashes}/></g>'
            )
            corners = (complex(left, top), complex(-left, top), complex(-left, -top), complex(left, -top))
            self.taken.add([centre + corner * cmath.rect(1, math.radians(tilt)) for corner in corners])

    def track(self):
        """A beaten path under the dotted route, widening to a clearing at each checkpoint."""
        random = Random(7)
        for ways, width in ((self.lanes, 4.5), (self.routes, 9.5)):
            for start, end in (step for way in ways for step in zip(way, way[1:])):
                yield stroke([start, end], self.by_climate(start, *TRACK_COLOURS), width, closed=False)
        for badge in BADGES.values():
            yield fill(blob(badge + 5j, 22, 16, random), self.by_climate(badge, *TRACK_COLOURS))

    def inland_water(self):
        yield from (stroke(water, "var(--sand)", 5, 'opacity=".8"') for water in self.waters)
        yield from (stroke(water, "var(--wood-deep)", 1.5) for water in self.waters)
        yield from (fill(water, "var(--water-light)") for water in self.waters)
        middle = sum(self.lake) / len(self.lake)
        yield fill([middle + (point - middle) * 0.88 for point in self.lake], "#55b8d0")
        for course, first, last in self.rivers:
            yield fill(ribbon(course, first - 5, last - 6), "#55b8d0")
        yield fill([middle + (point - middle) * 0.6 for point in self.lake], "var(--water)")
        for course, _, _ in self.rivers:
            for side, dashes in ((-2 - 1j, "6 23 2 17"), (2 + 1.5j, "3 31 8 19")):
                glints = f'stroke-dasharray="{dashes}"'
                yield stroke(shifted(course, side), "var(--sky-light)", 0.8, glints, closed=False)
        yield fill(self.pond, "#7fb2d9")
        yield fill(shifted(self.pond, 1.6j), "#b4def2")
        yield stroke(shifted(self.pond, 0.8j), "#6ea6d2", 1.2)

    def bridges(self):
        for route in self.routes:
            over_water = [index for index, point in enumerate(route) if point in self.wet]
            if over_water:
                start, end = route[over_water[0]], route[over_water[-1]]
                angle = math.degrees(cmath.phase(heading(route, over_water[len(over_water) // 2])))
                yield (
                    f'<use href="#map-bridge" transform="translate({pair((start + end) / 2)}) '
                    f'rotate({(angle + 90) % 180 - 90:.1f}) scale({(abs(end - start) + 13) / 30:.2f} 1)"/>'
                )

    # The scenery

    def stand(self, shape, foot, scale=1, colour="var(--red)"):
        placing = f"translate({pair(foot)}) scale({scale:.2f} {abs(scale):.2f})"
        self.scenery.append((foot.imag, f'<use href="#map-{shape}" transform="{placing}" color="{colour}"/>'))

    def stand_alone(self, shape, foot, scale=1, colour="var(--red)"):
        """Stands a shape that nothing scattered later may cover."""
        self.stand(shape, foot, scale, colour)
        self.taken.add(silhouette(shape, foot, scale))

    def is_free(self, shape, foot, scale=1):
        outline = silhouette(shape, foot, scale)
        return (
            foot not in self.trunks
            and not any(point in self.taken for point in (*outline, foot, (foot + outline[3]) / 2))
            and all(point in self.dry and point not in self.wet for point in (foot - 7, foot + 7, foot + 4j, foot - 6j))
        )

    def place_landmarks(self):
        random = Random(8)
        for shape, scale, feet in LANDMARKS + ON_WATER:
            for foot in points(feet):
                self.stand_alone(shape, foot, scale, random.choice(ROOFS))

    def place_hosts(self):
        """Jack asks the way at a house by each checkpoint; the first and the last have grander ones."""
        random = Random(9)
        sides = (-32 + 4j, -28 - 12j, -22j, 24 - 17j, -38 - 6j, 52 + 4j, 54 + 20j, -54 + 20j, -54 + 36j)
        for number in range(2, len(BADGES)):
            badge = BADGES[number]
            shape = self.by_climate(badge, "round-hut" if number % 3 == 0 else "cottage", "cabin", "cabin")
            feet = [badge + side for side in sides if (badge + side).real > 14 and (badge + side).imag > 24]
            foot = next((foot for foot in feet if self.is_free(shape, foot, 0.9)), None)
            if foot is not None:
                self.stand_alone(shape, foot, 0.9, random.choice(ROOFS))

    def plant_tree(self, foot, random):
        green = [("tree", LEAVES)] * 6 + [("fruit-tree", LEAVES), ("poplar", LEAVES), ("pine", NEEDLES)]
        frosty = [("pine", NEEDLES), ("snow-pine", NEEDLES), ("tree", AUTUMN_LEAVES), ("poplar", AUTUMN_LEAVES)]
        shape, colours = random.choice(self.by_climate(foot, green, frosty, [("snow-pine", NEEDLES)]))
        scale = random.uniform(0.8, 1.15)
        if self.is_free(shape, foot, scale):
            self.stand(shape, foot, scale, random.choice(colours))
            self.trunks.add(oval(foot, 11, 9))

    def plant_woods(self):
        random = Random(10)
        for centre, half_size, tries in WOODS:
            for _ in range(tries):
                spot = cmath.rect(math.sqrt(random.random()), random.uniform(0, math.tau))
                self.plant_tree(centre + complex(spot.real * half_size.real, spot.imag * half_size.imag), random)
        for _ in range(220):
            self.plant_tree(complex(random.uniform(0, WIDTH), random.uniform(0, HEIGHT)), random)

    def scatter_small_things(self):
        random = Random(11)
        green = ["tuft"] * 6 + ["flowers"] * 4 + ["bush"] * 2 + ["rock"]
        frosty = ["tuft"] * 3 + ["snow-rock"]
        snowy = ["drift"] * 7 + ["snow-rock", "crystals"]
        for _ in range(2600):
            foot = complex(random.uniform(0, WIDTH), random.uniform(0, HEIGHT))
            shape, scale = random.choice(self.by_climate(foot, green, frosty, snowy)), random.uniform(0.65, 1)
            if foot + 10j not in self.trunks and self.is_free(shape, foot, scale):
                self.stand(shape, foot, scale, random.choice(("#fff", "#ffe066", "#f58fa0")))
                self.trunks.add(oval(foot, 13, 9))

    def scatter_at_sea(self):
        random = Random(12)
        shore = Area(self.coast, shifted(self.coast, 4 + 12j), *self.beaches)
        for _ in range(900):
            foot = complex(random.uniform(0, WIDTH), random.uniform(0, HEIGHT))
            shape = "floe" if random.uniform(-200, 460) > foot.imag else "wave"
            room = oval(foot - 2j, 15, 9)
            if not any(point in shore or point in self.taken for point in (foot, *room)):
                self.stand(shape, foot, random.uniform(0.55, 1.1) * random.choice((1, -1)))
                self.taken.add(oval(foot - 2j, 17, 12))

    def paint(self):
        layers = [*self.sea(), *self.cliffs()]
        layers.append(f'<clipPath id="map-coast"><path d="{path_data(self.coast)}"/></clipPath>')
        layers += ['<g clip-path="url(#map-coast)">', *self.ground(), "</g>", stroke(self.coast, "var(--ink)", 0.7)]
        layers += [*self.fields(), *self.track(), *self.inland_water(), *self.bridges()]
        self.place_landmarks()
        self.place_hosts()
        self.plant_woods()
        self.scatter_small_things()
        self.scatter_at_sea()
        return "".join(layers + [shape for _, shape in sorted(self.scenery)])


def sheet():
    parts = "".join(
        f'<svg data-path="map_layer/background/map_{part}_bg.png" '
        f'viewBox="{corner.real} {corner.imag} {map_layout.PART_WIDTH} {map_layout.PART_HEIGHT}">'
        '<use href="#map-land"/></svg>'
        for part, corner in map_layout.PART_CORNERS.items()
    )
    return f'<svg xmlns="http://www.w3.org/2000/svg"><defs><g id="map-land">{Land().paint()}</g></defs>{parts}</svg>'
