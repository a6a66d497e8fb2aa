#!/usr/bin/env python3
"""Writes the pictures of airport 4's test range (the jet formation, the red glow, the
flashes, the UFO, the test missiles, the heat seeker and the sand storm) and the area's
catalog fragment. Run it after changing a picture; its output is committed, the build only
draws the SVGs.
"""

import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "aircraft"))
from curves import blob, fmt as f, smooth  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
LINE = "#2b2f33"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as out:
        out.write(text)


def mirror_path(half):
    """A closed outline symmetric about x = 0 from its right half (top to bottom)."""
    pts = half + [(-x, y) for x, y in reversed(half)]
    return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts) + " Z"


# ---------------------------------------------------------------- jet formation

def fighter(cx, cy, s=1.0):
    """A small delta-winged fighter pointing up, centred at (cx, cy), about 30 px long."""
    body = [(0, -16), (1.6, -11), (2.6, -4), (3, 6), (2.4, 13), (1.2, 14)]
    wing = [(0, -6), (3, -4), (13, 6), (13, 8.5), (3, 9)]
    tail = [(1.5, 7), (3.5, 8), (7, 13), (7, 15), (2, 14.5)]
    g = f'<g transform="translate({f(cx)},{f(cy)}) scale({s})">'
    g += f'<path d="M-2.2,14 L2.2,14 L1.4,19 L-1.4,19 Z" fill="#ffb347" opacity="0.9"/>'
    g += f'<path d="M-1.2,14 L1.2,14 L0.6,22 L-0.6,22 Z" fill="#fff1c1"/>'
    for part, fill in ((wing, "#7d8791"), (tail, "#6f7882")):
        g += f'<path d="{mirror_path(part)}" fill="{fill}" stroke="{LINE}" stroke-width="0.7" stroke-linejoin="round"/>'
    g += f'<path d="{mirror_path(body)}" fill="#a3adb6" stroke="{LINE}" stroke-width="0.7" stroke-linejoin="round"/>'
    g += '<ellipse cx="0" cy="-8" rx="1.3" ry="3.2" fill="#3c6e91" stroke="#1f3d52" stroke-width="0.4"/>'
    g += '<path d="M-1.5,0 L1.5,0" stroke="#c33b2f" stroke-width="1"/>'
    return g + "</g>"


def formation():
    # A finger-four: lead, two wingmen staggered back, the fourth further out.
    jets = [(90, 46), (60, 78), (120, 78), (150, 110)]
    trail = "".join(
        f'<path d="M{x},{y + 28} L{x},{y + 62}" stroke="#ffffff" stroke-width="3" '
        f'stroke-linecap="round" opacity="0.35"/>' for x, y in jets)
    return svg(180, 180, trail + "".join(fighter(x, y, 1.4) for x, y in jets))


# ---------------------------------------------------------------- red glow

def sky_gas():
    rnd = random.Random(38)
    defs = ('<filter id="soft" x="-20%" y="-40%" width="140%" height="180%">'
            '<feGaussianBlur stdDeviation="38"/></filter>'
            '<filter id="softer" x="-20%" y="-40%" width="140%" height="180%">'
            '<feGaussianBlur stdDeviation="18"/></filter>')
    body = '<g filter="url(#soft)">'
    for i in range(16):
        cx = 130 + i * 82 + rnd.uniform(-30, 30)
        cy = 210 + 70 * math.sin(i * 0.7) + rnd.uniform(-30, 30)
        r = rnd.uniform(70, 130)
        colour = rnd.choice(["#ff2d3c", "#ff4a2a", "#e0195a", "#ff3b30"])
        body += f'<path d="{blob(cx, cy, r, rnd, 10, 0.3)}" fill="{colour}" opacity="0.36"/>'
    body += "</g><g filter=\"url(#softer)\">"
    for i in range(9):
        cx = 200 + i * 140 + rnd.uniform(-40, 40)
        cy = 220 + 60 * math.sin(i * 0.9 + 1) + rnd.uniform(-20, 20)
        body += f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rnd.uniform(40, 70))}" ry="{f(rnd.uniform(16, 28))}" fill="#ff9a7a" opacity="0.35"/>'
    return svg(1500, 560, body + "</g>", defs)


# ---------------------------------------------------------------- flashes

FLASH = [0.3, 0.8, 1.0, 0.82, 0.62, 0.44, 0.3, 0.18, 0.08, 0.0]


def flashes():
    """Ten cells of 1024 x 768 side by side: the field lit by a flash from the north-east."""
    defs, body = "", ""
    for i, a in enumerate(FLASH):
        x0 = i * 1024
        defs += (f'<radialGradient id="bloom{i}" gradientUnits="userSpaceOnUse" cx="{x0 + 820}" '
                 f'cy="40" r="900"><stop offset="0" stop-color="#ffffff" stop-opacity="{f(a)}"/>'
                 f'<stop offset="0.35" stop-color="#e8f4ff" stop-opacity="{f(a * 0.75)}"/>'
                 f'<stop offset="1" stop-color="#cfe6ff" stop-opacity="{f(a * 0.35)}"/></radialGradient>')
        body += f'<rect x="{x0}" y="0" width="1024" height="768" fill="url(#bloom{i})"/>'
    return svg(1024 * len(FLASH), 768, body, defs)


# ---------------------------------------------------------------- UFO

def ufo_cell(x0, lit):
    c = (x0 + 48, 48)
    g = f'<ellipse cx="{c[0]}" cy="{c[1]}" rx="46" ry="46" fill="url(#halo)"/>'
    g += f'<circle cx="{c[0]}" cy="{c[1]}" r="34" fill="url(#hull)" stroke="{LINE}" stroke-width="1.2"/>'
    g += f'<circle cx="{c[0]}" cy="{c[1]}" r="25" fill="none" stroke="#5d6975" stroke-width="1"/>'
    for k in range(12):
        a = 2 * math.pi * k / 12
        on = (k % 2 == 0) == lit
        colour = "#7dffb0" if on else "#2f6b4c"
        g += (f'<circle cx="{f(c[0] + 29.5 * math.cos(a))}" cy="{f(c[1] + 29.5 * math.sin(a))}" '
              f'r="{2.6 if on else 2.0}" fill="{colour}"/>')
    g += f'<circle cx="{c[0]}" cy="{c[1]}" r="14" fill="url(#dome)" stroke="#24405a" stroke-width="1"/>'
    g += f'<ellipse cx="{c[0] - 4}" cy="{c[1] - 5}" rx="5" ry="3" fill="#ffffff" opacity="0.6"/>'
    return g


def ufo():
    defs = ('<radialGradient id="hull" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#e4e9ee"/>'
            '<stop offset="1" stop-color="#7f8a96"/></radialGradient>'
            '<radialGradient id="dome" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#bfe8ff"/>'
            '<stop offset="1" stop-color="#3a7fb3"/></radialGradient>'
            '<radialGradient id="halo"><stop offset="0.6" stop-color="#7dffb0" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#7dffb0" stop-opacity="0"/></radialGradient>')
    return svg(192, 96, ufo_cell(0, True) + ufo_cell(96, False), defs)


# ---------------------------------------------------------------- missiles

def missile_body(length, width, stripe, flame):
    """A missile pointing up, centred in a box of width x length (plus its flame)."""
    w, h = width, length
    cx = w / 2
    top, bottom = 1.0, h * 0.72
    r = w * 0.16
    g = (f'<path d="M{f(cx - w * 0.1)},{f(bottom)} L{f(cx + w * 0.1)},{f(bottom)} L{f(cx)},{f(h - 0.5)} Z" '
         f'fill="#ffb347"/>')
    g += (f'<path d="M{f(cx - w * 0.05)},{f(bottom)} L{f(cx + w * 0.05)},{f(bottom)} L{f(cx)},{f(bottom + flame)} Z" '
          f'fill="#fff5cf"/>')
    fin = [(r, bottom - h * 0.14), (w * 0.45, bottom - h * 0.02), (w * 0.45, bottom + 0.5), (r, bottom)]
    g += f'<path d="{mirror_path(fin)}" transform="translate({f(cx)},0)" fill="#8c959e" stroke="{LINE}" stroke-width="0.5"/>'
    g += (f'<path d="M{f(cx - r)},{f(bottom)} L{f(cx - r)},{f(top + h * 0.12)} Q{f(cx)},{f(top - 1)} '
          f'{f(cx + r)},{f(top + h * 0.12)} L{f(cx + r)},{f(bottom)} Z" fill="#f2f2ee" stroke="{LINE}" stroke-width="0.5"/>')
    g += (f'<path d="M{f(cx - r)},{f(top + h * 0.12)} Q{f(cx)},{f(top - 1)} {f(cx + r)},{f(top + h * 0.12)} Z" '
          f'fill="{stripe}"/>')
    g += f'<rect x="{f(cx - r)}" y="{f(h * 0.4)}" width="{f(2 * r)}" height="{f(h * 0.05)}" fill="{stripe}"/>'
    return g


def missile_sheets():
    write("missile_body.svg", svg(14, 46, missile_body(46, 14, "#d23c2c", 9)))
    # The seeker draws its own smoke tail: it always flies straight along its heading.
    tail = ('<linearGradient id="tail" x1="0" x2="0" y1="60" y2="130" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#f3efe8" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#f3efe8" stop-opacity="0"/></linearGradient>')
    seeker = missile_body(60, 20, "#ff7a00", 13).replace("#f2f2ee", "#59636d")
    write("heat_seeker.svg", svg(20, 130, '<path d="M7,58 L13,58 L17,130 L3,130 Z" fill="url(#tail)"/>'
                                 + seeker, tail))
    puff = ('<radialGradient id="p"><stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#e6e6e6" stop-opacity="0"/></radialGradient>')
    write("missile_trail.svg", svg(16, 16, '<circle cx="8" cy="8" r="8" fill="url(#p)"/>', puff))
    # The launch cloud at the silo: six cells, spreading and thinning out.
    rnd = random.Random(86)
    cells = ""
    for i in range(6):
        x0 = i * 64
        fade = 1 - i / 6
        for k in range(7):
            r = 7 + i * 2.6 + rnd.uniform(-2, 2)
            px = x0 + 32 + rnd.uniform(-8, 8) * (1 + i * 0.3)
            py = 32 + rnd.uniform(-8, 8) * (1 + i * 0.3)
            cells += f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(r)}" fill="#f4efe6" opacity="{f(0.55 * fade)}"/>'
        if i < 2:
            cells += f'<circle cx="{x0 + 32}" cy="32" r="{9 - 3 * i}" fill="#ffcf6b" opacity="0.9"/>'
    write("missile_launch.svg", svg(384, 64, cells))


# ---------------------------------------------------------------- sand

def sand_overlay():
    defs = ('<filter id="dust" x="0" y="0" width="1024" height="768" filterUnits="userSpaceOnUse">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.004 0.012" numOctaves="3" seed="4" result="n"/>'
            '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0.78  0 0 0 0 0.58  0 0 0 0 0.33  '
            '0 0 0 1.6 -0.45"/></filter>')
    body = ('<rect width="1024" height="768" fill="#c9995a" opacity="0.3"/>'
            '<rect width="1024" height="768" filter="url(#dust)" opacity="0.5"/>')
    return svg(1024, 768, body, defs)


def sand_sheet():
    """The storm, 2048 x 768: its billowing front on the left, the dense body, a thinning tail."""
    rnd = random.Random(1)
    defs = ('<filter id="streaks" x="0" y="0" width="2048" height="768" filterUnits="userSpaceOnUse">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.0025 0.02" numOctaves="4" seed="12" result="n"/>'
            '<feColorMatrix in="n" type="matrix" values="0 0 0 0 0.72  0 0 0 0 0.52  0 0 0 0 0.29  '
            '0 0 0 2.2 -0.7"/></filter>'
            '<filter id="billow" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="14"/></filter>'
            '<linearGradient id="body" x1="0" x2="2048" y1="0" y2="0" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#b8874a" stop-opacity="0"/>'
            '<stop offset="0.08" stop-color="#b8874a" stop-opacity="0.55"/>'
            '<stop offset="0.2" stop-color="#c0925a" stop-opacity="0.6"/>'
            '<stop offset="0.7" stop-color="#c7a068" stop-opacity="0.5"/>'
            '<stop offset="1" stop-color="#d2ae78" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="fade" x1="0" x2="2048" y1="0" y2="0" gradientUnits="userSpaceOnUse">'
            '<stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset="0.1" stop-color="#fff" stop-opacity="1"/>'
            '<stop offset="0.75" stop-color="#fff" stop-opacity="1"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
            '</linearGradient><mask id="edges" maskUnits="userSpaceOnUse" x="0" y="0" width="2048" height="768">'
            '<rect width="2048" height="768" fill="url(#fade)"/></mask>')
    body = '<rect width="2048" height="768" fill="url(#body)"/>'
    # The front: rolling clouds of dust along the leading edge.
    body += '<g filter="url(#billow)">'
    for i in range(15):
        cy = i * 55 + rnd.uniform(-10, 10)
        cx = 150 + rnd.uniform(-40, 40)
        body += f'<path d="{blob(cx, cy, rnd.uniform(70, 110), rnd, 9, 0.3)}" fill="#a97a40" opacity="0.45"/>'
    for i in range(40):
        cx, cy = rnd.uniform(250, 1800), rnd.uniform(0, 768)
        body += f'<path d="{blob(cx, cy, rnd.uniform(60, 140), rnd, 9, 0.35)}" fill="#b3864c" opacity="0.18"/>'
    body += "</g>"
    body += '<rect width="2048" height="768" filter="url(#streaks)" mask="url(#edges)" opacity="0.8"/>'
    return svg(2048, 768, body, defs)


# ---------------------------------------------------------------- catalog

def catalog():
    launch = [{"src": [64 * min(5, (i // 10)), 0, 64, 64]} for i in range(60)]
    flash = [{"src": [1024 * i, 0, 1024, 768]} for i in range(len(FLASH))]
    assets = [
        {"name": "MilitaryTraining", "images": ["airport4/military_training.svg"], "width": 180,
         "height": 180, "originX": 90, "originY": 90, "pixelScale": 2,
         "frames": [{"rotation": 135}, {"rotation": 315}], "labels": {"outbound": 1, "back": 2}},
        {"name": "SkyGas", "images": ["airport4/sky_gas.svg"], "width": 1500, "height": 560,
         "pixelScale": 0.5},
        {"name": "LightFlash", "images": ["airport4/light_flash.svg"], "width": 1024, "height": 768,
         "pixelScale": 0.25, "frames": flash},
        {"name": "UFO", "images": ["airport4/ufo.svg"], "width": 96, "height": 96, "originX": 48,
         "originY": 48, "pixelScale": 2, "frames": [{"src": [0, 0, 96, 96]}, {"src": [96, 0, 96, 96]}]},
        {"name": "Missile", "images": ["airport4/missile_launch.svg"], "width": 64, "height": 64,
         "originX": 32, "originY": 32, "pixelScale": 2, "frames": launch},
        {"name": "MissileBody", "images": ["airport4/missile_body.svg"], "width": 14, "height": 46,
         "originX": 7, "originY": 23, "pixelScale": 3},
        {"name": "MissileTrail", "images": ["airport4/missile_trail.svg"], "width": 16, "height": 16,
         "originX": 8, "originY": 8, "pixelScale": 2},
        {"name": "HeatSeeker", "images": ["airport4/heat_seeker.svg"], "width": 20, "height": 130,
         "originX": 10, "originY": 30, "pixelScale": 3},
        {"name": "SandstormOverlay", "images": ["airport4/sandstorm_overlay.svg"], "width": 1024,
         "height": 768, "pixelScale": 0.5},
        {"name": "SpriteSheet_sand", "images": ["airport4/sand_sheet.svg"], "width": 2048, "height": 768},
    ]
    lines = ",\n".join("  " + json.dumps(a, separators=(", ", ": ")) for a in assets)
    write("catalog.json", '{"assets": [\n' + lines + "\n]}\n")


def main():
    write("military_training.svg", formation())
    write("sky_gas.svg", sky_gas())
    write("light_flash.svg", flashes())
    write("ufo.svg", ufo())
    missile_sheets()
    write("sandstorm_overlay.svg", sand_overlay())
    write("sand_sheet.svg", sand_sheet())
    catalog()


if __name__ == "__main__":
    main()
