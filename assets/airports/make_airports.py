#!/usr/bin/env python3
"""Writes the airport backgrounds (1024 x 768 SVGs, one per airport) and the area's catalog
fragment. Run it after changing a layout; its output is committed, the build only draws
the SVGs.

Every runway, taxiway, stand and pad is placed on the points where the routes move the
aircraft: a runway is given by two points of its centre line (its touchdown point and a
point of its roll-out), a taxiway by the points an aircraft passes. Check a change with
tools/routeplot/routeplot.py, which draws those points over the picture.
"""

import json
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "aircraft"))
from curves import blob as outline, fmt as f, smooth  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 1024, 768

ASPHALT = "#41454b"
ASPHALT_EDGE = "#2f3236"
TAXI = "#4d5157"
TAXI_EDGE = "#393c41"
CONCRETE = "#8f9397"
CONCRETE_DARK = "#7b7f84"
MARK = "#f4f4f0"
YELLOW = "#f0c419"
FONT = "DejaVu Sans"


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    d = math.hypot(dx, dy)
    return dx / d, dy / d


def along(a, b, t):
    """The point t pixels from a toward b (negative: behind a)."""
    ux, uy = unit(a, b)
    return a[0] + ux * t, a[1] + uy * t


def angle(a, b):
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


class Picture:
    def __init__(self):
        self.defs = []
        self.layers = {k: [] for k in ("ground", "scenery", "apron", "taxi", "taxiline", "runway",
                                       "marks", "buildings", "top")}

    def add(self, layer, svg):
        self.layers[layer].append(svg)

    def svg(self):
        body = []
        for k in self.layers:
            body.extend(self.layers[k])
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
                f'<defs>\n' + "\n".join(self.defs) + '\n</defs>\n' + "\n".join(body) + "\n</svg>\n")


# ---------------------------------------------------------------- ground

def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def noise(p, fid, freq, octaves, seed, colour, gain, offset):
    """A filter that paints `colour` with an alpha of gain * noise + offset (noise 0..1)."""
    r, g, b = rgb(colour)
    p.defs.append(
        f'<filter id="{fid}" x="0" y="0" width="{W}" height="{H}" filterUnits="userSpaceOnUse">'
        f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="{octaves}" seed="{seed}" result="n"/>'
        f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 {r:.3f}  0 0 0 0 {g:.3f}  0 0 0 0 {b:.3f}  '
        f'{gain} 0 0 0 {offset}"/></filter>')


def ground(p, base, light, dark, seed=1, stripes=True):
    """Ground colour with broad lighter patches, a fine grain and mowing bands."""
    noise(p, "patches", "0.009", 4, seed + 7, light, 2.6, -1.05)
    noise(p, "grain", "0.7", 2, seed, dark, 3.0, -1.2)
    p.add("ground", f'<rect width="{W}" height="{H}" fill="{base}"/>')
    p.add("ground", f'<rect width="{W}" height="{H}" filter="url(#patches)" opacity="0.4"/>')
    p.add("ground", f'<rect width="{W}" height="{H}" filter="url(#grain)" opacity="0.5"/>')
    if stripes:
        p.defs.append('<pattern id="mow" width="48" height="48" patternUnits="userSpaceOnUse">'
                      '<rect width="48" height="24" fill="#ffffff"/></pattern>')
        p.add("ground", f'<rect width="{W}" height="{H}" fill="url(#mow)" opacity="0.035"/>')


def blob(cx, cy, r, n=9, jitter=0.25, seed=0):
    """A closed, slightly irregular round shape as a smooth path."""
    return outline(cx, cy, r, random.Random(seed), n, jitter)


def trees(p, spots, seed=0, colour="#3f6a2c", light="#5c8a3a"):
    """Clumps of trees: a shadow, a dark crown and a lit top-left."""
    import random
    rnd = random.Random(seed)
    for (x, y, r) in spots:
        p.add("buildings", f'<path d="{blob(x + r * 0.35, y + r * 0.4, r, seed=rnd.random())}" fill="#000" opacity="0.22"/>')
        p.add("buildings", f'<path d="{blob(x, y, r, seed=rnd.random())}" fill="{colour}"/>')
        p.add("buildings", f'<path d="{blob(x - r * 0.25, y - r * 0.25, r * 0.55, seed=rnd.random())}" fill="{light}" opacity="0.8"/>')


def pines(p, spots):
    """Conifers seen from above: a shadow and a many-pointed crown, lit on its upper left."""
    for (x, y, r) in spots:
        star = []
        for k in range(16):
            a = math.pi * 2 * k / 16
            rr = r if k % 2 == 0 else r * 0.62
            star.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        p.add("buildings", f'<polygon points="{pts([(sx + r * 0.45, sy + r * 0.5) for sx, sy in star])}" fill="#000" opacity="0.25"/>')
        p.add("buildings", f'<polygon points="{pts(star)}" fill="#24402a" stroke="#1a3020" stroke-width="0.5"/>')
        p.add("buildings", f'<circle cx="{f(x - r * 0.2)}" cy="{f(y - r * 0.2)}" r="{f(r * 0.45)}" fill="#3e6440"/>')


def forest(centres, count, spread, seed=0, keep_out=()):
    """Tree spots scattered around the centres, none inside the keep-out boxes."""
    import random
    rnd = random.Random(seed)
    out = []
    for cx, cy in centres:
        for _ in range(count):
            x, y = rnd.gauss(cx, spread), rnd.gauss(cy, spread * 0.8)
            if any(x0 < x < x1 and y0 < y < y1 for x0, y0, x1, y1 in keep_out):
                continue
            out.append((x, y, rnd.uniform(4, 7)))
    out.sort(key=lambda t: t[1])
    return out


def tree_row(a, b, step, r, wobble=2, seed=0):
    import random
    rnd = random.Random(seed)
    L = math.hypot(b[0] - a[0], b[1] - a[1])
    out = []
    t = 0
    while t <= L:
        x, y = along(a, b, t)
        out.append((x + rnd.uniform(-wobble, wobble), y + rnd.uniform(-wobble, wobble), r * rnd.uniform(0.8, 1.2)))
        t += step * rnd.uniform(0.8, 1.2)
    return out


# ---------------------------------------------------------------- runways

def runway(p, a, b, before, after, width=22, ends=(None, None), touchdowns=(), under=False):
    """A runway on the centre line through a and b, reaching `before` px behind a and `after`
    px beyond b. `ends` gives the designator at the a end and at the b end (None: no
    threshold there); `touchdowns` are the points where arrivals touch down: touchdown zone
    bars are painted there, aiming point bars a little further on."""
    s = along(a, b, -before)
    e = along(b, a, -after)
    L = math.hypot(e[0] - s[0], e[1] - s[1])
    ang = angle(s, e)
    hw = width / 2
    g = [f'<g transform="translate({f(s[0])},{f(s[1])}) rotate({f(ang)})">']
    # Shoulders, pavement with a faint wear band along the centre.
    g.append(f'<rect x="-3" y="{f(-hw - 3)}" width="{f(L + 6)}" height="{f(width + 6)}" fill="#6f7a62" opacity="0.55"/>')
    g.append(f'<rect x="0" y="{f(-hw)}" width="{f(L)}" height="{f(width)}" fill="{ASPHALT}"/>')
    g.append(f'<rect x="0" y="{f(-hw * 0.45)}" width="{f(L)}" height="{f(hw * 0.9)}" fill="#2f3237" opacity="0.35"/>')
    p.add("runway", "".join(g) + "</g>")
    m = [f'<g transform="translate({f(s[0])},{f(s[1])}) rotate({f(ang)})">']
    # Edge lines.
    for y in (-hw + 1.1, hw - 1.1):
        m.append(f'<line x1="1" y1="{f(y)}" x2="{f(L - 1)}" y2="{f(y)}" stroke="{MARK}" stroke-width="0.8"/>')
    # Thresholds: piano keys, designator, then the centre line between them.
    start, stop = 4, L - 4
    for idx, label in enumerate(ends):
        if label is None:
            continue
        x0 = 2 if idx == 0 else L - 12
        n = 8 if width >= 20 else 6
        key_w = (width - 5) / (2 * n - 1)
        for k in range(n):
            y = -hw + 2.5 + k * 2 * key_w
            m.append(f'<rect x="{f(x0)}" y="{f(y)}" width="10" height="{f(key_w)}" fill="{MARK}"/>')
        # The designator reads upright for a pilot landing from this end.
        tx = 21 if idx == 0 else L - 21
        rot = 90 if idx == 0 else -90
        size = min(9, width * 0.42)
        m.append(f'<text transform="translate({f(tx)},0) rotate({rot})" x="0" y="{f(size * 0.36)}" '
                 f'font-family="{FONT}" font-weight="bold" font-size="{f(size)}" fill="{MARK}" '
                 f'text-anchor="middle" letter-spacing="-0.3">{label}</text>')
        if idx == 0:
            start = 30
        else:
            stop = L - 30
    x = start
    while x + 8 <= stop:
        m.append(f'<rect x="{f(x)}" y="-0.55" width="8" height="1.1" fill="{MARK}"/>')
        x += 14
    # Touchdown zone and aiming point bars.
    for tp in touchdowns:
        t = (tp[0] - s[0]) * math.cos(math.radians(ang)) + (tp[1] - s[1]) * math.sin(math.radians(ang))
        toward_b = t < L / 2
        sign = 1 if toward_b else -1
        for k, (dist, thick, length) in enumerate(((0, 1.3, 7), (12, 2.6, 12), (30, 1.3, 7))):
            xx = t + sign * dist - (0 if sign > 0 else length)
            for yy in (-hw * 0.55, hw * 0.55):
                m.append(f'<rect x="{f(xx)}" y="{f(yy - thick / 2 - (0.8 if k != 1 else 0))}" width="{f(length)}" '
                         f'height="{f(thick)}" fill="{MARK}"/>')
                if k != 1:
                    m.append(f'<rect x="{f(xx)}" y="{f(yy + 0.8 - thick / 2)}" width="{f(length)}" '
                             f'height="{f(thick)}" fill="{MARK}"/>')
    p.add("runway", "".join(m) + "</g>")
    return s, e


def approach_lights(p, a, b, length=60, width=22):
    """Light bars on the extended centre line behind the threshold at a (b: along the runway)."""
    ux, uy = unit(b, a)
    nx, ny = -uy, ux
    for k in range(1, int(length / 10) + 1):
        cx, cy = a[0] + ux * k * 10, a[1] + uy * k * 10
        half = 2.5 if k % 3 else width * 0.4
        p.add("scenery", f'<line x1="{f(cx - nx * half)}" y1="{f(cy - ny * half)}" x2="{f(cx + nx * half)}" '
                         f'y2="{f(cy + ny * half)}" stroke="#d9d9d0" stroke-width="1" opacity="0.8"/>')
        p.add("scenery", f'<circle cx="{f(cx)}" cy="{f(cy)}" r="0.9" fill="#fff2a8"/>')


# ---------------------------------------------------------------- taxiways and aprons

def taxiway(p, points, width=11, line=True):
    d = pts(points)
    p.add("taxi", f'<polyline points="{d}" fill="none" stroke="{TAXI_EDGE}" stroke-width="{f(width + 2)}" '
                  f'stroke-linejoin="round" stroke-linecap="round"/>')
    p.add("taxi", f'<polyline points="{d}" fill="none" stroke="{TAXI}" stroke-width="{f(width)}" '
                  f'stroke-linejoin="round" stroke-linecap="round"/>')
    if line:
        taxiline(p, points)


def taxiline(p, points, dash=None):
    extra = f' stroke-dasharray="{dash}"' if dash else ""
    p.add("taxiline", f'<polyline points="{pts(points)}" fill="none" stroke="{YELLOW}" stroke-width="0.9" '
                      f'stroke-linejoin="round"{extra}/>')


def apron(p, points, fill=CONCRETE):
    d = pts(points)
    p.add("apron", f'<polygon points="{d}" fill="{ASPHALT_EDGE}" stroke="{ASPHALT_EDGE}" stroke-width="3" stroke-linejoin="round"/>')
    p.add("apron", f'<polygon points="{d}" fill="{fill}" stroke="{CONCRETE_DARK}" stroke-width="0.8"/>')
    # Concrete slabs.
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    cid = f"clip{len(p.defs)}"
    p.defs.append(f'<clipPath id="{cid}"><polygon points="{d}"/></clipPath>')
    lines = []
    for x in range(int(min(xs)) // 16 * 16, int(max(xs)) + 16, 16):
        lines.append(f'<line x1="{x}" y1="{f(min(ys))}" x2="{x}" y2="{f(max(ys))}"/>')
    for y in range(int(min(ys)) // 16 * 16, int(max(ys)) + 16, 16):
        lines.append(f'<line x1="{f(min(xs))}" y1="{y}" x2="{f(max(xs))}" y2="{y}"/>')
    p.add("apron", f'<g clip-path="url(#{cid})" stroke="#000" stroke-opacity="0.08" stroke-width="0.6">'
                   + "".join(lines) + "</g>")


def hold_line(p, at, toward, width=13):
    """The hold marking across a taxiway at `at`: two solid bars on the taxiway side, two
    dashed bars on the side of `toward` (the runway)."""
    ux, uy = unit(at, toward)
    nx, ny = -uy, ux
    hw = width / 2
    for k, dashed in ((-1.6, False), (-0.4, False), (0.8, True), (2.0, True)):
        cx, cy = at[0] + ux * k, at[1] + uy * k
        extra = ' stroke-dasharray="1.6 1.2"' if dashed else ""
        p.add("marks", f'<line x1="{f(cx - nx * hw)}" y1="{f(cy - ny * hw)}" x2="{f(cx + nx * hw)}" '
                       f'y2="{f(cy + ny * hw)}" stroke="{YELLOW}" stroke-width="0.7"{extra}/>')


def stand(p, lane, spot, heading, label=None):
    """A stand: the yellow lead-in line from the lane to the parking spot and a stop bar
    where the nose of a parked aircraft comes to rest; `heading` is the parked heading."""
    hx, hy = math.sin(math.radians(heading)), -math.cos(math.radians(heading))
    nose = (spot[0] + hx * 14, spot[1] + hy * 14)
    taxiline(p, [lane, spot, nose])
    nx, ny = -hy, hx
    p.add("marks", f'<line x1="{f(nose[0] - nx * 4)}" y1="{f(nose[1] - ny * 4)}" x2="{f(nose[0] + nx * 4)}" '
                   f'y2="{f(nose[1] + ny * 4)}" stroke="{YELLOW}" stroke-width="1.4"/>')
    if label:
        lx, ly = spot[0] - hx * 16, spot[1] - hy * 16
        p.add("marks", f'<text x="{f(lx + nx * 9)}" y="{f(ly + ny * 9 + 2)}" font-family="{FONT}" font-size="5.5" '
                       f'font-weight="bold" fill="{YELLOW}" text-anchor="middle">{label}</text>')


def helipad(p, c, r=13, fill="#4b5058"):
    x, y = c
    p.add("marks", f'<circle cx="{f(x + 1.5)}" cy="{f(y + 1.5)}" r="{f(r + 2)}" fill="#000" opacity="0.2"/>')
    p.add("marks", f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r + 2)}" fill="{CONCRETE}"/>')
    p.add("marks", f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="{fill}" stroke="{MARK}" stroke-width="1"/>')
    p.add("marks", f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.72)}" fill="none" stroke="{YELLOW}" stroke-width="0.8"/>')
    s = r * 0.42
    p.add("marks", f'<path d="M{f(x - s * 0.7)},{f(y - s)} v{f(2 * s)} M{f(x + s * 0.7)},{f(y - s)} v{f(2 * s)} '
                   f'M{f(x - s * 0.7)},{f(y)} h{f(1.4 * s)}" stroke="{MARK}" stroke-width="{f(r * 0.16)}" fill="none"/>')


def rest_point(start, heading, target, box=10):
    """Where an aircraft rolling from `start` on `heading` is caught by the 10 px box of
    `target`: it stops at the box's near edge, not on the point itself."""
    hx, hy = math.sin(math.radians(heading)), -math.cos(math.radians(heading))
    x, y = start
    for _ in range(2000):
        if abs(x - target[0]) <= box and abs(y - target[1]) <= box:
            return x, y
        x += hx * 0.25
        y += hy * 0.25
    return target


# ---------------------------------------------------------------- buildings

def building(p, x, y, w, h, roof="#b9bcc2", rot=0, ridge=True, shadow=4):
    """A flat-roofed building seen from above, with its shadow to the lower right."""
    t = f' transform="rotate({f(rot)},{f(x + w / 2)},{f(y + h / 2)})"' if rot else ""
    p.add("buildings", f'<g{t}>'
          f'<rect x="{f(x + shadow)}" y="{f(y + shadow)}" width="{f(w)}" height="{f(h)}" fill="#000" opacity="0.28"/>'
          f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{roof}" stroke="#55595f" stroke-width="0.8"/>'
          + (f'<rect x="{f(x + 2)}" y="{f(y + 2)}" width="{f(w - 4)}" height="{f(h - 4)}" fill="none" '
             f'stroke="#ffffff" stroke-opacity="0.25" stroke-width="0.8"/>' if ridge else "")
          + '</g>')


def roof_units(p, x, y, w, h, n, seed=0):
    import random
    rnd = random.Random(seed)
    for _ in range(n):
        ux = x + rnd.uniform(3, w - 9)
        uy = y + rnd.uniform(3, h - 7)
        p.add("buildings", f'<rect x="{f(ux)}" y="{f(uy)}" width="5" height="3.5" fill="#8c9096" stroke="#6a6e74" stroke-width="0.4"/>')


def tower(p, x, y, r=7):
    p.add("buildings", f'<circle cx="{f(x + 5)}" cy="{f(y + 5)}" r="{f(r)}" fill="#000" opacity="0.28"/>')
    p.add("buildings", f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#cfd3d8" stroke="#55595f" stroke-width="0.8"/>')
    p.add("buildings", f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.72)}" fill="#3d6f8f" stroke="#253f52" stroke-width="0.6"/>')
    p.add("buildings", f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r * 0.3)}" fill="#e8eaed"/>')


def hangar(p, x, y, w, h, rot=0, roof="#9aa5ad"):
    t = f' transform="rotate({f(rot)},{f(x + w / 2)},{f(y + h / 2)})"' if rot else ""
    ribs = "".join(f'<line x1="{f(x + i)}" y1="{f(y)}" x2="{f(x + i)}" y2="{f(y + h)}"/>' for i in range(4, int(w), 4))
    p.add("buildings", f'<g{t}>'
          f'<rect x="{f(x + 4)}" y="{f(y + 4)}" width="{f(w)}" height="{f(h)}" fill="#000" opacity="0.28"/>'
          f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{roof}" stroke="#59636b" stroke-width="0.8"/>'
          f'<g stroke="#6f7a83" stroke-width="0.5">{ribs}</g>'
          f'<line x1="{f(x)}" y1="{f(y + h / 2)}" x2="{f(x + w)}" y2="{f(y + h / 2)}" stroke="#c4ccd2" stroke-width="0.8"/>'
          '</g>')


def fuel_farm(p, x, y):
    """Round fuel tanks in a bunded yard."""
    p.add("scenery", f'<rect x="{x}" y="{y}" width="104" height="64" fill="#8b8f86" stroke="#6c7069" stroke-width="2"/>')
    for i, (dx, dy) in enumerate(((20, 20), (52, 20), (84, 20), (36, 46), (68, 46))):
        cx, cy = x + dx, y + dy
        p.add("buildings", f'<circle cx="{cx + 3}" cy="{cy + 3}" r="11" fill="#000" opacity="0.28"/>')
        p.add("buildings", f'<circle cx="{cx}" cy="{cy}" r="11" fill="#e4e6e3" stroke="#7d817c" stroke-width="0.8"/>')
        p.add("buildings", f'<circle cx="{cx}" cy="{cy}" r="7" fill="none" stroke="#b9bdb7" stroke-width="0.6"/>')
        p.add("buildings", f'<circle cx="{cx - 3}" cy="{cy - 3}" r="2" fill="#ffffff" opacity="0.7"/>')


def road(p, points, width=7, colour="#55585c", dashes=True, closed=False):
    d = pts(points)
    tag = "polygon" if closed else "polyline"
    p.add("scenery", f'<{tag} points="{d}" fill="none" stroke="#3b3d40" stroke-width="{f(width + 1.5)}" stroke-linejoin="round" stroke-linecap="round"/>')
    p.add("scenery", f'<{tag} points="{d}" fill="none" stroke="{colour}" stroke-width="{f(width)}" stroke-linejoin="round" stroke-linecap="round"/>')
    if dashes:
        p.add("scenery", f'<{tag} points="{d}" fill="none" stroke="#e9e9e0" stroke-width="0.6" stroke-dasharray="4 4" opacity="0.8"/>')


def car_park(p, x, y, w, h, seed=0, rot=0):
    import random
    rnd = random.Random(seed)
    colours = ["#c0392b", "#2e86c1", "#f4f6f7", "#1c2833", "#b7950b", "#7f8c8d", "#239b56", "#e5e7e9"]
    t = f' transform="rotate({f(rot)},{f(x + w / 2)},{f(y + h / 2)})"' if rot else ""
    g = [f'<g{t}><rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="#5a5d61" stroke="#3b3d40" stroke-width="1"/>']
    row = y + 2
    while row + 6 <= y + h - 1:
        for cx in range(int(x + 2), int(x + w - 3), 4):
            g.append(f'<line x1="{cx}" y1="{f(row)}" x2="{cx}" y2="{f(row + 6)}" stroke="#cfd0c8" stroke-width="0.3"/>')
            if rnd.random() < 0.7:
                g.append(f'<rect x="{f(cx + 0.7)}" y="{f(row + 0.8)}" width="2.6" height="4.4" rx="0.8" '
                         f'fill="{rnd.choice(colours)}"/>')
        row += 10
    p.add("scenery", "".join(g) + "</g>")


def fence(p, points):
    p.add("scenery", f'<polyline points="{pts(points)}" fill="none" stroke="#d8dcd0" stroke-width="0.5" '
                     f'stroke-dasharray="3 1" opacity="0.6"/>')


def water(p, d, fill="#2f6f9e", shore="#c9b98a", wave_seed=3):
    noise(p, f"ripple{wave_seed}", "0.015 0.08", 2, wave_seed, "#ffffff", 2.6, -1.25)
    cid = f"wclip{wave_seed}"
    p.defs.append(f'<clipPath id="{cid}"><path d="{d}"/></clipPath>')
    p.add("scenery", f'<path d="{d}" fill="none" stroke="{shore}" stroke-width="7" stroke-linejoin="round"/>')
    p.add("scenery", f'<path d="{d}" fill="{fill}"/>')
    p.add("scenery", f'<g clip-path="url(#{cid})"><path d="{d}" fill="none" stroke="#1d4f78" stroke-width="16" '
                     f'opacity="0.25"/><rect width="{W}" height="{H}" filter="url(#ripple{wave_seed})" opacity="0.28"/></g>')


# ---------------------------------------------------------------- the airports

def level1():
    p = Picture()
    ground(p, "#5e7d3c", "#7a9a4a", "#2d4a1e", seed=11)
    # Roads and the car parks north of the terminal.
    fields(p, -20, 560, 240, 800, seed=1, rot=-8)
    fields(p, 800, 720, 1060, 800, seed=2, rot=0)
    fields(p, -20, -30, 280, 95, seed=3, rot=4)
    road(p, [(0, 110), (240, 110), (300, 95), (560, 95), (620, 60), (1024, 60)], width=8)
    road(p, [(300, 95), (300, 150), (318, 158)], width=6, dashes=False)
    road(p, [(560, 95), (560, 130), (520, 150)], width=6, dashes=False)
    car_park(p, 318, 104, 80, 40, seed=1)
    car_park(p, 404, 104, 90, 40, seed=2)
    road(p, [(1024, 640), (860, 640), (760, 600), (740, 560), (725, 520)], width=7)
    car_park(p, 740, 500, 60, 50, seed=3)
    # Aprons.
    apron(p, [(316, 160), (512, 160), (512, 246), (500, 268), (316, 268)])            # apron 1
    apron(p, [(575, 428), (684, 428), (684, 566), (575, 566)])                        # apron 2
    apron(p, [(452, 424), (478, 432), (476, 448), (440, 486), (404, 492), (376, 470), (378, 428), (408, 392), (432, 392)])  # apron 3
    apron(p, [(690, 424), (724, 424), (724, 466), (690, 466)], fill=CONCRETE_DARK)  # helipad base
    # Taxiways, along the points the aircraft roll over.
    taxiway(p, [(330, 312), (331, 280), (333, 258)])                      # 27R west end to apron 1
    taxiway(p, [(371, 352), (353, 329), (324, 305), (331, 280)])          # 27L exit, across 27R
    taxiway(p, [(496, 233), (509, 225), (539, 220), (558, 220)])          # apron 1 to runway 18
    taxiway(p, [(558, 549), (589, 549)])                                  # runway 18 end to apron 2
    taxiway(p, [(616, 436), (664, 393), (667, 352)])                      # apron 2 to 27L
    taxiway(p, [(551, 436), (463, 436)])                                  # runway 18 to apron 3
    taxiway(p, [(441, 472), (398, 494), (425, 534), (439, 549)])          # apron 3 to runway 05
    # Lanes on the aprons.
    taxiline(p, [(333, 258), (500, 258)])
    taxiline(p, [(345, 235), (496, 235), (496, 233)])
    taxiline(p, [(589, 549), (589, 440)])
    taxiline(p, [(607, 550), (607, 440), (616, 436)])
    taxiline(p, [(463, 436), (420, 468), (405, 480)])
    # Runways: 18 first, so that the two 27s run over it.
    runway(p, (558, 228), (558, 550), 38, 18, ends=("18", "36"), touchdowns=[(558, 228)])
    runway(p, (400, 574), (554, 449), 30, -4, ends=("05", None), touchdowns=[(400, 574)])
    runway(p, (679, 308), (330, 308), 33, 18, ends=("27R", "09L"), touchdowns=[(679, 308)])
    runway(p, (679, 352), (371, 352), 33, 59, ends=("27L", "09R"), touchdowns=[(679, 352)])
    for y in (308, 352):
        approach_lights(p, (712, y), (600, y), length=70)
    approach_lights(p, (558, 190), (558, 300), length=60)
    approach_lights(p, along((400, 574), (554, 449), -30), (554, 449), length=60)
    # Hold lines where the routes stop the aircraft short of a runway.
    hold_line(p, (350, 326), (324, 305))
    hold_line(p, (537, 220.5), (558, 220))
    hold_line(p, (667, 377), (667, 352))
    hold_line(p, (421, 530), (439, 549))
    # Stands.
    for i, (sx, lx) in enumerate(((353, 363), (384, 394), (415, 425), (446, 456), (477, 487))):
        stand(p, (sx, 258), (sx, 190), 360, f"A{i + 1}")
    for i, y in enumerate((541, 514, 487, 460)):
        stand(p, (589, y + (10 if i else 0)), (647, y), 90, f"B{i + 1}")
    turn9 = rest_point((460, 436), 230, (441, 451))
    turn10 = rest_point(turn9, 230, (420, 468))
    stand(p, turn9, rest_point(turn9, 320, (423, 409)), 320, "C1")
    stand(p, turn10, rest_point(turn10, 320, (399, 429)), 320, "C2")
    helipad(p, (706, 446))
    # Buildings: the terminal north of apron 1 with its piers, apron 2's terminal east.
    building(p, 322, 150 - 30, 182, 30, roof="#c3c7cc")
    roof_units(p, 322, 120, 182, 30, 9, seed=4)
    for x in (353, 384, 415, 446, 477):
        p.add("buildings", f'<rect x="{x - 1.5}" y="150" width="3" height="14" fill="#d9dce0" stroke="#6a6e74" stroke-width="0.5"/>')
    building(p, 690, 470, 34, 96, roof="#c3c7cc")
    roof_units(p, 690, 470, 34, 96, 5, seed=5)
    for y in (541, 514, 487):
        p.add("buildings", f'<rect x="672" y="{y - 1.5}" width="18" height="3" fill="#d9dce0" stroke="#6a6e74" stroke-width="0.5"/>')
    building(p, 380, 384, 34, 12, roof="#c3c7cc", rot=-40)
    tower(p, 300, 215)
    hangar(p, 600, 150, 46, 30)
    hangar(p, 650, 150, 46, 30)
    apron(p, [(596, 182), (700, 182), (700, 214), (596, 214)])
    taxiway(p, [(569, 198), (596, 198)])
    building(p, 760, 440, 30, 20, roof="#a7adb3")
    # Trees and a pond.
    water(p, blob(150, 430, 55, n=10, jitter=0.2, seed=2), wave_seed=5)
    trees(p, tree_row((20, 170), (250, 170), 16, 8, seed=1) + tree_row((30, 650), (200, 760), 15, 9, seed=2)
          + tree_row((820, 700), (1010, 700), 17, 8, seed=3) + tree_row((800, 110), (1010, 110), 17, 8, seed=4)
          + [(160, 360, 10), (90, 480, 11), (230, 470, 9), (860, 470, 12), (900, 520, 10), (930, 420, 11)], seed=9)
    fence(p, [(8, 8), (1016, 8), (1016, 760), (8, 760), (8, 8)])
    return p


def city(p, x0, y0, x1, y1, seed=0, block=34):
    """City blocks between streets, each block a few roofs."""
    import random
    rnd = random.Random(seed)
    p.add("scenery", f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#6b6e70"/>')
    roofs = ["#a9a39a", "#8f8a84", "#b8b2a8", "#9c7f6e", "#7d8489", "#c2beb6"]
    y = y0 + 4
    while y + block <= y1:
        x = x0 + 4
        while x + block <= x1:
            p.add("scenery", f'<rect x="{x}" y="{y}" width="{block - 8}" height="{block - 8}" fill="#7a7d7f"/>')
            k = rnd.choice((1, 2, 2, 3))
            for i in range(k):
                w = (block - 10) / k
                bx = x + 1 + i * w
                hgt = rnd.uniform(block * 0.45, block - 10)
                by = y + 1 + rnd.uniform(0, block - 10 - hgt)
                building(p, bx, by, w - 1.5, hgt, roof=rnd.choice(roofs), ridge=False, shadow=rnd.uniform(2, 5))
            if rnd.random() < 0.15:
                trees(p, [(x + block / 2 - 4, y + block / 2 - 4, 6)], seed=rnd.random())
            x += block
        y += block


def fields(p, x0, y0, x1, y1, seed=0, rot=0, size=(70, 46)):
    """Farm plots in rows, each its own crop colour, with hedges between them."""
    import random
    rnd = random.Random(seed)
    crops = ["#7f9a45", "#a3a24f", "#6c8c3c", "#b8a25e", "#8fa852", "#97864f", "#5f7f3a"]
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    g = [f'<g transform="rotate({f(rot)},{f(cx)},{f(cy)})">']
    y = y0
    while y < y1:
        h = size[1] * rnd.uniform(0.8, 1.2)
        x = x0
        while x < x1:
            w = size[0] * rnd.uniform(0.7, 1.3)
            c = rnd.choice(crops)
            g.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{c}" stroke="#4d6a2e" stroke-width="1.2"/>')
            # Furrows.
            for k in range(3, int(h), 4):
                g.append(f'<line x1="{f(x + 1)}" y1="{f(y + k)}" x2="{f(x + w - 1)}" y2="{f(y + k)}" stroke="#000" stroke-opacity="0.07" stroke-width="1"/>')
            x += w
        y += h
    p.add("scenery", "".join(g) + "</g>")


def apron_box(origin, u_deg, t0, t1, s0, s1):
    """The corners of an apron laid along a lane: from `origin` the lane runs on heading
    u_deg from t0 to t1 px; across it the apron reaches s0 to s1 px toward heading u_deg+90."""
    ux, uy = math.sin(math.radians(u_deg)), -math.cos(math.radians(u_deg))
    vx, vy = -uy, ux
    ox, oy = origin
    return [(ox + ux * t + vx * s, oy + uy * t + vy * s) for t, s in ((t0, s0), (t1, s0), (t1, s1), (t0, s1))]


def level2():
    p = Picture()
    ground(p, "#637f42", "#809a52", "#2d4a1e", seed=21)
    city(p, 0, 610, 330, 768, seed=1)
    city(p, 850, 470, 1024, 768, seed=2)
    road(p, [(0, 600), (340, 600), (420, 560), (520, 560)], width=9)
    road(p, [(1024, 460), (950, 460), (950, 300), (1024, 300)], width=9)
    road(p, [(950, 300), (900, 300), (880, 290)], width=6, dashes=False)
    car_park(p, 880, 226, 112, 60, seed=5)
    # The aprons: apron 1 west of the pier, apron 2 east of it, apron 3 along the north.
    apron(p, [(550, 140), (598, 140), (598, 118), (682, 118), (682, 140), (728, 140), (728, 322), (550, 322)])
    # Taxiways.
    taxiway(p, [(438, 159), (564, 192)])                                   # runway 33 end to apron 1
    taxiway(p, [(812, 101), (785, 137), (712, 192)])                       # runway 09 end to apron 2
    taxiway(p, [(849, 156), (717, 192)])                                   # runway 03 end to apron 2
    taxiway(p, [(600, 128), (483, 128), (458, 102)])                       # apron 3 to runway 09
    taxiway(p, [(562, 320), (567, 314), (631, 392), (615, 425), (606, 451)])   # apron 1 to runway 33
    taxiway(p, [(712, 320), (705, 311), (646, 395), (664, 425), (673, 460)])   # apron 2 to runway 03
    # Lanes on the apron.
    taxiline(p, [(564, 192), (575, 194), (576, 305)])
    taxiline(p, [(712, 192), (702, 194), (700, 305)])
    taxiline(p, [(562, 205), (562, 314)])
    taxiline(p, [(715, 205), (715, 311)])
    taxiline(p, [(600, 128), (680, 128)])
    taxiline(p, [(575, 194), (621, 182), (640, 176), (648, 181), (702, 194)])
    # Runways.
    runway(p, (471, 101), (812, 101), 31, 18, ends=("09", "27"), touchdowns=[(471, 101)])
    runway(p, (678, 449), (849, 156), 24, 12, ends=("03", "21"), touchdowns=[(678, 449)])
    runway(p, (603, 451), (438, 159), 20, 12, ends=("33", "15"), touchdowns=[(603, 451)])
    approach_lights(p, (440, 101), (600, 101), length=70)
    approach_lights(p, along((678, 449), (849, 156), -24), (849, 156), length=60)
    approach_lights(p, along((603, 451), (438, 159), -20), (438, 159), length=60)
    hold_line(p, (482, 129), (458, 102))
    hold_line(p, (615, 425), (606, 451))
    hold_line(p, (664, 425), (673, 460))
    # Stands: gates 1 to 3 face east onto the pier, 6 to 8 west, 4 and 5 south.
    for i, (ty, sy) in enumerate(((297, 287), (268, 258), (239, 229))):
        turn = rest_point((575, 194), 180, (576, ty))
        stand(p, turn, rest_point(turn, 90, (612, sy)), 90, f"{i + 1}")
    for i, (ty, sy) in enumerate(((239, 229), (268, 258), (297, 287))):
        turn = rest_point((702, 194), 180, (700, ty))
        stand(p, turn, rest_point(turn, 270, (665, sy)), 270, f"{i + 6}")
    t4 = rest_point((565, 192.3), 80, (621, 172))
    stand(p, t4, rest_point(t4, 180, (613, 213)), 180, "4")
    t5 = rest_point((702, 194), 280, (648, 171))
    stand(p, t5, rest_point(t5, 180, (658, 212)), 180, "5")
    helipad(p, (637, 47))
    p.add("apron", f'<rect x="618" y="28" width="38" height="38" rx="3" fill="{CONCRETE_DARK}"/>')
    # The pier between the two aprons and the terminal east of them.
    building(p, 626, 232, 24, 80, roof="#c6cacf")
    roof_units(p, 626, 232, 24, 80, 4, seed=3)
    for y in (287, 258, 229):
        p.add("buildings", f'<rect x="{612 + 10}" y="{y - 1.5}" width="4" height="3" fill="#d9dce0"/>')
        p.add("buildings", f'<rect x="650" y="{y - 1.5}" width="4" height="3" fill="#d9dce0"/>')
    building(p, 610, 318, 56, 26, roof="#b7bcc2")
    building(p, 880, 170, 112, 46, roof="#c6cacf")
    roof_units(p, 880, 170, 112, 46, 7, seed=6)
    tower(p, 520, 230)
    hangar(p, 300, 190, 50, 32)
    hangar(p, 300, 236, 50, 32)
    apron(p, [(352, 188), (392, 188), (392, 270), (352, 270)])
    taxiway(p, [(392, 229), (470, 229)])
    car_park(p, 522, 540, 56, 34, seed=9)
    trees(p, tree_row((20, 40), (400, 40), 17, 9, seed=5) + tree_row((900, 40), (1010, 140), 18, 9, seed=6) + tree_row((880, 340), (930, 430), 16, 8, seed=13)
          + tree_row((20, 300), (200, 440), 18, 9, seed=7)
          + [(120, 150, 12), (200, 210, 10), (260, 120, 11), (900, 400, 10), (420, 360, 11), (480, 420, 9)], seed=8)
    water(p, blob(180, 520, 40, n=9, jitter=0.25, seed=4), wave_seed=6)
    fence(p, [(8, 8), (870, 8), (870, 440), (540, 580), (340, 580), (8, 580), (8, 8)])
    return p


def level3():
    p = Picture()
    ground(p, "#5c7b3b", "#7b9a4c", "#2d4a1e", seed=31)
    # The lake of the float-plane base, west of the field.
    lake = smooth([(-20, 30), (120, 55), (230, 72), (292, 118), (296, 196), (270, 262), (212, 318), (140, 352),
                   (60, 345), (-20, 330)])
    water(p, lake, wave_seed=7)
    p.add("scenery", f'<path d="{smooth([(-10, 600), (60, 560), (120, 470), (150, 400), (170, 352)], closed=False)}" '
                     f'fill="none" stroke="#2f6f9e" stroke-width="14" stroke-linecap="round"/>')
    # Aprons: apron 1 along its diagonal lane, apron 2 south of runway 27.
    apron(p, apron_box((507, 170), 150, -14, 128, -22, 52))
    apron(p, [(372, 328), (505, 328), (505, 428), (372, 428)])
    # Taxiways.
    taxiway(p, [(388, 105), (449, 107), (475, 114), (507, 170)])           # runway 33 end, across 03, to apron 1
    taxiway(p, [(473, 111), (507, 170)])
    taxiway(p, [(560, 262), (570, 286), (583, 306)])                       # apron 1 to runway 27
    taxiway(p, [(286, 303), (300, 335), (308, 341), (350, 339), (390, 339)])   # runway 27 west end, across 03, to apron 2
    taxiway(p, [(385, 384), (341, 384), (318, 383)])                       # apron 2 to runway 03
    taxiway(p, [(480, 358), (497, 358), (508, 385), (544, 384)])           # apron 2 to runway 33
    # Lanes on the aprons.
    taxiline(p, [(507, 170), (570, 279)])
    taxiline(p, apron_box((507, 170), 150, 10, 100, -14, -14)[:2])
    taxiline(p, [(390, 339), (492, 339)])
    taxiline(p, [(385, 384), (385, 358), (497, 358)])
    # Runways: 03 and 33 first, 27 over them.
    runway(p, (316, 379), (473, 111), 22, 13, ends=("03", "21"), touchdowns=[(316, 379)])
    runway(p, (544, 381), (388, 105), 22, 10, ends=("33", "15"), touchdowns=[(544, 381)])
    runway(p, (587, 304), (286, 303), 22, 10, ends=("27", "09"), touchdowns=[(587, 304)])
    approach_lights(p, along((316, 379), (473, 111), -22), (473, 111), length=60)
    approach_lights(p, along((544, 381), (388, 105), -22), (388, 105), length=60)
    approach_lights(p, (609, 304), (500, 304), length=70)
    hold_line(p, (449, 107), (475, 114))
    hold_line(p, (317, 340), (339, 339))
    hold_line(p, (568, 283), (583, 306))
    hold_line(p, (341, 384), (318, 383))
    hold_line(p, (521, 385), (544, 384))
    # Stands of apron 1 (parked heading 60) and apron 2 (heading 180).
    lane = (507, 170)
    for i, (tp, sp) in enumerate((((529, 208), (561, 176)), ((544, 235), (576, 203)), ((560, 262), (592, 229)))):
        turn = rest_point(lane, 150, tp)
        stand(p, turn, rest_point(turn, 60, sp), 60, f"{i + 1}")
        lane = turn
    for i, (tp, sp) in enumerate((((395, 339), (385, 418)), ((423, 339), (412, 398)), ((462, 339), (454, 398)),
                                  ((490, 339), (479, 418)))):
        turn = rest_point((390, 339), 90, tp)
        stand(p, turn, rest_point(turn, 180, sp), 180, f"{i + 4}")
    helipad(p, (340, 219))
    # The float-plane base: a dock on the lake's east shore.
    p.add("marks", '<polyline points="245,186 262,188 292,190" fill="none" stroke="#6b4f2e" stroke-width="5"/>')
    p.add("marks", '<polyline points="245,186 262,188 292,190" fill="none" stroke="#9c7a4f" stroke-width="3.6" '
                   'stroke-dasharray="1.2 0.6"/>')
    p.add("marks", '<rect x="236" y="174" width="16" height="24" fill="#9c7a4f" stroke="#6b4f2e" stroke-width="1"/>')
    building(p, 296, 170, 20, 30, roof="#a5876a")
    # Buildings.
    building(p, 610, 150, 30, 110, roof="#c4c8cd", rot=-30)
    roof_units(p, 610, 150, 30, 110, 0)
    building(p, 378, 434, 118, 24, roof="#c4c8cd")
    roof_units(p, 378, 434, 118, 24, 6, seed=2)
    tower(p, 660, 290)
    fuel_farm(p, 700, 372)
    road(p, [(1024, 520), (700, 520), (560, 490), (440, 490), (380, 470)], width=8)
    car_park(p, 560, 430, 110, 44, seed=7)
    fields(p, 700, 60, 1030, 232, seed=8, rot=0, size=(64, 42))
    fields(p, 560, 600, 760, 780, seed=9, rot=5, size=(60, 44))
    road(p, [(640, 0), (660, 120), (680, 200), (760, 260), (1024, 260)], width=8)
    trees(p, tree_row((320, 30), (1000, 30), 18, 9, seed=9) + tree_row((700, 600), (1000, 740), 18, 10, seed=10)
          + tree_row((30, 420), (240, 740), 18, 10, seed=11)
          + [(250, 460, 12), (200, 520, 11), (820, 170, 12), (880, 320, 11), (960, 420, 12), (300, 120, 8)], seed=12)
    fence(p, [(300, 8), (1016, 8), (1016, 560), (300, 560)])
    return p


def level4():
    p = Picture()
    ground(p, "#c8a66a", "#dcbf86", "#8a6a3a", seed=41, stripes=False)
    # Dry wash and rocky outcrops of the desert.
    p.add("scenery", f'<path d="{smooth([(0, 420), (120, 430), (220, 390), (330, 410), (420, 380)], closed=False)}" '
                     f'fill="none" stroke="#b39058" stroke-width="10" stroke-linecap="round" opacity="0.7"/>')
    for i, (x, y, r) in enumerate(((120, 120, 30), (880, 620, 40), (230, 640, 26), (950, 120, 28), (700, 700, 22))):
        p.add("scenery", f'<path d="{blob(x + 4, y + 5, r, seed=i)}" fill="#6e4f2a" opacity="0.35"/>')
        p.add("scenery", f'<path d="{blob(x, y, r, seed=i)}" fill="#a27b4a"/>')
        p.add("scenery", f'<path d="{blob(x - r * 0.2, y - r * 0.2, r * 0.6, seed=i + 9)}" fill="#b88f58"/>')
    # A dry lake bed, dunes and dirt tracks out to the range.
    p.add("scenery", f'<path d="{blob(170, 300, 70, n=10, jitter=0.18, seed=5)}" fill="#e6d6b0" opacity="0.8"/>')
    p.add("scenery", f'<path d="{blob(170, 300, 52, n=10, jitter=0.2, seed=6)}" fill="#efe4c8" opacity="0.8"/>')
    import random
    rnd = random.Random(44)
    for (x0, y0) in ((40, 500), (620, 600), (300, 40), (880, 380), (60, 40)):
        for k in range(7):
            x, y = x0 + rnd.uniform(0, 140), y0 + rnd.uniform(0, 120)
            p.add("scenery", f'<path d="M{f(x)},{f(y)} q12,-7 24,0 t24,0" fill="none" stroke="#e2c68e" '
                             f'stroke-width="2.2" opacity="0.7"/>')
            p.add("scenery", f'<path d="M{f(x)},{f(y + 2)} q12,-7 24,0 t24,0" fill="none" stroke="#a98350" '
                             f'stroke-width="1.2" opacity="0.5"/>')
    for track in ([(806, 197), (860, 120), (860, 80)], [(870, 420), (960, 300), (960, 230)],
                  [(470, 430), (380, 600), (300, 768)]):
        p.add("scenery", f'<polyline points="{pts(track)}" fill="none" stroke="#b4915d" stroke-width="4" '
                         f'stroke-linejoin="round" opacity="0.8"/>')
        p.add("scenery", f'<polyline points="{pts(track)}" fill="none" stroke="#d8bc87" stroke-width="1.2" '
                         f'stroke-dasharray="3 3" opacity="0.8"/>')
    # The test range in the north-east: targets and bunkers.
    for (x, y) in ((860, 80), (960, 230)):
        for r, c in ((26, "#f2e3c0"), (20, "#b33a2a"), (14, "#f2e3c0"), (8, "#b33a2a")):
            p.add("scenery", f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" opacity="0.75"/>')
    for (x, y) in ((780, 150), (900, 300), (820, 40)):
        p.add("scenery", f'<rect x="{x}" y="{y}" width="18" height="10" rx="4" fill="#7d7f72" stroke="#55574d"/>')
    # Apron along its lane.
    apron(p, apron_box((601, 292), 168, -16, 150, -18, 82))
    # Taxiways.
    taxiway(p, [(794, 259), (750, 300), (718, 293), (612, 293)])          # runway 10 end to the apron
    taxiway(p, [(819, 377), (766, 355), (718, 293)])                      # runway 06 end
    taxiway(p, [(560, 279), (498, 281), (484, 263), (462, 244)])          # to runway 10
    taxiway(p, [(598, 420), (599, 456), (533, 478), (536, 492), (528, 522)])   # to runway 06
    taxiline(p, [(612, 293), (601, 292), (626, 410)])
    taxiline(p, [(576, 350), (570, 322), (560, 279)])
    # Runways.
    runway(p, (470, 241), (794, 259), 26, 16, ends=("10", "28"), touchdowns=[(470, 241)])
    runway(p, (531, 523), (819, 377), 25, 14, ends=("06", "24"), touchdowns=[(531, 523)])
    approach_lights(p, along((470, 241), (794, 259), -26), (794, 259), length=70)
    approach_lights(p, along((531, 523), (819, 377), -25), (819, 377), length=70)
    hold_line(p, (488, 267), (462, 244))
    hold_line(p, (536, 492), (528, 522))
    # Stands, parked heading 258.
    lane = (601, 292)
    for i, (tp, sp) in enumerate((((602, 325), (533, 329)), ((608, 353), (539, 357)), ((614, 382), (545, 386)),
                                  ((620, 411), (550, 415)))):
        turn = rest_point(lane, 168, tp)
        stand(p, turn, rest_point(turn, 258, sp), 258, f"{i + 1}")
        lane = turn
    # Terminal west of the stands, hangars of the range, a road in from the south.
    building(p, 482, 300, 30, 140, roof="#d9cdb5", rot=-12)
    roof_units(p, 482, 300, 30, 140, 0)
    tower(p, 460, 470)
    for i in range(3):
        hangar(p, 640 + i * 56, 150, 48, 34, roof="#8f9a88")
    apron(p, [(636, 188), (806, 188), (806, 206), (636, 206)], fill="#a59c86")
    taxiway(p, [(720, 206), (720, 252)])
    road(p, [(0, 560), (200, 540), (420, 470), (470, 430)], width=8, colour="#7b6f5d")
    car_park(p, 400, 360, 60, 50, seed=3)
    for i, (x, y) in enumerate(((60, 300), (300, 120), (700, 560), (960, 480), (350, 700), (620, 650), (180, 220),
                                (90, 420), (250, 520), (560, 720), (990, 700), (760, 470), (30, 650), (330, 300))):
        trees(p, [(x, y, 5), (x + 9, y + 4, 4)], seed=i, colour="#6e7a3a", light="#8d9a4a")
    fence(p, [(380, 170), (860, 170), (900, 420), (600, 560), (380, 560), (380, 170)])
    return p


def level5():
    p = Picture()
    noise(p, "swell", "0.01 0.028", 3, 51, "#0b2f52", 2.4, -0.8)
    noise(p, "swell2", "0.03 0.07", 2, 53, "#5fa3d0", 3.0, -1.4)
    noise(p, "caps", "0.06 0.18", 2, 52, "#ffffff", 9, -6.1)
    p.defs.append('<linearGradient id="deep" x1="0" y1="0" x2="1" y2="1">'
                  '<stop offset="0" stop-color="#226594"/><stop offset="1" stop-color="#15456f"/></linearGradient>')
    p.add("ground", f'<rect width="{W}" height="{H}" fill="url(#deep)"/>')
    p.add("ground", f'<rect width="{W}" height="{H}" filter="url(#swell)" opacity="0.6"/>')
    p.add("ground", f'<rect width="{W}" height="{H}" filter="url(#swell2)" opacity="0.5"/>')
    p.add("ground", f'<rect width="{W}" height="{H}" filter="url(#caps)" opacity="0.45"/>')
    # The carriers themselves are props of the level (their lifts lie beneath them); the sea
    # keeps their wakes and the frigate whose flight deck is the helipad.
    wake(p, "wake1", (616, 150), 106, (-10, 112), 520, 150)
    wake(p, "wake2", (262, 622), 239.4, (-52, 32), 420, 120)
    wake(p, "wake3", (519, 670), 250, (-14, 14), 200, 60)
    frigate(p, (535, 664), 70)
    return p


def wake(p, gid, stern, heading, beam, length, spread):
    """Foam trailing a ship: a band of churned water from the middle of its stern (the
    stern's half beams `beam` to either side of its axis) astern along `heading`, widening by
    `spread` and fading out, and two thin arms spreading from the stern's corners."""
    hx, hy = math.sin(math.radians(heading)), -math.cos(math.radians(heading))
    sx, sy = -hy, hx  # to the right of the wake's course
    x, y = stern
    ex, ey = x + hx * length, y + hy * length
    p.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{f(x)}" y1="{f(y)}" '
                  f'x2="{f(ex)}" y2="{f(ey)}"><stop offset="0" stop-color="#ffffff" stop-opacity="0.5"/>'
                  f'<stop offset="0.3" stop-color="#e8f4ff" stop-opacity="0.18"/>'
                  f'<stop offset="1" stop-color="#e8f4ff" stop-opacity="0"/></linearGradient>')
    a, b = beam
    mid, half = (a + b) / 2, abs(b - a) * 0.22
    w0, w1 = mid - half - spread * 0.25, mid + half + spread * 0.25
    d = (f"M{f(x + sx * (mid - half))},{f(y + sy * (mid - half))} L{f(ex + sx * w0)},{f(ey + sy * w0)} "
         f"L{f(ex + sx * w1)},{f(ey + sy * w1)} L{f(x + sx * (mid + half))},{f(y + sy * (mid + half))} Z")
    p.add("scenery", f'<path d="{d}" fill="url(#{gid})"/>')
    for edge, out in ((a, -spread), (b, spread)):
        arm = f"M{f(x + sx * edge)},{f(y + sy * edge)} L{f(ex + sx * (edge + out))},{f(ey + sy * (edge + out))}"
        p.add("scenery", f'<path d="{arm}" stroke="url(#{gid})" stroke-width="2.2" fill="none"/>')
    cx, cy = x + hx * 14 + sx * mid, y + hy * 14 + sy * mid
    p.add("scenery", f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(half * 1.4)}" ry="{f(half * 0.9)}" '
                     f'transform="rotate({f(heading)},{f(cx)},{f(cy)})" fill="#ffffff" opacity="0.3"/>')


def frigate(p, pad, heading):
    """A frigate steaming on `heading` with its flight deck, the helipad, at the stern."""
    bx, by = math.sin(math.radians(heading)), -math.cos(math.radians(heading))
    sx, sy = -by, bx

    def pt(u, v):
        return pad[0] + u * bx + v * sx, pad[1] + u * by + v * sy

    def poly(uvs):
        return "M" + " L".join(f"{f(x)},{f(y)}" for x, y in (pt(u, v) for u, v in uvs)) + " Z"

    hull = [(-20, -16), (96, -17), (136, -12), (166, 0), (136, 12), (96, 17), (-20, 16)]
    p.add("scenery", f'<path d="{poly(hull)}" transform="translate(5,9)" fill="#06182b" opacity="0.4"/>')
    p.add("buildings", f'<path d="{poly(hull)}" transform="translate(1,3.5)" fill="#3b4249"/>')
    p.add("buildings", f'<path d="{poly(hull)}" fill="#7f8891" stroke="#4a5159" stroke-width="1"/>')
    p.add("buildings", f'<path d="{poly([(-18, -14), (20, -14), (20, 14), (-18, 14)])}" fill="#5d646c"/>')
    # Hangar, bridge with its windows, funnel, mast and the gun on the foredeck.
    p.add("buildings", f'<path d="{poly([(20, -12), (52, -12), (52, 12), (20, 12)])}" transform="translate(-1,-2.5)" '
                       f'fill="#a7afb7" stroke="#555c64" stroke-width="0.8"/>')
    p.add("buildings", f'<path d="{poly([(52, -10), (84, -10), (84, 10), (52, 10)])}" transform="translate(-1.6,-4)" '
                       f'fill="#b7bec5" stroke="#555c64" stroke-width="0.8"/>')
    p.add("buildings", f'<path d="{poly([(78, -8), (82, -8), (82, 8), (78, 8)])}" transform="translate(-1.6,-4)" '
                       f'fill="#2f3a48"/>')
    fx, fy = pt(62, 0)
    p.add("buildings", f'<ellipse cx="{f(fx - 2)}" cy="{f(fy - 6)}" rx="4" ry="3" fill="#3f464e"/>')
    gx, gy = pt(112, 0)
    p.add("buildings", f'<circle cx="{f(gx)}" cy="{f(gy)}" r="4.5" fill="#98a0a8" stroke="#4a5159" stroke-width="0.8"/>')
    ex, ey = pt(126, 0)
    p.add("buildings", f'<path d="M{f(gx)},{f(gy)} L{f(ex)},{f(ey)}" stroke="#4a5159" stroke-width="1.6"/>')
    helipad(p, pad, r=12)
    # The helipad sits on the buildings' layer of this picture, above the deck.
    p.layers["top"].extend(p.layers["marks"][-5:])
    del p.layers["marks"][-5:]


def level6():
    p = Picture()
    ground(p, "#6b7a4e", "#8a9468", "#33402a", seed=61)
    # Pine forest around the field and a frozen pond.
    water(p, blob(820, 560, 70, n=11, jitter=0.2, seed=3), fill="#8fb6cf", shore="#c8d0c8", wave_seed=8)
    apron(p, apron_box((252, 197), 126, -10, 150, -6, 0)[:1] + [(350, 176), (400, 215), (330, 322), (262, 302), (248, 205)])
    # Taxiways.
    taxiway(p, [(174, 87), (207, 80), (224, 136), (236, 168), (252, 197)])    # runway 34 end, across 27
    taxiway(p, [(122, 162), (125, 195), (185, 191), (220, 191), (252, 197)])  # runway 27 end, across 34
    taxiway(p, [(272, 293), (308, 374), (311, 383), (297, 387), (278, 393)])  # apron to runway 34
    taxiway(p, [(327, 196), (350, 184), (449, 188), (452, 175), (446, 160)])  # apron to runway 27
    taxiline(p, [(252, 197), (290, 225), (293, 227)])
    for tp in ((284, 290), (306, 260), (330, 230), (349, 200)):
        taxiline(p, [(293, 227), tp])
    # Runways: 34 first, 27 over it.
    runway(p, (277, 377), (174, 87), 20, 14, ends=("34", "16"), touchdowns=[(277, 377)])
    runway(p, (426, 161), (122, 162), 26, 10, ends=("27", "09"), touchdowns=[(426, 161)])
    approach_lights(p, along((277, 377), (174, 87), -20), (174, 87), length=70)
    approach_lights(p, (452, 161), (300, 161), length=70)
    hold_line(p, (224, 136), (236, 168))
    hold_line(p, (185, 191), (211, 191))
    hold_line(p, (308, 372), (297, 387))
    hold_line(p, (449, 188), (446, 165))
    # Stands, parked heading 126.
    for i, (h, tp, sp) in enumerate(((178, (284, 290), (317, 299)), (145, (306, 260), (335, 275)),
                                     (101, (330, 230), (353, 251)), (72.5, (349, 200), (370, 227)))):
        turn = rest_point((293, 227), h, tp)
        stand(p, turn, rest_point(turn, 126, sp), 126, f"{i + 1}")
    # Terminal along the stands, hangars, the road in.
    building(p, 316, 266, 112, 22, roof="#c4c8cd", rot=-53.6)
    roof_units(p, 340, 266, 60, 20, 0)
    tower(p, 420, 240)
    hangar(p, 480, 220, 50, 34)
    hangar(p, 540, 220, 50, 34)
    apron(p, [(474, 204), (598, 204), (598, 220), (474, 220)])
    taxiway(p, [(452, 188), (530, 189), (530, 206)])
    road(p, [(1024, 330), (600, 330), (470, 300), (420, 330), (400, 360)], width=8)
    car_park(p, 430, 350, 80, 44, seed=4)
    # A small town south-east, fields south, forest around everything else.
    city(p, 760, 660, 1024, 768, seed=6, block=30)
    road(p, [(600, 330), (640, 420), (700, 520), (760, 660)], width=7)
    fields(p, 430, 540, 700, 790, seed=5, rot=-6, size=(60, 40))
    keep = [(50, 30, 630, 450), (740, 480, 900, 640), (410, 500, 760, 768), (750, 650, 1024, 768),
            (420, 300, 660, 420)]
    pines(p, forest([(720, 80), (860, 180), (960, 60), (980, 330), (700, 260), (820, 400), (130, 560), (280, 650),
                     (60, 720), (960, 520), (560, 470), (30, 300), (660, 140), (200, 480), (330, 560)], 60, 42, seed=6, keep_out=keep))
    fence(p, [(60, 40), (620, 40), (620, 440), (60, 440), (60, 40)])
    return p


AIRPORTS = {1: level1, 2: level2, 3: level3, 4: level4, 5: level5, 6: level6}


def write(path, text):
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    catalog = []
    for n, make in sorted(AIRPORTS.items()):
        write(os.path.join(HERE, f"level{n}.svg"), make().svg())
        catalog.append({"name": f"Level_{n}_Background", "images": [f"airports/level{n}.svg"],
                        "width": W, "height": H})
    lines = ",\n  ".join(json.dumps(e) for e in catalog)
    write(os.path.join(HERE, "catalog.json"), '{"assets": [\n  ' + lines + "\n]}\n")


if __name__ == "__main__":
    main()
