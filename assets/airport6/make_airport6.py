#!/usr/bin/env python3
"""Writes airport 6's snow pictures and the area's catalog fragment: the snow-covered
ground over the whole field (paved surfaces keep only a dusting, so runways and taxiways
stay readable), and the snow lying on runways 34 and 27 with the ploughs that clear it.
Run it after changing a picture; its output is committed, the build only draws the SVGs.

A runway's snow is a clip placed by the level at a fixed point and rotation; it is drawn
here in that clip's own frame, so it lies exactly on the runway of the background. Frame 1
shows the snow. From frame 2 two ploughs in echelon cross the runway from its threshold to
its far end in about 65 s and the frames then hold the cleared runway: the frames are
windows sliding along one long strip (snow, the ploughs, cleared pavement), so the snow and
the cleared lanes stand still while the ploughs move.
"""

import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "airports"))
sys.path.insert(0, os.path.join(HERE, "..", "aircraft"))
import make_airports as airports  # noqa: E402
from curves import fmt as f, smooth  # noqa: E402

W, H = 1024, 768
SNOW = "#f3f6f9"
SNOW_SHADE = "#b9c7d6"
PLOUGH = "#ffa200"
PLOUGH_DARK = "#7a3a00"
BEACON = "#ffd400"

# Where the level places each runway's snow clip (x, y, rotation) and the runway under it
# (the centre line through the touchdown point and a point of its roll-out, the pavement
# reaching `before` px behind the first and `after` px beyond the second, and its width):
# the same numbers as the background's runways.
RUNWAYS = {
    "34": {"at": (182, 70, 70), "a": (277, 377), "b": (174, 87), "before": 20, "after": 14, "width": 20},
    "27": {"at": (109, 147, 0), "a": (426, 161), "b": (122, 162), "before": 10, "after": 10, "width": 26},
}

PLOUGH_FRAMES = 1560  # frames the ploughs take to cross (65 s at 24 frames a second)
HOLD_FRAMES = 140     # then the cleared runway, beyond the 70 s the clip stays on the field


def to_local(point, at):
    """A field point in the frame of a clip placed at (x, y) with a rotation in degrees."""
    x, y, rot = at
    dx, dy = point[0] - x, point[1] - y
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return dx * c + dy * s, -dx * s + dy * c


def runway_band(name):
    """The runway's pavement in the clip's frame: x from its far end to its threshold end
    and the centre line's mean y (the clip's rotation matches the runway's within half a
    degree, so the band is drawn straight)."""
    r = RUNWAYS[name]
    s = airports.along(r["a"], r["b"], -r["before"])   # threshold end of the pavement
    e = airports.along(r["b"], r["a"], -r["after"])    # far end
    ls, le = to_local(s, r["at"]), to_local(e, r["at"])
    x0, x1 = min(ls[0], le[0]), max(ls[0], le[0])
    yc = (ls[1] + le[1]) / 2
    return x0, x1, yc, r["width"]


# ---------------------------------------------------------------- snow on the ground

def snow_ground(field=None, tag="s6"):
    """Snow over the whole field (airport 6's unless another airport's picture is given; `tag`
    keeps its SVG ids apart). The background's runways, taxiways, aprons and roads cut
    it down to a thin dusting, taken from the background's own drawing so that the two
    always agree."""
    field = field or airports.level6()
    paved = []
    for layer in ("apron", "taxi", "runway"):
        paved.extend(field.layers[layer])
    roads = [s for s in field.layers["scenery"] if "stroke-linecap" in s or "polyline" in s]
    defs = list(field.defs)
    defs.append(f'<filter id="{tag}black" x="0" y="0" width="1" height="1">'
                '<feColorMatrix type="matrix" values="0 0 0 0 0.28  0 0 0 0 0.28  0 0 0 0 0.28  0 0 0 1 0"/></filter>')
    defs.append(f'<filter id="{tag}grey" x="0" y="0" width="1" height="1">'
                '<feColorMatrix type="matrix" values="0 0 0 0 0.5  0 0 0 0 0.5  0 0 0 0 0.5  0 0 0 1 0"/></filter>')
    # Trees and roofs hold some snow; the paved surfaces only a dusting.
    defs.append(f'<mask id="{tag}paved" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
                f'<rect width="{W}" height="{H}" fill="#ffffff"/>'
                f'<g filter="url(#{tag}grey)">' + "".join(field.layers["buildings"]) + '</g>'
                f'<g filter="url(#{tag}black)">' + "".join(roads + paved) + '</g></mask>')
    defs.append(f'<filter id="{tag}drift" x="0" y="0" width="{W}" height="{H}" filterUnits="userSpaceOnUse">'
                f'<feTurbulence type="fractalNoise" baseFrequency="0.006 0.018" numOctaves="4" seed="66"/>'
                f'<feColorMatrix type="matrix" values="0 0 0 0 0.62  0 0 0 0 0.70  0 0 0 0 0.80  2.4 0 0 0 -1.0"/></filter>')
    defs.append(f'<filter id="{tag}sparkle" x="0" y="0" width="{W}" height="{H}" filterUnits="userSpaceOnUse">'
                f'<feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="1" seed="7"/>'
                f'<feColorMatrix type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  6 0 0 0 -4.6"/></filter>')
    body = [f'<g mask="url(#{tag}paved)">',
            f'<rect width="{W}" height="{H}" fill="{SNOW}" opacity="0.8"/>',
            f'<rect width="{W}" height="{H}" filter="url(#{tag}drift)" opacity="0.55"/>',
            f'<rect width="{W}" height="{H}" filter="url(#{tag}sparkle)" opacity="0.5"/>',
            '</g>']
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            '<defs>\n' + "\n".join(defs) + '\n</defs>\n' + "\n".join(body) + "\n</svg>\n")


# ---------------------------------------------------------------- snow on a runway

def plough(x, y, scale=1.0):
    """A plough seen from above, driving toward -x: its angled blade in front, the cab,
    the body with the spreader behind and an amber beacon. (x, y): the blade's centre."""
    k = scale
    g = [f'<g transform="translate({f(x)},{f(y)}) scale({f(k)})">']
    # Snow thrown off the blade's trailing (lower) end.
    g.append(f'<path d="{smooth([(1, 4), (6, 9), (12, 11.5), (18, 11), (11, 7.5), (4, 3.5)])}" fill="{SNOW}" opacity="0.95"/>')
    g.append(f'<path d="{smooth([(5, 8), (10, 12), (15, 13), (10, 9.5)])}" fill="#ffffff"/>')
    # Body and spreader.
    g.append('<rect x="7" y="-4.2" width="13" height="8.4" rx="1.2" fill="#000" opacity="0.35" transform="translate(1,1)"/>')
    g.append(f'<rect x="7" y="-4.2" width="13" height="8.4" rx="1.2" fill="{PLOUGH}" stroke="{PLOUGH_DARK}" stroke-width="0.8"/>')
    g.append(f'<rect x="10.5" y="-3.2" width="8" height="6.4" rx="0.6" fill="#d06c00"/>')
    for yy in (-1.6, 0, 1.6):
        g.append(f'<line x1="11.5" y1="{yy}" x2="17.5" y2="{yy}" stroke="{PLOUGH_DARK}" stroke-width="0.5"/>')
    # Cab with its windscreen, and the beacon on its roof.
    g.append(f'<rect x="3.4" y="-3.6" width="5" height="7.2" rx="1" fill="{PLOUGH}" stroke="{PLOUGH_DARK}" stroke-width="0.8"/>')
    g.append('<rect x="3.6" y="-2.8" width="1.6" height="5.6" fill="#23313d"/>')
    g.append(f'<circle cx="6.6" cy="0" r="1.3" fill="{BEACON}" stroke="{PLOUGH_DARK}" stroke-width="0.4"/>')
    # The blade, angled so that it throws the snow toward +y.
    g.append(f'<path d="M-1.6,-7 L1.2,-7 L3.4,7 L0.6,7 Z" fill="#e8e8e8" stroke="#30343a" stroke-width="0.8"/>')
    g.append('<line x1="1.4" y1="-3" x2="3.4" y2="-2" stroke="#30343a" stroke-width="0.9"/>')
    g.append('<line x1="2" y1="3" x2="3.8" y2="2" stroke="#30343a" stroke-width="0.9"/>')
    g.append("</g>")
    return "".join(g)


def runway_snow(name):
    """The strip the frames slide along and the catalog entry of its clip."""
    x0, x1, yc, width = runway_band(name)
    length = x1 - x0
    L = math.ceil(x1) + 2           # clip width: from the clip's origin past the threshold end
    h = math.ceil(yc + width / 2 + 6)  # clip height: room for the windrows beside the runway
    top, bottom = yc - width / 2, yc + width / 2
    lead = L + 4                    # the lead plough's blade in the strip, just right of frame 1
    trail_gap = 16                  # the second plough runs this far behind, in the other lane
    end = lead + trail_gap + 24     # where the cleared pavement begins for both lanes
    # The window slides until the trailing plough has left the runway's far end.
    travel = end + 6 - min(x0, 0)
    sheet_w = math.ceil(travel + L + 1)
    rnd = random.Random(int(name))
    half = width / 2
    lane1 = (top + 1, yc)           # the lead plough's lane
    lane2 = (yc, bottom - 1)

    g = []
    # Untouched snow on the pavement, up to each plough: a soft band with wind ripples that
    # run along the runway (so the strip looks the same wherever a window starts).
    def snow_band(x_from, x_to, y_from, y_to):
        g.append(f'<rect x="{f(x_from)}" y="{f(y_from)}" width="{f(x_to - x_from)}" height="{f(y_to - y_from)}" fill="{SNOW}"/>')
    snow_band(x0 - 1, lead + 6, top - 0.5, yc)
    snow_band(x0 - 1, lead + trail_gap + 6, yc, bottom + 0.5)
    for yy in (top + 0.6, bottom - 0.6):
        g.append(f'<line x1="{f(x0 - 1)}" y1="{f(yy)}" x2="{f(sheet_w)}" y2="{f(yy)}" stroke="#ffffff" stroke-width="1.6"/>')
    k = 0
    while True:
        yy = top + 2.5 + k * 3.1
        if yy > bottom - 2:
            break
        stop = lead + 6 if yy < yc else lead + trail_gap + 6
        g.append(f'<line x1="{f(x0 - 1)}" y1="{f(yy)}" x2="{f(stop)}" y2="{f(yy)}" stroke="{SNOW_SHADE}" '
                 f'stroke-width="{f(rnd.uniform(0.5, 0.9))}" opacity="{f(rnd.uniform(0.35, 0.6))}"/>')
        k += 1
    # Behind each plough: bare pavement with a little slush, the snow pushed into a windrow
    # along the runway's edge.
    def cleared(x_from, lane, edge_y):
        g.append(f'<line x1="{f(x_from)}" y1="{f(edge_y)}" x2="{f(sheet_w)}" y2="{f(edge_y)}" stroke="{SNOW}" stroke-width="3.2"/>')
        for j in range(2):
            yy = lane[0] + (lane[1] - lane[0]) * (0.3 + 0.4 * j)
            g.append(f'<line x1="{f(x_from)}" y1="{f(yy)}" x2="{f(sheet_w)}" y2="{f(yy)}" stroke="{SNOW_SHADE}" '
                     f'stroke-width="0.6" opacity="0.45" stroke-dasharray="9 5 3 7"/>')
    cleared(lead + 6, lane1, top - 1.8)
    cleared(lead + trail_gap + 6, lane2, bottom + 1.8)
    # The two ploughs, the lead one in the upper lane, the other behind it in the lower lane.
    g.append(plough(lead, (lane1[0] + lane1[1]) / 2, scale=half / 12.5))
    g.append(plough(lead + trail_gap, (lane2[0] + lane2[1]) / 2, scale=half / 12.5))

    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_w}" height="{h}" viewBox="0 0 {sheet_w} {h}">\n'
           + "\n".join(g) + "\n</svg>\n")
    # Frame 1: the snow, the ploughs still beyond the window's right edge. Then the window
    # slides along, and holds.
    frames = [{"src": [0, 0, L, h]}]
    for i in range(1, PLOUGH_FRAMES + 1):
        off = round(travel * i / PLOUGH_FRAMES * 2) / 2
        frames.append({"src": [off, 0, L, h]})
    frames.extend([{"src": [round(travel), 0, L, h]}] * HOLD_FRAMES)
    entry = {"name": f"RunwaySnowOverlay_{name}", "images": [f"airport6/runway_snow_{name}.svg"],
             "width": L, "height": h, "pixelScale": 2, "frames": frames}
    return svg, entry


def write(path, text):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    catalog = [{"name": "SnowOverlay6", "images": ["airport6/snow_ground.svg"], "width": W, "height": H}]
    write(os.path.join(HERE, "snow_ground.svg"), snow_ground())
    for name in ("34", "27"):
        svg, entry = runway_snow(name)
        write(os.path.join(HERE, f"runway_snow_{name}.svg"), svg)
        catalog.append(entry)
    lines = ",\n  ".join(json.dumps(e, separators=(", ", ": ")) for e in catalog)
    write(os.path.join(HERE, "catalog.json"), '{"assets": [\n  ' + lines + "\n]}\n")


if __name__ == "__main__":
    main()
