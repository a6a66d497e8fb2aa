#!/usr/bin/env python3
"""Writes airport 2's props and the area's catalog fragment: the smog that city pollution
lays over the field (thickest toward the city in the south, thin enough that runways and
stands stay readable), and the cover over the helipad until it opens. Run it after changing
a picture; its output is committed, the build only draws the SVGs.

`pad_cover` is shared with airport 3's helipad cover.
"""

import json
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "aircraft"))
from curves import blob, fmt as f  # noqa: E402

W, H = 1024, 768
TARP = "#5d6b45"
TARP_DARK = "#3d4a2c"
TAPE = "#ffd21a"
CONE = "#ff6a13"


def pad_cover(w, h, cx, cy, half, prefix):
    """A closed pad: a weighted tarpaulin over the pad centred at (cx, cy), `half` px each way,
    with a bold yellow cross and traffic cones at its corners, in a w x h picture."""
    x0, y0, s = cx - half, cy - half, 2 * half
    g = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
         f'<defs><linearGradient id="{prefix}fold" x1="0" y1="0" x2="1" y2="1">'
         f'<stop offset="0" stop-color="#76845a"/><stop offset="0.55" stop-color="{TARP}"/>'
         f'<stop offset="1" stop-color="#4c5839"/></linearGradient></defs>',
         # Shadow, tarpaulin, its folds and hem.
         f'<rect x="{f(x0 + 1.5)}" y="{f(y0 + 1.5)}" width="{f(s)}" height="{f(s)}" rx="2.5" fill="#000" opacity="0.3"/>',
         f'<rect x="{f(x0)}" y="{f(y0)}" width="{f(s)}" height="{f(s)}" rx="2.5" fill="url(#{prefix}fold)" '
         f'stroke="{TARP_DARK}" stroke-width="1"/>',
         f'<path d="M{f(x0 + s * 0.18)},{f(y0 + 1)} q{f(s * 0.1)},{f(s * 0.45)} {f(-s * 0.05)},{f(s - 2)} '
         f'M{f(x0 + s * 0.8)},{f(y0 + 1)} q{f(-s * 0.08)},{f(s * 0.5)} {f(s * 0.06)},{f(s - 2)}" '
         f'fill="none" stroke="{TARP_DARK}" stroke-width="0.6" opacity="0.6"/>']
    # The cross, with a dark edge so that it reads on any ground.
    m = s * 0.2
    cross = (f'M{f(x0 + m)},{f(y0 + m)} L{f(x0 + s - m)},{f(y0 + s - m)} '
             f'M{f(x0 + s - m)},{f(y0 + m)} L{f(x0 + m)},{f(y0 + s - m)}')
    g.append(f'<path d="{cross}" stroke="#2a2a22" stroke-width="{f(s * 0.16 + 1.4)}" stroke-linecap="round"/>')
    g.append(f'<path d="{cross}" stroke="{TAPE}" stroke-width="{f(s * 0.16)}" stroke-linecap="round"/>')
    # Sandbags on the hem and cones at the corners.
    for bx, by in ((x0 + s / 2, y0), (x0 + s / 2, y0 + s), (x0, y0 + s / 2), (x0 + s, y0 + s / 2)):
        g.append(f'<ellipse cx="{f(bx)}" cy="{f(by)}" rx="2.6" ry="1.7" fill="#b9a77c" stroke="#6e613f" stroke-width="0.5"/>')
    for kx, ky in ((x0 - 0.5, y0 - 0.5), (x0 + s + 0.5, y0 - 0.5), (x0 - 0.5, y0 + s + 0.5), (x0 + s + 0.5, y0 + s + 0.5)):
        g.append(f'<circle cx="{f(kx + 0.6)}" cy="{f(ky + 0.6)}" r="2.6" fill="#000" opacity="0.3"/>')
        g.append(f'<circle cx="{f(kx)}" cy="{f(ky)}" r="2.5" fill="{CONE}" stroke="#7a2c00" stroke-width="0.5"/>')
        g.append(f'<circle cx="{f(kx)}" cy="{f(ky)}" r="1.4" fill="#ffffff"/>')
        g.append(f'<circle cx="{f(kx)}" cy="{f(ky)}" r="0.8" fill="{CONE}"/>')
    g.append("</svg>")
    return "\n".join(g) + "\n"


def smog():
    """Brown city haze rolling in from the south: a gradient that thins toward the north,
    broad billows and a few darker drifting bands."""
    rnd = random.Random(22)
    d = ['<defs>',
         '<linearGradient id="smogfall" x1="0" y1="1" x2="0" y2="0">'
         '<stop offset="0" stop-color="#7d6a45" stop-opacity="0.62"/>'
         '<stop offset="0.45" stop-color="#8c7a52" stop-opacity="0.46"/>'
         '<stop offset="1" stop-color="#9a8a62" stop-opacity="0.30"/></linearGradient>',
         f'<filter id="smogbillow" x="0" y="0" width="{W}" height="{H}" filterUnits="userSpaceOnUse">'
         '<feTurbulence type="fractalNoise" baseFrequency="0.004 0.007" numOctaves="4" seed="12"/>'
         '<feColorMatrix type="matrix" values="0 0 0 0 0.66  0 0 0 0 0.58  0 0 0 0 0.40  2.2 0 0 0 -0.95"/></filter>',
         f'<filter id="smogsoft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="26"/></filter>',
         '</defs>']
    b = [f'<rect width="{W}" height="{H}" fill="url(#smogfall)"/>',
         f'<rect width="{W}" height="{H}" filter="url(#smogbillow)" opacity="0.7"/>']
    # Thick puffs over the city blocks in the south-west and south-east, drifting north.
    puffs = []
    for cx, cy, r, n in ((170, 700, 120, 6), (930, 640, 110, 5), (520, 760, 140, 4)):
        for _ in range(n):
            puffs.append(f'<path d="{blob(cx + rnd.uniform(-r, r), cy + rnd.uniform(-r * 0.6, r * 0.3), r * rnd.uniform(0.45, 0.8), rnd)}" '
                         f'fill="#6e5c3a" opacity="{f(rnd.uniform(0.12, 0.22))}"/>')
    # Long bands of haze lying across the field.
    for y in (560, 420, 250):
        puffs.append(f'<ellipse cx="{f(rnd.uniform(380, 640))}" cy="{y}" rx="{f(rnd.uniform(420, 560))}" ry="{f(rnd.uniform(30, 50))}" '
                     f'fill="#77643f" opacity="{f(0.10 + y / 5000)}"/>')
    b.append('<g filter="url(#smogsoft)">' + "".join(puffs) + '</g>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            + "\n".join(d + b) + "\n</svg>\n")


def write(path, text):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    write(os.path.join(HERE, "smog.svg"), smog())
    # The level places the cover at (615, 0); the pad's square lies at (618, 28) to (656, 66).
    write(os.path.join(HERE, "helipad_cover.svg"), pad_cover(44, 70, 22, 47, 20, "hc2"))
    catalog = [
        {"name": "Smog", "images": ["airport2/smog.svg"], "width": W, "height": H},
        {"name": "HelipadCover_2", "images": ["airport2/helipad_cover.svg"], "width": 44, "height": 70, "pixelScale": 2},
    ]
    lines = ",\n  ".join(json.dumps(e) for e in catalog)
    write(os.path.join(HERE, "catalog.json"), '{"assets": [\n  ' + lines + "\n]}\n")


if __name__ == "__main__":
    main()
