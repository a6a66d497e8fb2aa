#!/usr/bin/env python3
"""Writes airport 1's pictures and the area's catalog fragment: the works over the closed
runway 05 (a looping clip), the cover over the closed helipad, the snow-covered ground of a
snow episode, and the falling-snow sheet (which airport 6 uses too). Run it after changing a
picture; its output is committed, the build only draws the SVGs.

The works and the helipad cover are clips that the level places at a fixed point, drawn
here in the clip's own frame over the background's geometry, so that they lie exactly on
runway 05 and on the pad.
"""

import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "airports"))
sys.path.insert(0, os.path.join(HERE, "..", "airport6"))
sys.path.insert(0, os.path.join(HERE, "..", "aircraft"))
import make_airports as airports  # noqa: E402
import make_airport6 as airport6  # noqa: E402
from curves import fmt as f  # noqa: E402

W, H = 1024, 768

# ---------------------------------------------------------------- works on runway 05

WORKS_AT = (299, 370)             # where the level places the clip
WORKS_W, WORKS_H = 270, 250       # the clip's size
RWY_A, RWY_B = (400, 574), (554, 449)  # runway 05's centre line (touchdown, roll-out)
RWY_BEFORE, RWY_WIDTH = 30, 22
WORKS_END = 184                   # the works stop short of runway 18's pavement

AMBER = "#ffb000"
AMBER_OFF = "#7a5a1a"
BARRIER_RED = "#d8262c"
MACHINE = "#f2b705"
MACHINE_DARK = "#6b4e00"
DIRT = "#8a6a44"
DIRT_DARK = "#5e4427"
CONE = "#ff6a13"

POSES = 4          # the digger's arm positions
HOLD = 12          # display frames each drawing shows
CYCLE = [0, 1, 2, 3, 2, 1]  # the arm digs and swings back


def works_frame(pose, lit):
    """One drawing of the works in the clip's frame: pose 0..3 of the digger's arm, lit 0/1
    the phase of the flashing beacons."""
    s = airports.along(RWY_A, RWY_B, -RWY_BEFORE)       # threshold end of the pavement
    sx, sy = s[0] - WORKS_AT[0], s[1] - WORKS_AT[1]
    ang = airports.angle(RWY_A, RWY_B)
    hw = RWY_WIDTH / 2
    g = [f'<g transform="translate({f(sx)},{f(sy)}) rotate({f(ang)})">']
    # Broken-up pavement with a dug pit in the middle of the runway.
    g.append(f'<rect x="66" y="{f(-hw + 2)}" width="58" height="{f(RWY_WIDTH - 4)}" rx="3" fill="{DIRT}"/>')
    rnd = random.Random(5)
    for _ in range(26):
        x, y, r = 68 + rnd.random() * 54, -hw + 4 + rnd.random() * (RWY_WIDTH - 8), 0.8 + rnd.random() * 1.8
        g.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{DIRT_DARK}" opacity="0.7"/>')
    g.append(f'<rect x="82" y="-4.5" width="24" height="9" rx="2" fill="{DIRT_DARK}"/>')
    # Spoil heaps beside the runway.
    for cx, cy, r in ((96, hw + 9, 7), (110, hw + 7, 5), (40, -hw - 8, 5.5)):
        g.append(f'<ellipse cx="{f(cx + 1.5)}" cy="{f(cy + 1.5)}" rx="{f(r * 1.3)}" ry="{f(r)}" fill="#000" opacity="0.25"/>')
        g.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(r * 1.3)}" ry="{f(r)}" fill="{DIRT}" stroke="{DIRT_DARK}" stroke-width="0.6"/>')
    # Closed-runway crosses, bold yellow, readable at a glance.
    for cx in (30, 150):
        for a in (-35, 35):
            g.append(f'<rect x="{f(cx - 10)}" y="-2" width="20" height="4" fill="#f7d117" stroke="#5a4a00" '
                     f'stroke-width="0.5" transform="rotate({a},{cx},0)"/>')
    # Barriers across the runway at both ends of the works, red and white boards.
    for bx in (8, WORKS_END - 6):
        g.append(f'<rect x="{f(bx - 1.5)}" y="{f(-hw - 3)}" width="4" height="{f(RWY_WIDTH + 6)}" fill="#000" opacity="0.3" transform="translate(1,1)"/>')
        n = 7
        seg = (RWY_WIDTH + 6) / n
        for k in range(n):
            colour = BARRIER_RED if k % 2 == 0 else "#ffffff"
            g.append(f'<rect x="{f(bx - 1.5)}" y="{f(-hw - 3 + k * seg)}" width="3" height="{f(seg)}" fill="{colour}"/>')
        g.append(f'<rect x="{f(bx - 1.5)}" y="{f(-hw - 3)}" width="3" height="{f(RWY_WIDTH + 6)}" fill="none" stroke="#4a1012" stroke-width="0.5"/>')
        # Beacons on the barrier ends, flashing in turn.
        for k, by in enumerate((-hw - 3, hw + 3)):
            on = (k + lit + (bx > 100)) % 2 == 0
            if on:
                g.append(f'<circle cx="{f(bx)}" cy="{f(by)}" r="5" fill="{AMBER}" opacity="0.35"/>')
            g.append(f'<circle cx="{f(bx)}" cy="{f(by)}" r="2.2" fill="{AMBER if on else AMBER_OFF}" stroke="#3a2a00" stroke-width="0.5"/>')
    # Cones along both edges.
    for t in range(22, WORKS_END - 16, 16):
        for cy in (-hw - 1.5, hw + 1.5):
            g.append(f'<circle cx="{t + 0.6}" cy="{f(cy + 0.6)}" r="2" fill="#000" opacity="0.3"/>')
            g.append(f'<circle cx="{t}" cy="{f(cy)}" r="2" fill="{CONE}" stroke="#7a2a00" stroke-width="0.4"/>')
            g.append(f'<circle cx="{t}" cy="{f(cy)}" r="0.9" fill="#ffffff"/>')
    # The digger on the runway's lower side, its arm reaching over the pit.
    g.append(digger(94, hw + 3, pose))
    # A dump truck by the far barrier.
    g.append(truck(52, -hw - 10))
    g.append("</g>")
    return "".join(g)


def digger(x, y, pose):
    """An excavator seen from above: tracks, a turning body and a two-part arm. (x, y): the
    body's centre; the arm points toward -y (over the runway), swinging with the pose."""
    swing = [-28, -14, 0, 12][pose]
    reach = [12, 15, 17, 14][pose]
    g = [f'<g transform="translate({f(x)},{f(y + 6)})">']
    for ty in (-6.5, 4.5):
        g.append(f'<rect x="-9" y="{ty}" width="18" height="2.6" rx="1" fill="#2a2a2a"/>')
    g.append(f'<g transform="rotate({swing})">')
    g.append('<rect x="-5.5" y="-4.5" width="11" height="10" rx="1.5" fill="#000" opacity="0.3" transform="translate(1.2,1.2)"/>')
    g.append(f'<rect x="-5.5" y="-4.5" width="11" height="10" rx="1.5" fill="{MACHINE}" stroke="{MACHINE_DARK}" stroke-width="0.7"/>')
    g.append('<rect x="-4.5" y="-3.5" width="4" height="4" rx="0.6" fill="#2b3f52"/>')
    g.append(f'<rect x="-1.4" y="{f(-4.5 - reach)}" width="2.8" height="{f(reach)}" fill="{MACHINE}" stroke="{MACHINE_DARK}" stroke-width="0.6"/>')
    g.append(f'<rect x="-3" y="{f(-4.5 - reach - 3.5)}" width="6" height="3.5" rx="0.8" fill="#505050" stroke="#202020" stroke-width="0.5"/>')
    g.append("</g></g>")
    return "".join(g)


def truck(x, y):
    """A small dump truck seen from above, pointing along the runway."""
    return (f'<g transform="translate({f(x)},{f(y)})">'
            '<rect x="-9" y="-4" width="20" height="8" rx="1" fill="#000" opacity="0.3" transform="translate(1,1)"/>'
            f'<rect x="-9" y="-4" width="13" height="8" rx="1" fill="{DIRT}" stroke="#4a3a20" stroke-width="0.6"/>'
            '<rect x="-7.5" y="-2.5" width="10" height="5" fill="#6e5536"/>'
            f'<rect x="4.5" y="-3.6" width="6" height="7.2" rx="1.2" fill="{MACHINE}" stroke="{MACHINE_DARK}" stroke-width="0.6"/>'
            '<rect x="8.3" y="-2.6" width="1.5" height="5.2" fill="#2b3f52"/></g>')


def works_sheet():
    """The works' drawings side by side (pose x beacon phase) and the clip's frames: the arm
    digs and swings back while the beacons flash in turn."""
    cells = []
    for pose in range(POSES):
        for lit in (0, 1):
            cells.append((pose, lit))
    body = []
    for i, (pose, lit) in enumerate(cells):
        body.append(f'<g transform="translate({i * WORKS_W},0)">{works_frame(pose, lit)}</g>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WORKS_W * len(cells)}" height="{WORKS_H}" '
           f'viewBox="0 0 {WORKS_W * len(cells)} {WORKS_H}">\n' + "\n".join(body) + "\n</svg>\n")
    frames = []
    for k, pose in enumerate(CYCLE):
        for h in range(HOLD * 2):
            lit = (k * 2 + h // HOLD) % 2
            frames.append({"src": [cells.index((pose, lit)) * WORKS_W, 0, WORKS_W, WORKS_H]})
    return svg, frames


# ---------------------------------------------------------------- helipad cover

PAD = (706, 446)                  # the pad's centre on the background
COVER_AT = (683, 427)
COVER_W, COVER_H = 46, 46


def helipad_cover():
    """A tarpaulin over the pad, weighted at its corners, with a bold cross and a striped
    border that read as closed at a glance."""
    cx, cy = PAD[0] - COVER_AT[0], PAD[1] - COVER_AT[1]
    s = 17
    g = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{COVER_W}" height="{COVER_H}" viewBox="0 0 {COVER_W} {COVER_H}">',
         '<defs><pattern id="hazard" width="6" height="6" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">'
         '<rect width="3" height="6" fill="#f7d117"/><rect x="3" width="3" height="6" fill="#1f1f1f"/></pattern></defs>']
    g.append(f'<rect x="{cx - s + 1.5}" y="{cy - s + 1.5}" width="{2 * s}" height="{2 * s}" rx="2" fill="#000" opacity="0.3"/>')
    g.append(f'<rect x="{cx - s}" y="{cy - s}" width="{2 * s}" height="{2 * s}" rx="2" fill="url(#hazard)" stroke="#1f1f1f" stroke-width="0.8"/>')
    g.append(f'<rect x="{cx - s + 3.5}" y="{cy - s + 3.5}" width="{2 * s - 7}" height="{2 * s - 7}" rx="1" fill="#3f5f8a" stroke="#22364f" stroke-width="0.6"/>')
    # Folds in the tarpaulin.
    for k in (-6, 0, 6):
        g.append(f'<line x1="{cx - s + 4}" y1="{cy + k}" x2="{cx + s - 4}" y2="{cy + k + 1.5}" stroke="#ffffff" stroke-opacity="0.18" stroke-width="1"/>')
    for a in (-45, 45):
        g.append(f'<rect x="{cx - 11}" y="{cy - 2}" width="22" height="4" fill="{BARRIER_RED}" stroke="#ffffff" stroke-width="0.8" '
                 f'transform="rotate({a},{cx},{cy})"/>')
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        g.append(f'<circle cx="{cx + dx * (s - 1.5)}" cy="{cy + dy * (s - 1.5)}" r="2.4" fill="#8a8f96" stroke="#30343a" stroke-width="0.6"/>')
    g.append("</svg>\n")
    return "\n".join(g)


# ---------------------------------------------------------------- falling snow

SHEET_W, SHEET_H = 1244, 768      # the window slides from 0 to 215 px
PERIOD = 220                      # the slide's wrap: offset 215 + 5 shows what offset 0 showed


def snow_sheet():
    """Snowflakes of three sizes, repeating every 220 px across so that the wrap of the
    sliding window is seamless; each flake has a faint grey rim so it reads over snow."""
    rnd = random.Random(21)
    flakes = []
    for size, count, alpha in ((1.0, 240, 0.7), (1.7, 110, 0.85), (2.7, 36, 0.95)):
        for _ in range(count):
            flakes.append((rnd.random() * PERIOD, rnd.random() * SHEET_H, size * (0.8 + rnd.random() * 0.4), alpha))
    body = []
    for x, y, r, a in flakes:
        for k in range(-1, SHEET_W // PERIOD + 2):
            xx = x + k * PERIOD
            if -4 < xx < SHEET_W + 4:
                body.append(f'<circle cx="{f(xx)}" cy="{f(y)}" r="{f(r)}" fill="#ffffff" fill-opacity="{a}" '
                            f'stroke="#6f7f90" stroke-opacity="0.35" stroke-width="0.5"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_W}" height="{SHEET_H}" viewBox="0 0 {SHEET_W} {SHEET_H}">\n'
            + "\n".join(body) + "\n</svg>\n")


# ---------------------------------------------------------------- writing

def write(name, text):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    works, frames = works_sheet()
    write("construction.svg", works)
    write("helipad_cover.svg", helipad_cover())
    write("snow_ground.svg", airport6.snow_ground(airports.level1(), "s1"))
    write("snow_sheet.svg", snow_sheet())
    catalog = [
        {"name": "Construction", "images": ["airport1/construction.svg"], "width": WORKS_W, "height": WORKS_H,
         "pixelScale": 2, "frames": frames},
        {"name": "HelipadCover_1", "images": ["airport1/helipad_cover.svg"], "width": COVER_W, "height": COVER_H,
         "pixelScale": 2},
        {"name": "SnowOverlay1", "images": ["airport1/snow_ground.svg"], "width": W, "height": H},
        {"name": "SpriteSheet_snow", "images": ["airport1/snow_sheet.svg"], "width": SHEET_W, "height": SHEET_H},
    ]
    write("catalog.json", '{"assets": [\n  ' + ",\n  ".join(json.dumps(e) for e in catalog) + "\n]}\n")


if __name__ == "__main__":
    main()
