"""Plane geometry for the generated sheets. A point is a complex number: x + y * 1j, with y pointing down."""

import cmath
import math


def points(text):
    """Reads points written as in SVG: "x,y x,y ..."."""
    return [complex(*map(float, pair.split(","))) for pair in text.split()]


def smooth(knots, closed=False, step=3):
    """Returns points about `step` apart on a rounded curve through the knots."""
    padded = [knots[-1], *knots, *knots[:2]] if closed else [knots[0], *knots, knots[-1]]
    curve = []
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leaving, arriving = start + (end - before) / 6, end - (after - start) / 6
        count = max(6, round(abs(end - start) / step))
        for index in range(count):
            t, u = index / count, 1 - index / count
            curve.append(u**3 * start + 3 * u * u * t * leaving + 3 * u * t * t * arriving + t**3 * end)
    return curve if closed else [*curve, knots[-1]]


def evenly(curve, spacing):
    """Returns points at equal distances, as near to `spacing` as fits, from one end of the curve to the other."""
    segments = list(zip(curve, curve[1:]))
    length = sum(abs(end - start) for start, end in segments)
    count = max(1, round(length / spacing))
    spaced, walked = [], 0
    for start, end in segments:
        span = abs(end - start)
        while len(spaced) < count and (wanted := len(spaced) * length / count) < walked + span:
            spaced.append(start + (end - start) * (wanted - walked) / span)
        walked += span
    return [*spaced, curve[-1]]


def heading(curve, index):
    """Returns the curve's direction at one of its points, with length 1."""
    direction = curve[min(index + 1, len(curve) - 1)] - curve[max(index - 1, 0)]
    return direction / abs(direction)


def ragged(knots, random, depth, spacing=15):
    """Returns a closed outline through the knots whose edge wanders in and out like a hand-cut one."""
    rough = evenly(smooth(knots, closed=True), spacing)[:-1]
    moved = [
        point + heading(rough, index) * 1j * depth * (-1) ** index * random.random()
        for index, point in enumerate(rough)
    ]
    return smooth(moved, closed=True)


def blob(centre, half_width, half_height, random):
    """Returns an uneven oval."""
    spokes = [cmath.rect(random.uniform(0.75, 1.15), math.tau * index / 9) for index in range(9)]
    return smooth([centre + complex(s.real * half_width, s.imag * half_height) for s in spokes], closed=True)


def ribbon(curve, first_width, last_width):
    """Returns the outline of a band along the curve that widens from one end to the other."""
    sides = [
        heading(curve, index) * 0.5j * (first_width + (last_width - first_width) * index / len(curve))
        for index in range(len(curve))
    ]
    return [p + side for p, side in zip(curve, sides)] + [p - side for p, side in zip(curve, sides)][::-1]


def crossings(outline, y):
    """Returns, from left to right, the x of each place where a closed outline crosses the level y."""
    return sorted(
        a.real + (y - a.imag) / (b.imag - a.imag) * (b.real - a.real)
        for a, b in zip(outline, [*outline[1:], outline[0]])
        if (a.imag > y) != (b.imag > y)
    )


def pair(point):
    return f"{point.real:.2f},{point.imag:.2f}"


def path_data(curve, closed=True):
    return "M" + " ".join(map(pair, curve)) + ("Z" if closed else "")
