"""The woodwork: the popups' frames in their four sizes, and the two bars over the map."""

import random

BAR_WIDTH, BAR_HEIGHT = 326, 53

DEFINITIONS = """
  <defs>
    <radialGradient id="frame-boards-fill" cy=".35" r=".8">
      <stop stop-color="#93592a"/><stop offset="1" stop-color="#653815"/>
    </radialGradient>
    <radialGradient id="frame-parchment-fill" r=".75">
      <stop offset=".45" stop-color="var(--parchment-light)"/><stop offset="1" stop-color="var(--parchment)"/>
    </radialGradient>
    <linearGradient id="frame-rim-fill" x2=".25" y2="1">
      <stop stop-color="#e2ad68"/><stop offset="1" stop-color="#b47a3c"/>
    </linearGradient>
    <g id="frame-sprig">
      <use href="#ui-leaf" transform="rotate(-82) scale(.8)"/>
      <use href="#ui-leaf" transform="rotate(-6) scale(.72)"/>
      <use href="#ui-leaf" transform="rotate(-45) scale(.55)"/>
      <use href="#ui-stud" transform="scale(1.3)"/>
    </g>
  </defs>"""


def inset_rect(width, height, inset, radius, paint):
    return (
        f'<rect x="{inset}" y="{inset}" width="{width - 2 * inset}" height="{height - 2 * inset}" '
        f'rx="{radius}" {paint}/>'
    )


def grain(left, top, width, height, count):
    """Returns the path data of wavy streaks that stay inside a box, the same ones on every run."""
    chance = random.Random(f"{left} {top} {width} {height}")
    streaks = []
    for index in range(count):
        length = chance.uniform(0.12, 0.35) * width
        x, y = left + chance.uniform(0, width - length), top + height * (index + 0.5) / count
        streaks.append(f"M{x:.1f} {y:.1f}q{length / 4:.1f} {chance.uniform(-1.6, 1.6):.1f} {length / 2:.1f} 0")
        streaks.append(f"t{length / 2:.1f} 0")
    return "".join(streaks)


def boards(width, height, rim):
    streaks = grain(rim + 5, rim + 5, width - 2 * rim - 10, height - 2 * rim - 10, height // 6)
    return (
        inset_rect(width, height, rim, 9, 'fill="url(#frame-boards-fill)"')
        + f'<path d="{streaks}" fill="none" stroke="var(--ink)" stroke-width=".7" opacity=".14"/>'
        + inset_rect(width, height, rim + 1.5, 8, 'fill="none" stroke="var(--ink)" stroke-width="3" opacity=".22"')
    )


def parchment(width, height, rim):
    edge = 'fill="none" stroke="var(--parchment-dark)"'
    return (
        inset_rect(width, height, rim, 9, 'fill="url(#frame-parchment-fill)"')
        + inset_rect(width, height, rim + 3, 7, f'{edge} stroke-width="6" opacity=".25"')
        + inset_rect(width, height, rim + 1.2, 8, f'{edge} stroke-width="2.4" opacity=".7"')
    )


def rim_grain(width, height, rim):
    """Streaks along the rim are dashes of its outline, so they follow it round the corners."""
    paint = 'fill="none" stroke="var(--wood-dark)" stroke-width=".6" opacity=".5"'
    return "".join(
        inset_rect(width, height, round(rim * share, 1), radius, f'{paint} stroke-dasharray="{dashes}"')
        for share, radius, dashes in ((0.5, 12.5, "31 23 9 40 52 18"), (0.72, 11, "14 47 38 29"))
    )


def popup(path, width, height, rim, panel):
    corner = rim / 2 + 4
    studs = "".join(f'<use href="#ui-stud" x="{x}" y="{corner}"/>' for x in (corner, width - corner))
    sprigs = "".join(
        f'<use href="#frame-sprig" transform="translate({x} {height - corner}) scale({side} 1)"/>'
        for x, side in ((corner, 1), (width - corner, -1))
    )
    return f"""
    <svg data-path="{path}" viewBox="0 0 {width} {height}">
      {inset_rect(width, height, 1.1, 15, 'fill="url(#frame-rim-fill)" stroke="var(--ink)" stroke-width="1.4"')}
      <path d="M2.8 {height * 0.6:.0f}V16A13.2 13.2 0 0 1 16 2.8H{width - 16}" fill="none"
            stroke="var(--parchment-light)" opacity=".55"/>
      {rim_grain(width, height, rim)}
      {panel(width, height, rim)}
      {inset_rect(width, height, rim, 9, 'fill="none" stroke="var(--ink)"')}
      {studs}{sprigs}
    </svg>"""


def bar(path, inner_edge_is_top):
    """Planks with a rope along the edge that faces the map."""
    flip = f"matrix(1 0 0 -1 0 {BAR_HEIGHT})" if inner_edge_is_top else "scale(1)"
    seams = f"M0 16H{BAR_WIDTH}M0 33H{BAR_WIDTH}M88 0V16M251 0V16M191 16V33M121 33V48M232 33V48"
    twists = "".join(f"M{x} 51.6q2.4-.8 3-3.6" for x in range(-2, BAR_WIDTH, 4))
    return f"""
    <svg data-path="{path}" viewBox="0 0 {BAR_WIDTH} {BAR_HEIGHT}">
      <g transform="{flip}" fill="none">
        <rect x="-1" y="-1" width="{BAR_WIDTH + 2}" height="50" fill="url(#frame-boards-fill)"/>
        <path d="{grain(0, 1, BAR_WIDTH, 45, 18)}" stroke="var(--ink)" stroke-width=".7" opacity=".2"/>
        <path d="{seams}" transform="translate(.8 .8)" stroke="var(--wood-light)" stroke-width=".7" opacity=".45"/>
        <path d="{seams}" stroke="var(--ink)" stroke-width=".9" opacity=".7"/>
        <path d="M0 49.8H{BAR_WIDTH}" stroke="var(--ink)" stroke-width="5.6"/>
        <path d="M0 49.8H{BAR_WIDTH}" stroke="var(--parchment-dark)" stroke-width="3.6"/>
        <path d="{twists}" stroke="var(--wood-dark)" stroke-width=".8"/>
      </g>
    </svg>"""


def sheet():
    pictures = [
        popup("common_popup_bg.png", 215, 220, 9, boards),
        popup("common_popup_large_bg.png", 254, 385, 9, parchment),
        popup("common_popup_medium_bg.png", 218, 132, 7, boards),
        popup("common_popup_small_bg.png", 189, 106, 7, boards),
        bar("map_hub_layer/sprites/map_hub_top.png", inner_edge_is_top=False),
        bar("map_hub_layer/sprites/map_hub_bottom.png", inner_edge_is_top=True),
    ]
    return f'<svg xmlns="http://www.w3.org/2000/svg">{DEFINITIONS}{"".join(pictures)}</svg>'
