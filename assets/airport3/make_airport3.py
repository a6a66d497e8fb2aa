#!/usr/bin/env python3
"""Writes airport 3's props and the area's catalog fragment: the hurricane's rain sheet and
storm cloud, the flood, and the covers over the float-plane base and the helipad until they
open. Run it after changing a picture; its output is committed, the build only draws the SVGs.

The rain sheet is 1244 x 700. The level shows a 1024 x 700 window of it that steps 20 px to
the right every frame through the offsets 0, 20, ... 200 and starts again at 0, so the sheet
repeats every 220 px across: the rain then drives on to the left without a jump. The cloud
is one 600 x 400 picture that the level draws fifteen times, blended, drifting to the left;
it is faint and soft-edged so that overlapping clouds darken the field without hiding it.
"""

import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "aircraft"))
sys.path.insert(0, os.path.join(HERE, "..", "airport2"))
from curves import blob, fmt as f, smooth  # noqa: E402
from make_airport2 import pad_cover  # noqa: E402

W, H = 1024, 768
RAIN_W, RAIN_H, RAIN_PERIOD = 1244, 700, 220
CLOUD_W, CLOUD_H = 600, 400
FLOOD = "#3d6f8f"


def rain():
    rnd = random.Random(3)
    g = []
    # Streaks blown from the upper right: each drawn at every 220 px repeat, so that the
    # window at offset 220 would show what the one at 0 shows.
    for _ in range(150):
        x, y = rnd.uniform(0, RAIN_PERIOD), rnd.uniform(-20, RAIN_H)
        length = rnd.uniform(14, 30)
        dx, dy = -length * 0.42, length * 0.9
        width = rnd.uniform(0.8, 1.6)
        alpha = rnd.uniform(0.35, 0.7)
        colour = rnd.choice(("#dfe8f2", "#c9d6e4", "#f2f6fa"))
        for k in range(-1, RAIN_W // RAIN_PERIOD + 2):
            x0 = x + k * RAIN_PERIOD
            if x0 + dx > RAIN_W + 2 or x0 < -2:
                continue
            g.append(f'<line x1="{f(x0)}" y1="{f(y)}" x2="{f(x0 + dx)}" y2="{f(y + dy)}" stroke="{colour}" '
                     f'stroke-width="{f(width)}" stroke-linecap="round" opacity="{f(alpha)}"/>')
    # Splashes on the ground, repeating the same way.
    for _ in range(40):
        x, y = rnd.uniform(0, RAIN_PERIOD), rnd.uniform(0, RAIN_H)
        r = rnd.uniform(1.5, 3)
        for k in range(0, RAIN_W // RAIN_PERIOD + 1):
            g.append(f'<ellipse cx="{f(x + k * RAIN_PERIOD)}" cy="{f(y)}" rx="{f(r)}" ry="{f(r * 0.45)}" fill="none" '
                     f'stroke="#e6eef6" stroke-width="0.6" opacity="0.5"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{RAIN_W}" height="{RAIN_H}" viewBox="0 0 {RAIN_W} {RAIN_H}">\n'
            + "\n".join(g) + "\n</svg>\n")


def cloud():
    """A dark storm cloud: overlapping soft lobes, grey underneath and lighter on top,
    fading to nothing well inside the picture's edges."""
    rnd = random.Random(5)
    lobes, tops = [], []
    for _ in range(11):
        cx, cy = rnd.uniform(170, 430), rnd.uniform(150, 250)
        r = rnd.uniform(60, 95)
        lobes.append(f'<path d="{blob(cx, cy, r, rnd, n=10, jitter=0.2)}" fill="#3c434c"/>')
        tops.append(f'<path d="{blob(cx - r * 0.2, cy - r * 0.25, r * 0.55, rnd, n=9, jitter=0.25)}" fill="#8d96a1"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{CLOUD_W}" height="{CLOUD_H}" viewBox="0 0 {CLOUD_W} {CLOUD_H}">\n'
            '<defs><filter id="cloudsoft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="24"/></filter>'
            '<filter id="cloudtop" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="16"/></filter></defs>\n'
            f'<g filter="url(#cloudsoft)" opacity="0.34">' + "".join(lobes) + '</g>\n'
            f'<g filter="url(#cloudtop)" opacity="0.16">' + "".join(tops) + '</g>\n</svg>\n')


def flood():
    """Storm water over the field: the lake and the river broken out of their banks, and
    sheets of standing water on the low grass. The runways, taxiways and aprons stay dry
    but for water lapping at a few edges."""
    rnd = random.Random(9)
    d = ['<defs>',
         f'<filter id="floodripple" x="0" y="0" width="{W}" height="{H}" filterUnits="userSpaceOnUse">'
         '<feTurbulence type="fractalNoise" baseFrequency="0.02 0.09" numOctaves="2" seed="4"/>'
         '<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  2.4 0 0 0 -1.3"/></filter>',
         '<filter id="floodedge"><feGaussianBlur stdDeviation="3"/></filter>']
    shapes = []
    # The lake, swollen to the east and south.
    shapes.append(smooth([(-30, 10), (140, 30), (262, 52), (332, 110), (338, 206), (310, 282), (236, 352),
                          (150, 392), (50, 392), (-30, 376)]))
    # The river, wide and brown-green, spilling into the south-west meadows.
    river = smooth([(-40, 640), (40, 590), (104, 500), (142, 420), (172, 352)], closed=False)
    # Sheets of water on the grass, none on the paved field.
    pools = [(250, 470, 46), (200, 560, 40), (90, 700, 60), (330, 640, 34), (630, 556, 28), (760, 580, 44),
             (880, 300, 40), (940, 470, 34), (620, 660, 30), (420, 560, 26), (520, 600, 30), (850, 140, 30),
             (720, 300, 22), (300, 50, 26)]
    d.append('<clipPath id="floodwater">' + "".join(f'<path d="{s}"/>' for s in shapes)
             + "".join(f'<path d="{blob(x, y, r, rnd, n=10, jitter=0.35)}"/>' for x, y, r in pools)
             + f'<path d="{river}" stroke-width="46"/></clipPath>')
    d.append('</defs>')
    b = []
    rnd2 = random.Random(11)
    outlines = [f'<path d="{s}" fill="{FLOOD}"/>' for s in shapes]
    outlines += [f'<path d="{blob(x, y, r, rnd2, n=10, jitter=0.35)}" fill="{FLOOD}"/>' for x, y, r in pools]
    b.append(f'<g opacity="0.78" filter="url(#floodedge)">' + "".join(outlines)
             + f'<path d="{river}" fill="none" stroke="#4a6f72" stroke-width="46" stroke-linecap="round"/></g>')
    # Water lapping over the runway 27 and apron edges.
    for x, y, rx, ry in ((300, 318, 22, 9), (372, 432, 26, 8), (520, 430, 18, 6), (590, 316, 16, 6)):
        b.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{FLOOD}" opacity="0.45" filter="url(#floodedge)"/>')
    b.append(f'<g clip-path="url(#floodwater)"><rect width="{W}" height="{H}" filter="url(#floodripple)" opacity="0.35"/></g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            + "\n".join(d + b) + "\n</svg>\n")


def float_dock_cover():
    """The closed float-plane base, as the level places it at (111, 93): a line of buoys
    closing the water lane (threshold (18, 145), turn (51, 27), dock lane (143, 32) to the
    dock at (134, 91)), large cross-marked buoys at its ends and a barrier across the jetty."""
    w, h = 196, 176
    g = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">']
    lane = [(18, 160), (18, 145), (51, 27), (143, 32), (134, 91)]

    def buoy(x, y, r, colour):
        return (f'<circle cx="{f(x + 0.8)}" cy="{f(y + 0.8)}" r="{f(r)}" fill="#000" opacity="0.3"/>'
                f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{colour}" stroke="#5a1d00" stroke-width="0.6"/>'
                f'<circle cx="{f(x - r * 0.3)}" cy="{f(y - r * 0.3)}" r="{f(r * 0.35)}" fill="#ffffff" opacity="0.5"/>')

    # The boom: a rope with small floats on both sides of the lane.
    for side in (-9, 9):
        pts = []
        for (ax, ay), (bx, by) in zip(lane, lane[1:]):
            L = math.hypot(bx - ax, by - ay)
            nx, ny = -(by - ay) / L, (bx - ax) / L
            pts.append((ax + nx * side, ay + ny * side))
            pts.append((bx + nx * side, by + ny * side))
        g.append(f'<polyline points="{" ".join(f"{f(x)},{f(y)}" for x, y in pts)}" fill="none" stroke="#3a2a1a" '
                 f'stroke-width="0.8" stroke-dasharray="2 1"/>')
        for (ax, ay), (bx, by) in zip(pts[::2], pts[1::2]):
            L = math.hypot(bx - ax, by - ay)
            n = max(1, int(L // 9))
            for k in range(n + 1):
                t = k / n
                g.append(buoy(ax + (bx - ax) * t, ay + (by - ay) * t, 2.1, "#ff7a1a"))
    # Cross-marked warning buoys at the threshold, the turn and the dock.
    for x, y in ((18, 152), (51, 27), (143, 32)):
        g.append(buoy(x, y, 6.5, "#ffd21a"))
        g.append(f'<path d="M{f(x - 3.6)},{f(y - 3.6)} L{f(x + 3.6)},{f(y + 3.6)} M{f(x + 3.6)},{f(y - 3.6)} '
                 f'L{f(x - 3.6)},{f(y + 3.6)}" stroke="#c0141a" stroke-width="2.2" stroke-linecap="round"/>')
    # The dock (at (125, 81) to (141, 105)) under a tarpaulin, and a barrier across the jetty.
    g.append('<rect x="124" y="80" width="18" height="26" rx="1.5" fill="#5d6b45" stroke="#3d4a2c" stroke-width="1"/>')
    g.append('<path d="M127,84 L139,102 M139,84 L127,102" stroke="#ffd21a" stroke-width="2.4" stroke-linecap="round"/>')
    g.append('<g transform="translate(150,87) rotate(5)"><rect x="0" y="0" width="4" height="14" fill="#ffffff" '
             'stroke="#444" stroke-width="0.5"/><rect x="0" y="0" width="4" height="3.5" fill="#d0141a"/>'
             '<rect x="0" y="7" width="4" height="3.5" fill="#d0141a"/></g>')
    g.append("</svg>")
    return "\n".join(g) + "\n"


def write(path, text):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    write(os.path.join(HERE, "rain.svg"), rain())
    write(os.path.join(HERE, "cloud.svg"), cloud())
    write(os.path.join(HERE, "flood.svg"), flood())
    write(os.path.join(HERE, "float_dock_cover.svg"), float_dock_cover())
    # The level places the helipad cover at (323, 205); the pad is centred at (340, 219).
    write(os.path.join(HERE, "helipad_cover.svg"), pad_cover(36, 34, 17, 14, 13.5, "hc3"))
    catalog = [
        # Canvas sources: drawn at one image pixel per design pixel.
        {"name": "rainSpriteSheet", "images": ["airport3/rain.svg"], "width": RAIN_W, "height": RAIN_H},
        {"name": "spriteSheetCloud", "images": ["airport3/cloud.svg"], "width": CLOUD_W, "height": CLOUD_H},
        {"name": "FloodOverlay3", "images": ["airport3/flood.svg"], "width": W, "height": H},
        {"name": "FloatDockCover", "images": ["airport3/float_dock_cover.svg"], "width": 196, "height": 176, "pixelScale": 2},
        {"name": "HelipadCover_3", "images": ["airport3/helipad_cover.svg"], "width": 36, "height": 34, "pixelScale": 2},
    ]
    lines = ",\n  ".join(json.dumps(e) for e in catalog)
    write(os.path.join(HERE, "catalog.json"), '{"assets": [\n  ' + lines + "\n]}\n")


if __name__ == "__main__":
    main()
