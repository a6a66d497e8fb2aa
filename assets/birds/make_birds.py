#!/usr/bin/env python3
"""Draws challenge 7's bird-flock target as SVG sources and writes their catalog fragment:
`ChallengeObject`, the flock's marker with its 21 frames (1 at rest, 2 to 21 the burst of the
hit), and `ChallengeBird`, one bird seen from above with twelve frames of wing beat, which
the target holds six times. Run it after changing the art:
    python3 assets/birds/make_birds.py
The SVGs and catalog.json it writes are committed; the asset build rasterises them."""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
assets = []

# The flock's picture: its top left corner is the target's position; the six birds sit
# around the middle (their perches are in src/tools/ChallengeObject.cpp).
W, H = 96, 72
CX, CY = W / 2, H / 2
FRAMES = 21

# One bird: 28 x 20, its centre the origin.
BW, BH = 28, 20
BEATS = 12

MARKER = "#ffb020"   # the target's orange, read on grass, asphalt and water alike
OUTLINE = "#3a2200"
BIRD = "#26313b"
BIRD_EDGE = "#f4f4ee"


def write_svg(name, w, h, body):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')
    return "birds/" + name + ".svg"


def sheet(name, w, h, frames, ox, oy, scale=2):
    body = "\n".join(f'<g transform="translate({i * w},0)">{f}</g>' for i, f in enumerate(frames))
    assets.append({"name": name, "images": [write_svg(name, w * len(frames), h, body)], "width": w,
                   "height": h, "originX": ox, "originY": oy, "pixelScale": scale,
                   "frames": [{"src": [i * w, 0, w, h]} for i in range(len(frames))]})


def marker(scale, opacity):
    """The target ring: a dashed ellipse with four ticks, drawn twice (dark under light)."""
    rx, ry = 36 * scale, 27 * scale
    out = []
    for stroke, width in ((OUTLINE, 5), (MARKER, 2.6)):
        out.append(f'<ellipse cx="{CX}" cy="{CY}" rx="{rx:.2f}" ry="{ry:.2f}" fill="none" '
                   f'stroke="{stroke}" stroke-width="{width}" stroke-dasharray="9 6" '
                   f'stroke-linecap="round"/>')
        for ax, ay in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            x0, y0 = CX + ax * (rx - 6), CY + ay * (ry - 6)
            x1, y1 = CX + ax * (rx + 3), CY + ay * (ry + 3)
            out.append(f'<line x1="{x0:.2f}" y1="{y0:.2f}" x2="{x1:.2f}" y2="{y1:.2f}" '
                       f'stroke="{stroke}" stroke-width="{width}" stroke-linecap="round"/>')
    fill = (f'<ellipse cx="{CX}" cy="{CY}" rx="{rx:.2f}" ry="{ry:.2f}" fill="{MARKER}" '
            f'fill-opacity="0.13"/>')
    return f'<g opacity="{opacity:.3f}">{fill}{"".join(out)}</g>'


# Feathers that burst out of the flock when it is hit: (angle in degrees, distance at the
# end, turn while falling).
FEATHERS = [(15, 40, 80), (70, 30, -60), (120, 44, 90), (165, 36, -70), (210, 42, 60),
            (255, 28, -90), (300, 46, 70), (340, 34, -50), (95, 20, 40), (235, 22, -40)]


def feather(x, y, turn, opacity):
    return (f'<g transform="translate({x:.2f},{y:.2f}) rotate({turn:.1f})" opacity="{opacity:.3f}">'
            f'<path d="M0 -5 Q3 -1 0 5 Q-3 -1 0 -5 Z" fill="#ffffff" stroke="{BIRD}" stroke-width="0.7"/>'
            f'<line x1="0" y1="-4" x2="0" y2="5" stroke="{BIRD}" stroke-width="0.5"/></g>')


frames = [marker(1, 1)]
for f in range(2, FRAMES + 1):
    t = (f - 1) / (FRAMES - 1)          # 0.05 .. 1
    parts = []
    if f < FRAMES:
        parts.append(marker(1 + 0.2 * t, 1 - t))
        # a flash in the middle at the start of the burst
        if t < 0.35:
            r = 10 + 40 * t
            parts.append(f'<circle cx="{CX}" cy="{CY}" r="{r:.2f}" fill="#fff6d0" '
                         f'opacity="{0.7 * (1 - t / 0.35):.3f}"/>')
        for angle, dist, turn in FEATHERS:
            a = math.radians(angle)
            d = 0.9 * dist * (1 - (1 - t) ** 2)
            x = CX + math.cos(a) * d
            y = CY + math.sin(a) * d * 0.6 + 6 * t * t   # they drift down as they slow
            parts.append(feather(x, y, angle + turn * t, 1 - t * t))
    frames.append("".join(parts))
sheet("ChallengeObject", W, H, frames, 0, 0)


def bird(phase):
    """A gull in flight, seen head on: two arched wings meeting at a small body; the wing
    beat lifts and lowers the tips and bends the wings at the wrist."""
    s = math.sin(2 * math.pi * phase)
    cx, cy = BW / 2, BH / 2 + 1
    tip_y = cy - 1 - 6.5 * s            # tips high (s > 0) or low
    wrist_y = cy - 4.5 - 2.5 * s        # the arch of each wing
    half = 12.5 - 1.2 * abs(s)          # span shortens a little at the ends of the beat
    thick = 2.6
    d = (f'M{cx:.2f} {cy + 1.2:.2f} '
         f'Q{cx - 3:.2f} {wrist_y - 1:.2f} {cx - half * 0.5:.2f} {wrist_y:.2f} '
         f'Q{cx - half * 0.8:.2f} {wrist_y + 0.5:.2f} {cx - half:.2f} {tip_y:.2f} '
         f'Q{cx - half * 0.75:.2f} {wrist_y + thick + 0.5:.2f} {cx - half * 0.5:.2f} {wrist_y + thick:.2f} '
         f'Q{cx - 2.5:.2f} {wrist_y + thick:.2f} {cx:.2f} {cy + 3.4:.2f} '
         f'Q{cx + 2.5:.2f} {wrist_y + thick:.2f} {cx + half * 0.5:.2f} {wrist_y + thick:.2f} '
         f'Q{cx + half * 0.75:.2f} {wrist_y + thick + 0.5:.2f} {cx + half:.2f} {tip_y:.2f} '
         f'Q{cx + half * 0.8:.2f} {wrist_y + 0.5:.2f} {cx + half * 0.5:.2f} {wrist_y:.2f} '
         f'Q{cx + 3:.2f} {wrist_y - 1:.2f} {cx:.2f} {cy + 1.2:.2f} Z')
    return (f'<path d="{d}" fill="none" stroke="{BIRD_EDGE}" stroke-width="2.2" '
            f'stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{BIRD}"/>'
            f'<ellipse cx="{cx:.2f}" cy="{cy + 2.2:.2f}" rx="1.6" ry="2.2" fill="{BIRD}"/>')


sheet("ChallengeBird", BW, BH, [bird(i / BEATS) for i in range(BEATS)], BW / 2, BH / 2)

with open(os.path.join(HERE, "catalog.json"), "w") as f:
    f.write('{"assets": [\n')
    f.write(",\n".join("  " + json.dumps(a) for a in assets))
    f.write("\n]}\n")
