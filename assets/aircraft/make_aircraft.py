#!/usr/bin/env python3
"""Writes the aircraft pictures (one SVG per livery, plus its two bank pictures), the
shadow sheet and the area's catalog fragment. Run it after changing a shape or a colour;
its output is committed, the build only draws the SVGs.

Every picture is seen from above with the nose up, centred in a square frame, so that the
72 heading frames are this one drawing rotated. In the bank pictures the wing on the inside
of the turn is foreshortened and the outer one lifted.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

COLOURS = {
    "red": ("#c8282d", "#8e1519"),
    "blue": ("#2a5cb8", "#173a7a"),
    "white": ("#9aa4b0", "#5d6773"),
    "green": ("#2f9a48", "#1b6a2e"),
    "yellow": ("#e3b21c", "#a67d0c"),
}

SKIN = "#f4f5f7"
OUTLINE = "#2b2f36"
GREY = "#8d949c"
DARK_GREY = "#5b626b"
GLASS = "#3a4d66"


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def poly(points, fill, stroke=OUTLINE, width=0.6, extra=""):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"{extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, width=0.6, extra=""):
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{width}"{extra}/>')


def mirror(points, cx):
    return [(2 * cx - x, y) for x, y in reversed(points)]


class Drawing:
    """One aircraft in a size x size frame; `bank` is 0 (level), -1 (left) or 1 (right)."""

    def __init__(self, size, bank):
        self.size = size
        self.cx = size / 2
        self.bank = bank
        self.parts = []

    def side_scale(self, side):
        # side -1 is the left wing. Banking left foreshortens the left wing.
        if self.bank == 0:
            return 1.0
        return 0.72 if side == self.bank else 1.08

    def wing_pair(self, half, fill, stroke=OUTLINE):
        """`half` is the right half (x offsets from the centre line, y absolute)."""
        for side in (-1, 1):
            k = self.side_scale(side)
            pts = [(self.cx + side * dx * k, y) for dx, y in half]
            if side == -1:
                pts = list(reversed(pts))
            self.parts.append(poly(pts, fill, stroke))

    def engines(self, offsets, y, rx, ry, fill):
        for side in (-1, 1):
            k = self.side_scale(side)
            for dx in offsets:
                self.parts.append(ellipse(self.cx + side * dx * k, y, rx, ry, fill))

    def fuselage(self, top, bottom, half_width, fill, nose=0.35, tail=0.25):
        cx = self.cx
        length = bottom - top
        w = half_width
        pts = [(cx, top)]
        steps = 6
        for i in range(1, steps + 1):
            t = i / steps
            pts.append((cx + w * (t ** 0.55), top + nose * length * t))
        pts.append((cx + w, bottom - tail * length))
        pts.append((cx + w * 0.45, bottom))
        right = pts
        left = mirror(right[1:], cx)
        self.parts.append(poly(right + left, fill))

    def add(self, svg):
        self.parts.append(svg)

    def svg(self):
        body = "\n  ".join(self.parts)
        s = self.size
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" '
                f'viewBox="0 0 {s} {s}">\n  {body}\n</svg>\n')


# ---- shapes: each takes a Drawing and the (main, dark) livery colours

def airliner(d, c, length, half_width, span, wing_y, sweep, chord, tail_span, engines,
             engine_offsets, t_tail=False, skin=SKIN):
    cx, top = d.cx, (d.size - length) / 2
    bottom = top + length
    main, dark = c
    wing_root = top + wing_y * length
    d.wing_pair([(half_width * 0.8, wing_root), (span / 2, wing_root + sweep),
                 (span / 2, wing_root + sweep + chord * 0.35), (half_width * 0.8, wing_root + chord)], skin)
    if engines:
        d.engines(engine_offsets, wing_root + chord * 0.45, 1.3, 2.2, GREY)
    tail_root = bottom - length * 0.14
    d.wing_pair([(half_width * 0.5, tail_root), (tail_span / 2, tail_root + length * 0.06),
                 (tail_span / 2, tail_root + length * 0.1), (half_width * 0.5, tail_root + length * 0.11)],
                main if t_tail else skin)
    d.fuselage(top, bottom, half_width, skin)
    # The livery: a cheat line along the fuselage and the fin seen from above.
    d.add(f'<rect x="{fmt(cx - half_width * 0.35)}" y="{fmt(top + length * 0.22)}" '
          f'width="{fmt(half_width * 0.7)}" height="{fmt(length * 0.55)}" rx="0.6" fill="{main}"/>')
    d.add(poly([(cx - 0.9, bottom - length * 0.24), (cx + 0.9, bottom - length * 0.24),
                (cx + 0.7, bottom - 0.4), (cx - 0.7, bottom - 0.4)], dark, dark, 0.3))
    d.add(ellipse(cx, top + length * 0.07, half_width * 0.45, length * 0.025, GLASS, GLASS, 0.2))


def b737(d, c):
    airliner(d, c, 30, 2.1, 27, 0.36, 6, 6.5, 10, True, [5.2])


def b747(d, c):
    airliner(d, c, 40, 3.0, 38, 0.34, 9, 9, 14, True, [6.5, 11.5])
    # The upper deck hump.
    d.add(ellipse(d.cx, (d.size - 40) / 2 + 8.5, 1.8, 5.5, SKIN, OUTLINE, 0.4))


def b777(d, c):
    airliner(d, c, 40, 2.9, 38, 0.36, 8.5, 9, 14, True, [7.5])


def a380(d, c):
    airliner(d, c, 42, 3.4, 42, 0.35, 9, 11, 15, True, [7, 12.5])


def lr35(d, c):
    cx, length = d.cx, 22
    top = (d.size - length) / 2
    airliner(d, c, length, 1.5, 17, 0.42, 3.5, 4.5, 7, False, [], t_tail=True)
    d.engines([2.6], top + length * 0.74, 1.0, 1.9, GREY)


def dh8(d, c):
    cx, length = d.cx, 26
    top = (d.size - length) / 2
    airliner(d, c, length, 1.8, 28, 0.33, 0.5, 4.2, 9, False, [], t_tail=True)
    d.engines([5], top + length * 0.33 + 0.2, 1.3, 3.4, GREY)
    for side in (-1, 1):
        k = d.side_scale(side)
        x = cx + side * 5 * k
        y = top + length * 0.33 - 3.2
        d.add(f'<line x1="{fmt(x - 3.4)}" y1="{fmt(y)}" x2="{fmt(x + 3.4)}" y2="{fmt(y)}" '
              f'stroke="{DARK_GREY}" stroke-width="0.8" stroke-linecap="round"/>')


def c17(d, c):
    airliner(d, ("#5b646d", "#3f454c"), 38, 3.2, 38, 0.36, 5, 7, 14, True, [6.5, 11.5], t_tail=True,
             skin="#8a939c")


def concorde(d, c):
    cx, length = d.cx, 34
    top = (d.size - length) / 2
    bottom = top + length
    d.wing_pair([(1.2, top + length * 0.38), (4.5, top + length * 0.6), (10.5, bottom - 3.5),
                 (10.5, bottom - 1.8), (1.2, bottom - 2.5)], SKIN)
    d.engines([3.3, 5.3], bottom - 5.5, 0.8, 2.6, GREY)
    d.fuselage(top, bottom, 1.5, SKIN, nose=0.3, tail=0.1)
    d.add(f'<rect x="{fmt(cx - 0.5)}" y="{fmt(top + 8)}" width="1" height="{fmt(length - 12)}" fill="{c[0]}"/>')
    d.add(ellipse(cx, top + 3.2, 0.6, 1.2, GLASS, GLASS, 0.2))


def fighter(d, c, swept=True):
    cx, length = d.cx, 28
    top = (d.size - length) / 2
    bottom = top + length
    grey, dark = "#8f98a1", "#5f6871"
    if swept:
        d.wing_pair([(2.5, top + 9), (12, top + 17), (12, top + 19), (3, top + 19)], grey)
    d.wing_pair([(3, bottom - 6), (7.5, bottom - 1.5), (7.5, bottom), (3, bottom)], grey)
    d.wing_pair([(3.3, top + 6), (4.2, top + 12), (4, bottom - 3), (3, bottom - 2)], grey)
    d.fuselage(top, bottom - 2, 2.2, grey, nose=0.3, tail=0.1)
    # The twin fins.
    for side in (-1, 1):
        d.add(poly([(cx + side * 2.6, bottom - 8), (cx + side * 3.2, bottom - 8),
                    (cx + side * 3.6, bottom - 1), (cx + side * 2.8, bottom - 1)], dark, dark, 0.3))
    d.add(ellipse(cx, top + 7, 1.0, 2.4, GLASS, GLASS, 0.2))


def tomcat(d, c):
    fighter(d, c)


def hawkeye(d, c):
    cx, length = d.cx, 26
    top = (d.size - length) / 2
    bottom = top + length
    grey = "#9aa3ac"
    d.wing_pair([(1.8, top + 8), (14, top + 9), (14, top + 12), (1.8, top + 13)], grey)
    d.engines([4.5], top + 9, 1.4, 3.4, "#6d757e")
    d.wing_pair([(1, bottom - 4), (6, bottom - 3.5), (6, bottom - 1), (1, bottom - 1.2)], grey)
    d.fuselage(top, bottom, 2, grey, nose=0.25, tail=0.2)
    d.add(ellipse(cx, top + 13, 5.2, 5.2, "#c9ced3", OUTLINE, 0.6))
    d.add(f'<line x1="{fmt(cx - 4.6)}" y1="{fmt(top + 13)}" x2="{fmt(cx + 4.6)}" y2="{fmt(top + 13)}" '
          f'stroke="{DARK_GREY}" stroke-width="0.8"/>')


def viking(d, c):
    cx, length = d.cx, 25
    top = (d.size - length) / 2
    bottom = top + length
    grey = "#8c959e"
    d.wing_pair([(2, top + 9), (12.5, top + 12), (12.5, top + 14), (2, top + 15)], grey)
    d.engines([4.2], top + 10.5, 1.5, 2.8, "#6a727b")
    d.wing_pair([(1.2, bottom - 5), (6, bottom - 3), (6, bottom - 1.2), (1.2, bottom - 1.5)], grey)
    d.fuselage(top, bottom, 2.6, grey, nose=0.3, tail=0.25)
    d.add(ellipse(cx, top + 4.5, 1.4, 1.6, GLASS, GLASS, 0.2))


def shuttle(d, c):
    cx, length = d.cx, 34
    top = (d.size - length) / 2
    bottom = top + length
    d.wing_pair([(2.5, top + 12), (5, top + 18), (12, bottom - 2.5), (12, bottom), (2.5, bottom)], SKIN)
    d.wing_pair([(5, top + 18), (12, bottom - 2.5), (12, bottom), (5, bottom)], "#2d3138")
    d.fuselage(top, bottom, 3.2, SKIN, nose=0.22, tail=0.02)
    d.add(f'<rect x="{fmt(cx - 2.2)}" y="{fmt(top + 9)}" width="4.4" height="{fmt(length - 14)}" '
          f'fill="none" stroke="#9aa1a9" stroke-width="0.5"/>')
    d.add(ellipse(cx, top + 4, 1.8, 1.2, "#2d3138", "#2d3138", 0.2))


def helicopter(d, c, military):
    cx = d.cx
    top = (d.size - 24) / 2
    body = "#55613f" if military else c[0]
    dark = "#3a4329" if military else c[1]
    # Tail boom and tail rotor.
    d.add(poly([(cx - 0.9, top + 11), (cx + 0.9, top + 11), (cx + 0.6, top + 23), (cx - 0.6, top + 23)],
               body))
    d.add(f'<line x1="{fmt(cx - 3)}" y1="{fmt(top + 22)}" x2="{fmt(cx + 3)}" y2="{fmt(top + 22)}" '
          f'stroke="{dark}" stroke-width="0.8"/>')
    if military:
        d.wing_pair([(1.5, top + 8), (5.5, top + 8.5), (5.5, top + 10), (1.5, top + 10.5)], dark)
        d.add(ellipse(cx, top + 8, 2.3, 6.5, body))
        d.add(ellipse(cx, top + 4.5, 1.3, 2, GLASS, GLASS, 0.2))
    else:
        d.add(ellipse(cx, top + 8, 3.6, 5.4, body))
        d.add(ellipse(cx, top + 5, 2.6, 2.6, GLASS, GLASS, 0.2))
    # The rotor disc, with two blades.
    d.add(f'<circle cx="{fmt(cx)}" cy="{fmt(top + 8)}" r="10.5" fill="#20252b" fill-opacity="0.18" '
          f'stroke="#20252b" stroke-opacity="0.35" stroke-width="0.4"/>')
    d.add(f'<line x1="{fmt(cx - 10)}" y1="{fmt(top + 8)}" x2="{fmt(cx + 10)}" y2="{fmt(top + 8)}" '
          f'stroke="#2b2f36" stroke-width="0.9"/>')
    d.add(f'<line x1="{fmt(cx)}" y1="{fmt(top - 2)}" x2="{fmt(cx)}" y2="{fmt(top + 18)}" '
          f'stroke="#2b2f36" stroke-width="0.9"/>')


def apache(d, c):
    helicopter(d, c, True)


def heli(d, c):
    helicopter(d, c, False)


def floatplane(d, c):
    cx, length = d.cx, 21
    top = (d.size - length) / 2
    bottom = top + length
    main, dark = c
    # The two floats under the wing.
    for side in (-1, 1):
        d.add(ellipse(cx + side * 3.6, top + 9, 1.1, 7.5, "#d9dde2"))
    d.wing_pair([(1.4, top + 5), (12, top + 5), (12, top + 8.5), (1.4, top + 8.5)], main)
    d.wing_pair([(0.8, bottom - 3), (4.5, bottom - 2.5), (4.5, bottom - 0.8), (0.8, bottom - 0.8)], main)
    d.fuselage(top, bottom, 1.7, SKIN, nose=0.2, tail=0.3)
    d.add(f'<line x1="{fmt(cx - 3)}" y1="{fmt(top + 0.6)}" x2="{fmt(cx + 3)}" y2="{fmt(top + 0.6)}" '
          f'stroke="{DARK_GREY}" stroke-width="0.8" stroke-linecap="round"/>')


# picture name: (shape, colour key or None, frame size)
PICTURES = {
    "B777": (b777, "blue", 48),
    "C17": (c17, None, 48),
    "B737_red": (b737, "red", 48),
    "B737_blue": (b737, "blue", 48),
    "B737_white": (b737, "white", 48),
    "B747_red": (b747, "red", 48),
    "B747_blue": (b747, "blue", 48),
    "B747_white": (b747, "white", 48),
    "LR35_red": (lr35, "red", 48),
    "LR35_white": (lr35, "white", 48),
    "LR35_blue": (lr35, "blue", 48),
    "Heli_red": (heli, "red", 48),
    "Concorde": (concorde, "blue", 48),
    "Apache": (apache, None, 48),
    "Hawkeye": (hawkeye, None, 48),
    "Tomcat": (tomcat, None, 48),
    "Viking": (viking, None, 48),
    "DH8_blue": (dh8, "blue", 48),
    "DH8_red": (dh8, "red", 48),
    "DH8_white": (dh8, "white", 48),
    "SpaceShuttle": (shuttle, None, 48),
    "FloatPlane_red": (floatplane, "red", 48),
    "A380_green": (a380, "green", 48),
    "A380_white": (a380, "white", 48),
    "A380_yellow": (a380, "yellow", 48),
}

# Shadow frames: 1 airliners, 2 military and special types, 3 business jets, 4 helicopters
# and float planes. Round, since the shadow is not turned with the heading.
SHADOWS = [(16, 11), (13, 9), (9, 6.5), (8, 8)]


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def main():
    catalog = []
    for name, (shape, colour, size) in PICTURES.items():
        images = []
        for bank, suffix in ((0, ""), (-1, "_bank_left"), (1, "_bank_right")):
            d = Drawing(size, bank)
            shape(d, COLOURS.get(colour, ("#8d949c", "#5d6773")))
            file = f"{name}{suffix}.svg"
            write(os.path.join(HERE, "liveries", file), d.svg())
            images.append(f"aircraft/liveries/{file}")
        catalog.append({
            "name": name, "images": images, "width": size, "height": size,
            "originX": size // 2, "originY": size // 2, "rotationFrames": 72, "pixelScale": 2,
            "frames": [{"image": 1}, {"image": 2}],
        })
    # The shadow sheet: four 40 x 40 windows side by side.
    parts = []
    for i, (rx, ry) in enumerate(SHADOWS):
        cx = 40 * i + 20
        parts.append(f'<ellipse cx="{cx}" cy="20" rx="{rx}" ry="{ry}" fill="#000000" fill-opacity="0.28"/>')
    write(os.path.join(HERE, "shadow.svg"),
          '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="40" viewBox="0 0 160 40">\n  '
          + "\n  ".join(parts) + "\n</svg>\n")
    catalog.append({
        "name": "Shadow", "images": ["aircraft/shadow.svg"], "width": 40, "height": 40,
        "originX": 20, "originY": 20,
        "frames": [{"src": [40 * i, 0, 40, 40]} for i in range(4)],
    })
    lines = ",\n  ".join(json.dumps(e) for e in catalog)
    write(os.path.join(HERE, "catalog.json"), '{"assets": [\n  ' + lines + "\n]}\n")


if __name__ == "__main__":
    os.makedirs(os.path.join(HERE, "liveries"), exist_ok=True)
    main()
