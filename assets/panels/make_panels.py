#!/usr/bin/env python3
"""Draws the command panel art (the panel frame, the three button shapes, the heading needle
and the runway arrow) as SVG sources and writes their catalog fragment. Run it after
changing the art:
    python3 assets/panels/make_panels.py
The SVGs and catalog.json it writes are committed; the asset build rasterises them.

The panel is laid out in a 287 x 140 frame around its centre and shown at twice its size,
so the frame here is drawn a little larger (300 x 149, 600 x 298 on screen) and every
button is at least 56 screen pixels high, for fingers."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
assets = []


def svg(name, w, h, body, defs=""):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')
    return "panels/" + name + ".svg"


def still(name, w, h, body, ox, oy, defs="", scale=2):
    assets.append({"name": name, "images": [svg(name, w, h, body, defs)], "width": w, "height": h,
                   "originX": ox, "originY": oy, "pixelScale": scale})


def gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient>')


# ---- the panel frame: a dark glass plate with a lit rim and a title band
FW, FH = 300, 149
frame = (
    f'<rect x="2" y="3" width="{FW - 4}" height="{FH - 4}" rx="12" fill="#000" fill-opacity="0.35"/>'
    f'<rect x="1" y="1" width="{FW - 4}" height="{FH - 4}" rx="12" fill="url(#plate)" '
    f'stroke="#8fc0e6" stroke-width="2"/>'
    f'<path d="M13,2 H{FW - 17} a11,11 0 0 1 11,11 V33 H2 V13 a11,11 0 0 1 11,-11 z" '
    f'fill="#2c4a66" fill-opacity="0.85"/>'
    f'<line x1="8" y1="33.5" x2="{FW - 12}" y2="33.5" stroke="#8fc0e6" stroke-opacity="0.5"/>'
)
still("PanelFrame", FW, FH, frame, FW / 2, FH / 2, gradient("plate", "#1e3247", "#101c28"))


def button(name, w, h, top, bottom, rim):
    body = (
        f'<rect x="1" y="2" width="{w - 2}" height="{h - 2}" rx="6" fill="#000" fill-opacity="0.35"/>'
        f'<rect x="1" y="1" width="{w - 2}" height="{h - 3}" rx="6" fill="url(#face)" '
        f'stroke="{rim}" stroke-width="1.2"/>'
        f'<rect x="3" y="2.5" width="{w - 6}" height="{(h - 3) / 2 - 1}" rx="4" fill="#fff" '
        f'fill-opacity="0.12"/>'
    )
    still(name, w, h, body, 0, 0, gradient("face", top, bottom))


# The three shapes: a full row and the two halves. Their widths put each caption's centre
# on the button's centre (captions sit at 110, 48 and 41 px from a button's left edge).
button("BigButton", 220, 28, "#3a7fbf", "#1f4d7a", "#a8d4f5")
button("LeftButton", 96, 28, "#3a8f6a", "#1f5a40", "#a8f0cf")
button("RightButton", 82, 28, "#b0762a", "#7a4d16", "#f5d4a8")

# ---- the heading needle: from the aircraft's centre (the origin) straight up; turned to
# the heading when drawn
NW, NH = 24, 96
needle = (
    f'<line x1="12" y1="{NH - 6}" x2="12" y2="20" stroke="#000" stroke-opacity="0.45" '
    f'stroke-width="5" stroke-linecap="round"/>'
    f'<line x1="12" y1="{NH - 6}" x2="12" y2="20" stroke="#ffe14d" stroke-width="2.5" '
    f'stroke-dasharray="7 4" stroke-linecap="round"/>'
    f'<path d="M12,2 L21,22 L12,17 L3,22 Z" fill="#ffe14d" stroke="#3a3000" stroke-width="1.2" '
    f'stroke-linejoin="round"/>'
    f'<circle cx="12" cy="{NH - 6}" r="4.5" fill="none" stroke="#ffe14d" stroke-width="2"/>'
)
still("VectorNeedle", NW, NH, needle, NW / 2, NH - 6)

# ---- the runway arrow: points up at rotation 0 (drawn three times larger in play), so a
# rotation of the landing heading points along the approach
AW, AH = 16, 20
arrow = (
    '<path d="M8,1 L15,10 L10.5,10 L10.5,19 L5.5,19 L5.5,10 L1,10 Z" fill="#4dff88" '
    'stroke="#0b3a1c" stroke-width="1.2" stroke-linejoin="round"/>'
    '<path d="M8,3.5 L12,9 L8,9 Z" fill="#fff" fill-opacity="0.45"/>'
)
still("RunwaySelectionIndicator", AW, AH, arrow, AW / 2, AH / 2, scale=4)

with open(os.path.join(HERE, "catalog.json"), "w") as f:
    f.write('{"assets": [\n')
    f.write(",\n".join("  " + json.dumps(a) for a in assets))
    f.write("\n]}\n")
