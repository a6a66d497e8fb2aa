#!/usr/bin/env python3
"""Writes the aircraft pictures (one SVG per livery, plus its two bank pictures), the
shadow sheet and the area's catalog fragment. Run it after changing a shape or a colour;
its output is committed, the build only draws the SVGs.

Every picture is seen from above with the nose up, centred in a square frame, so that the
72 heading frames are this one drawing rotated (frame 1 points up, each next frame 5
degrees further clockwise). The two bank pictures (frames 73 and 74) are the same drawing
with the wing on the inside of the turn foreshortened and darkened, the outer one
stretched a little.

A drawing is a list of parts, each on the left side, the right side or the centre line,
so that a bank can scale the two sides apart. Shapes are given by their right half
(x measured from the centre line, y from the top of the frame) and mirrored.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the art folder free of caches
from curves import blob, fmt, smooth  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

LIVERIES = {
    "red": ("#d8312c", "#9b1c19"),
    "blue": ("#2360c4", "#163f86"),
    "white": ("#f6f7f9", "#8a96a3"),
    "green": ("#2f9e52", "#1d6b36"),
    "yellow": ("#f3b81b", "#b07f08"),
}

SKIN = "#f4f6f8"
LINE = "#1f242b"
ENGINE = "#9aa2ab"
INTAKE = "#2a2f36"
GLASS = "#24384f"
NAVY = ("#8e9aa6", "#5d6975")      # carrier aircraft grey
OLIVE = ("#5a6a3e", "#3b4729")     # gunship
CARGO = ("#7d8893", "#555f69")     # transport grey


class Drawing:
    """One aircraft in a size x size frame; bank is 0 (level), -1 (left) or 1 (right)."""

    def __init__(self, size, bank):
        self.size = size
        self.cx = size / 2
        self.bank = bank
        self.parts = {"L": [], "R": [], "C": [], "Ltop": [], "Rtop": [], "top": []}
        self.defs = []

    # ---- sides

    def scale(self, side):
        if self.bank == 0:
            return 1.0
        return 0.74 if side == self.bank else 1.06

    def sym(self, half, fill, stroke=LINE, width=0.7, above=False, extra=""):
        """A shape drawn on both sides from its right half (list of (dx, y)), each side a
        closed polygon starting and ending on or near the centre line; `above` puts it over
        the fuselage (a high wing, a T-tail)."""
        for side, key in ((-1, "L"), (1, "R")):
            pts = " ".join(f"{fmt(self.cx + side * dx)},{fmt(y)}" for dx, y in half)
            self.parts[key + ("top" if above else "")].append(
                (side, f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(width)}" '
                       f'stroke-linejoin="round"{extra}/>'))

    def sym_svg(self, make, above=False):
        """Free SVG on both sides: make(side, x_of) returns the markup for one side, with
        x_of(dx) giving the absolute x of an offset from the centre line."""
        for side, key in ((-1, "L"), (1, "R")):
            self.parts[key + ("top" if above else "")].append((side, make(side, lambda dx, s=side: self.cx + s * dx)))

    def centre(self, svg, top=False):
        self.parts["top" if top else "C"].append((0, svg))

    def body(self, half, fill, stroke=LINE, width=0.7, top=False, shade=True):
        """A symmetric body (fuselage, nacelle pair...) as one smooth closed path through the
        right half's points and their mirror."""
        right = [(self.cx + dx, y) for dx, y in half]
        left = [(self.cx - dx, y) for dx, y in reversed(half)]
        d = smooth(right + left)
        self.centre(f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{fmt(width)}" '
                    f'stroke-linejoin="round"/>', top)
        if shade:
            gid = f"shade{len(self.defs)}"
            self.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="0">'
                             f'<stop offset="0" stop-color="#000" stop-opacity="0.22"/>'
                             f'<stop offset="0.35" stop-color="#fff" stop-opacity="0.18"/>'
                             f'<stop offset="0.6" stop-color="#fff" stop-opacity="0"/>'
                             f'<stop offset="1" stop-color="#000" stop-opacity="0.28"/></linearGradient>')
            self.centre(f'<path d="{d}" fill="url(#{gid})"/>', top)

    def sides(self, keys):
        out = []
        for key in keys:
            left = key.startswith("L")
            k = self.scale(-1 if left else 1)
            inner = "".join(s for _, s in self.parts[key])
            if not inner:
                continue
            dark = ' filter="url(#lower)"' if self.bank and left == (self.bank == -1) else ""
            if k != 1.0:
                out.append(f'<g transform="translate({fmt(self.cx)},0) scale({fmt(k)},1) '
                           f'translate({fmt(-self.cx)},0)"{dark}>{inner}</g>')
            else:
                out.append(f'<g>{inner}</g>')
        return out

    def svg(self):
        out = self.sides(("L", "R"))
        out.extend(s for _, s in self.parts["C"])
        out.extend(self.sides(("Ltop", "Rtop")))
        out.extend(s for _, s in self.parts["top"])
        defs = list(self.defs)
        if self.bank:
            # The lowered wing is in its own shade.
            defs.append('<filter id="lower"><feColorMatrix type="matrix" values="0.82 0 0 0 0  0 0.82 0 0 0  '
                        '0 0 0.86 0 0  0 0 0 1 0"/></filter>')
        s = self.size
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">\n'
                f'<defs>{"".join(defs)}</defs>\n  ' + "\n  ".join(out) + "\n</svg>\n")


def tube(top, length, w, nose=0.18, tail=0.22, tail_w=0.35, blunt=0.3):
    """Right half of a fuselage: a rounded nose, a straight cabin and a tapered tail."""
    n = length * nose
    t = length * tail
    return [(w * blunt * 0.35, top), (w * 0.55, top + n * 0.25), (w * 0.88, top + n * 0.6), (w, top + n),
            (w, top + length - t), (w * (0.5 + tail_w / 2), top + length - t * 0.45),
            (w * tail_w, top + length - 0.5), (0.01, top + length)]


def engine(d, dx, y, w, h, fill=ENGINE, side_only=False):
    """Engine nacelles under the wings at +-dx, y its front."""
    def make(side, x):
        cx = x(dx)
        return (f'<rect x="{fmt(cx - w / 2)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" rx="{fmt(w * 0.45)}" '
                f'fill="{fill}" stroke="{LINE}" stroke-width="0.6"/>'
                f'<ellipse cx="{fmt(cx)}" cy="{fmt(y + 0.9)}" rx="{fmt(w * 0.32)}" ry="0.7" fill="{INTAKE}"/>')
    d.sym_svg(make)


def turboprop(d, dx, wy, fill, length=9.5, disc=4.6):
    """Turboprop nacelles over a high wing at +-dx, with the spinning propeller disc in
    front; wy is the wing's leading edge."""
    def make(side, x):
        cx = x(dx)
        return (f'<rect x="{fmt(cx - 1.35)}" y="{fmt(wy - 3.8)}" width="2.7" height="{fmt(length)}" rx="1.2" '
                f'fill="{fill}" stroke="{LINE}" stroke-width="0.6"/>'
                f'<ellipse cx="{fmt(cx)}" cy="{fmt(wy - 4.2)}" rx="{fmt(disc)}" ry="0.9" fill="#2b3038" opacity="0.45"/>'
                f'<circle cx="{fmt(cx)}" cy="{fmt(wy - 4.1)}" r="0.8" fill="{INTAKE}"/>')
    d.sym_svg(make, above=True)


def windows(d, top, length, w):
    """The cockpit glazing: a dark band across the nose."""
    cx = d.cx
    d.centre(f'<path d="M{fmt(cx - w * 0.62)},{fmt(top + 0.6)} Q{fmt(cx)},{fmt(top - 0.9)} {fmt(cx + w * 0.62)},'
             f'{fmt(top + 0.6)} L{fmt(cx + w * 0.5)},{fmt(top + 1.7)} Q{fmt(cx)},{fmt(top + 0.7)} '
             f'{fmt(cx - w * 0.5)},{fmt(top + 1.7)} Z" fill="{GLASS}"/>', top=True)


def stripe(d, y0, y1, w, colour, top=True):
    cx = d.cx
    d.centre(f'<rect x="{fmt(cx - w)}" y="{fmt(y0)}" width="{fmt(2 * w)}" height="{fmt(y1 - y0)}" rx="{fmt(w)}" '
             f'fill="{colour}"/>', top)


def fin(d, y0, y1, colour, w=0.9):
    """The vertical fin seen from above: a thin blade along the centre line."""
    cx = d.cx
    d.centre(f'<path d="M{fmt(cx)},{fmt(y0)} L{fmt(cx + w)},{fmt(y1 - 1)} L{fmt(cx)},{fmt(y1)} '
             f'L{fmt(cx - w)},{fmt(y1 - 1)} Z" fill="{colour}" stroke="{LINE}" stroke-width="0.5" '
             f'stroke-linejoin="round"/>', top=True)


def swept_wing(d, root_x, root_y, root_chord, tip_x, sweep, tip_chord, fill, kink=None):
    """Right half of a swept wing: root leading edge, tip, root trailing edge."""
    if kink:
        kx, ky = kink
        half = [(root_x, root_y), (tip_x, root_y + sweep), (tip_x, root_y + sweep + tip_chord),
                (kx, ky), (root_x, root_y + root_chord)]
    else:
        half = [(root_x, root_y), (tip_x, root_y + sweep), (tip_x + 0.2, root_y + sweep + tip_chord),
                (root_x, root_y + root_chord)]
    d.sym(half, fill)


# ---------------------------------------------------------------- airliners

def airliner(d, c, length, w, span, wing_y, sweep, root_chord, tip_chord, tail_span, engines,
             engine_size=(2.2, 4.8), deck=None, winglet=False, skin=SKIN):
    main, dark = c
    size = d.size
    top = (size - length) / 2
    half = span / 2
    wy = top + length * wing_y
    # Wings with the livery on the tips, engines under them.
    swept_wing(d, w * 0.8, wy, root_chord, half, sweep, tip_chord, skin,
               kink=(w * 0.8 + (half - w * 0.8) * 0.33, wy + root_chord * 0.97))
    if winglet:
        d.sym([(half - 1.6, wy + sweep - 0.2), (half + 0.3, wy + sweep - 0.6), (half + 0.3, wy + sweep + tip_chord),
               (half - 1.6, wy + sweep + tip_chord)], main, width=0.5)
    for dx in engines:
        ey = wy + sweep * (dx - w) / (half - w) - engine_size[1] * 0.55
        engine(d, dx, ey, engine_size[0], engine_size[1], fill=main if main != SKIN else ENGINE)
    # The tailplane.
    ty = top + length * 0.84
    d.sym([(w * 0.4, ty), (tail_span / 2, ty + length * 0.07), (tail_span / 2 + 0.2, ty + length * 0.105),
           (w * 0.4, ty + length * 0.1)], main)
    # The fuselage, its livery band and the upper deck.
    d.body(tube(top, length, w), skin)
    if deck:
        d.body([(w * 0.2, top + length * 0.06), (w * 0.62, top + length * 0.1), (w * 0.7, top + length * deck),
                (w * 0.3, top + length * (deck + 0.04)), (0.01, top + length * (deck + 0.045))], skin, width=0.5,
               top=True, shade=False)
    stripe(d, top + length * 0.2, top + length * 0.93, w * 0.5, main)
    fin(d, top + length * 0.72, top + length - 0.3, dark)
    windows(d, top + length * 0.035, length, w)


def b737(d, c):
    airliner(d, c, 34, 2.1, 33, 0.34, 9, 9, 2.6, 12.5, [5.4], engine_size=(2.4, 4.6), winglet=True)


def b747(d, c):
    airliner(d, c, 48, 3.0, 47, 0.32, 14, 13, 3.2, 17, [8.2, 14.8], engine_size=(2.4, 5.0), deck=0.36)


def b777(d, c):
    airliner(d, c, 50, 3.0, 48, 0.34, 13, 12.5, 3.0, 17.5, [8.6], engine_size=(3.6, 6.6))


def a380(d, c):
    # Double-deck: the whole fuselage is wide, the upper deck runs most of its length.
    airliner(d, c, 52, 3.9, 56, 0.32, 15, 17, 3.6, 19.5, [9.8, 17.8], engine_size=(2.8, 5.4), deck=0.7,
             winglet=True)


def c17(d, c):
    main, dark = CARGO
    length, w, span = 40, 3.4, 40
    top = (d.size - length) / 2
    wy = top + 12.5
    for dx in (7.2, 12.8):
        engine(d, dx, wy - 3.2 + (dx - 3) * 0.28, 2.4, 5, fill="#6f7984")
    d.body(tube(top, length, w, nose=0.14, tail=0.3, tail_w=0.5), main)
    # High wing over the fuselage: drawn on top, both halves meeting on the centre line.
    d.sym([(0, wy), (span / 2, wy + 6), (span / 2 + 0.2, wy + 8.2), (0, wy + 8.5)], main, above=True)
    d.centre(f'<line x1="{fmt(d.cx)}" y1="{fmt(wy + 0.4)}" x2="{fmt(d.cx)}" y2="{fmt(wy + 8.2)}" '
             f'stroke="{dark}" stroke-width="0.6"/>', top=True)
    # The T-tail at the very end, above the fin.
    fin(d, top + length - 10, top + length - 1.5, dark, w=1.0)
    ty = top + length - 5
    d.sym([(0, ty), (7.5, ty + 2.6), (7.6, ty + 4.4), (0, ty + 3.8)], main, above=True)
    windows(d, top + 1.2, length, w)


def dh8(d, c):
    main, dark = c
    length, w, span = 28, 1.9, 30
    top = (d.size - length) / 2
    wy = top + 9.5
    d.body(tube(top, length, w, nose=0.16, tail=0.3, tail_w=0.4), SKIN)
    stripe(d, top + 7, top + length - 3, w * 0.42, main)
    # High straight wing with two turboprops reaching forward, their discs spinning.
    d.sym([(0, wy), (span / 2, wy + 0.6), (span / 2, wy + 3), (0, wy + 4.2)], SKIN, above=True)
    turboprop(d, 5.2, wy, main)
    fin(d, top + length - 8, top + length - 1, dark)
    ty = top + length - 4
    d.sym([(0, ty), (5.2, ty + 1), (5.2, ty + 2.6), (0, ty + 2.6)], main, above=True)
    windows(d, top + 1, length, w)


def lr35(d, c):
    main, dark = c
    length, w, span = 24, 1.55, 21
    top = (d.size - length) / 2
    wy = top + 10.5
    swept_wing(d, w * 0.8, wy, 4.6, span / 2, 2.2, 2.0, SKIN)
    # Tip tanks.
    def tanks(side, x):
        cx = x(span / 2 + 0.2)
        return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(wy + 2.4)}" rx="1.05" ry="3.1" fill="{main}" stroke="{LINE}" '
                f'stroke-width="0.55"/>')
    d.sym_svg(tanks)
    d.body(tube(top, length, w, nose=0.24, tail=0.26, tail_w=0.45), SKIN)
    stripe(d, top + 5, top + length - 2.5, w * 0.42, main)
    # Engines on the rear fuselage, and the T-tail.
    engine(d, w + 1.2, top + length - 9.3, 1.9, 4.2, fill=ENGINE)
    fin(d, top + length - 6, top + length - 0.5, dark, w=0.7)
    ty = top + length - 3.2
    d.sym([(0, ty), (4.4, ty + 1.2), (4.4, ty + 2.6), (0, ty + 2.4)], main, above=True)
    windows(d, top + 1.1, length, w)


def concorde(d, c):
    main, dark = "#1e4e9c", "#c8282d"
    length = 42
    top = (d.size - length) / 2
    bottom = top + length
    # The ogee delta.
    d.sym([(1.4, top + 14), (3.2, top + 20), (6.5, top + 27), (10.8, bottom - 6.5), (11.2, bottom - 3.8),
           (9, bottom - 3.4), (1.4, bottom - 3.2)], SKIN)
    # Engine boxes in pairs under the wing.
    def pods(side, x):
        cx = x(4.4)
        return (f'<rect x="{fmt(cx - 1.9)}" y="{fmt(bottom - 13)}" width="3.8" height="10.5" rx="0.6" fill="{ENGINE}" '
                f'stroke="{LINE}" stroke-width="0.55"/>'
                f'<line x1="{fmt(cx)}" y1="{fmt(bottom - 12.5)}" x2="{fmt(cx)}" y2="{fmt(bottom - 2.6)}" '
                f'stroke="{LINE}" stroke-width="0.4"/>')
    d.sym_svg(pods)
    d.body([(0.12, top), (0.6, top + 4), (1.3, top + 10), (1.55, top + 16), (1.55, bottom - 8), (1.0, bottom - 1.5),
            (0.01, bottom)], SKIN)
    stripe(d, top + 9, bottom - 4, 0.55, main)
    fin(d, bottom - 10, bottom - 0.6, dark, w=0.7)
    d.centre(f'<ellipse cx="{fmt(d.cx)}" cy="{fmt(top + 6.2)}" rx="0.75" ry="1.4" fill="{GLASS}"/>', top=True)


def shuttle(d, c):
    length = 38
    top = (d.size - length) / 2
    bottom = top + length
    black = "#23272d"
    # Double delta: a narrow strake, then the main wing, its leading edges black.
    wing = [(3.2, top + 11), (4.6, top + 18), (11.5, bottom - 5), (11.8, bottom - 1.5), (3.2, bottom - 1)]
    d.sym(wing, SKIN)
    d.sym_svg(lambda side, x: (f'<polyline points="{fmt(x(3.2))},{fmt(top + 11)} {fmt(x(4.6))},{fmt(top + 18)} '
                               f'{fmt(x(11.5))},{fmt(bottom - 5)} {fmt(x(11.8))},{fmt(bottom - 1.5)}" fill="none" '
                               f'stroke="{black}" stroke-width="1.5" stroke-linejoin="round"/>'
                               f'<rect x="{fmt(min(x(5), x(10)))}" y="{fmt(bottom - 2.6)}" width="5" height="1.6" '
                               f'fill="#9aa1a9" stroke="{LINE}" stroke-width="0.3"/>'))
    d.body([(1.3, top), (2.6, top + 2.6), (3.5, top + 6.5), (3.7, top + 12), (3.7, bottom - 3), (3.2, bottom - 0.5),
            (0.01, bottom)], SKIN)
    # The nose cap, the payload bay doors and the engine pods at the tail.
    d.centre(f'<path d="M{fmt(d.cx - 1.6)},{fmt(top + 1.4)} Q{fmt(d.cx)},{fmt(top - 0.8)} {fmt(d.cx + 1.6)},'
             f'{fmt(top + 1.4)} Q{fmt(d.cx)},{fmt(top + 2.4)} {fmt(d.cx - 1.6)},{fmt(top + 1.4)}Z" fill="{black}"/>',
             top=True)
    d.centre(f'<rect x="{fmt(d.cx - 2.6)}" y="{fmt(top + 9)}" width="5.2" height="{fmt(length - 17)}" fill="none" '
             f'stroke="#a9b0b8" stroke-width="0.5"/>'
             f'<line x1="{fmt(d.cx)}" y1="{fmt(top + 9)}" x2="{fmt(d.cx)}" y2="{fmt(bottom - 8)}" stroke="#a9b0b8" '
             f'stroke-width="0.4"/>', top=True)
    d.sym([(2.2, bottom - 9), (3.9, bottom - 8), (3.9, bottom - 0.8), (2.2, bottom - 0.8)], "#e2e5e8", width=0.5,
          above=True)
    fin(d, bottom - 11, bottom - 0.2, "#cfd4d9", w=0.8)
    d.centre(f'<path d="M{fmt(d.cx - 2.6)},{fmt(top + 4.6)} L{fmt(d.cx + 2.6)},{fmt(top + 4.6)} '
             f'L{fmt(d.cx + 2)},{fmt(top + 6)} L{fmt(d.cx - 2)},{fmt(top + 6)} Z" fill="{GLASS}"/>', top=True)


# ---------------------------------------------------------------- military and rotary

def tomcat(d, c):
    main, dark = NAVY
    length = 34
    top = (d.size - length) / 2
    bottom = top + length
    # Swept wings out of the glove, the wide flat body between the engines.
    d.sym([(4.6, top + 12.5), (14.5, top + 20.5), (14.5, top + 22.2), (5.5, top + 20.5)], main)
    d.sym([(3.8, bottom - 7.5), (8.8, bottom - 2.5), (8.6, bottom - 0.4), (3.6, bottom - 1.2)], main)
    d.sym([(1.6, top + 8), (3.0, top + 11), (5.6, top + 13.5), (5.8, bottom - 5), (4.2, bottom - 1.2),
           (2.2, bottom - 2), (0, bottom - 2)], main)
    d.body([(0.15, top), (0.9, top + 3), (1.5, top + 7), (1.8, top + 13), (1.7, bottom - 6), (0.01, bottom - 5)], main)
    for dx in (2.9,):
        d.sym([(dx - 0.4, bottom - 10), (dx + 0.5, bottom - 10), (dx + 0.9, bottom - 1.6), (dx - 0.2, bottom - 1.6)],
              dark, width=0.5, above=True)
    d.centre(f'<ellipse cx="{fmt(d.cx)}" cy="{fmt(top + 7.5)}" rx="0.95" ry="2.6" fill="{GLASS}"/>', top=True)
    d.centre(f'<circle cx="{fmt(d.cx + 4)}" cy="{fmt(bottom - 8)}" r="0.9" fill="#c8282d"/>', top=True)


def hawkeye(d, c):
    main, dark = NAVY
    length, span = 28, 32
    top = (d.size - length) / 2
    bottom = top + length
    wy = top + 9.5
    d.body(tube(top, length, 2.1, nose=0.16, tail=0.25, tail_w=0.5), main)
    # Straight high wing and two turboprops.
    d.sym([(0, wy), (span / 2, wy + 1), (span / 2, wy + 3.4), (0, wy + 4.6)], main, above=True)
    turboprop(d, 5, wy, dark, length=10)
    # Tailplane with its four fins.
    ty = bottom - 4
    d.sym([(0, ty), (6.5, ty), (6.5, ty + 2.8), (0, ty + 2.8)], main, above=True)
    d.sym_svg(lambda side, x: "".join(f'<rect x="{fmt(x(dx) - 0.5)}" y="{fmt(ty - 1.2)}" width="1" height="5" '
                                      f'fill="{dark}" stroke="{LINE}" stroke-width="0.3"/>' for dx in (2.6, 6.2)),
              above=True)
    # The radar disc over the rear fuselage.
    ry = top + 15.5
    d.centre(f'<circle cx="{fmt(d.cx + 0.8)}" cy="{fmt(ry + 0.8)}" r="6.4" fill="#000" opacity="0.25"/>'
             f'<circle cx="{fmt(d.cx)}" cy="{fmt(ry)}" r="6.4" fill="#dfe3e7" stroke="{LINE}" stroke-width="0.7"/>'
             f'<path d="M{fmt(d.cx - 6.1)},{fmt(ry)} A6.1,6.1 0 0 1 {fmt(d.cx + 6.1)},{fmt(ry)} Z" fill="#3d4a57"/>'
             f'<circle cx="{fmt(d.cx)}" cy="{fmt(ry)}" r="1" fill="{dark}"/>', top=True)
    windows(d, top + 1.1, length, 2.1)


def viking(d, c):
    main, dark = NAVY
    length, span = 28, 30
    top = (d.size - length) / 2
    bottom = top + length
    wy = top + 10
    # Underwing jet pods, then the shoulder wing over them.
    for dx in (4.6,):
        engine(d, dx, wy - 3.5, 2.8, 6, fill=dark)
    d.body(tube(top, length, 2.7, nose=0.2, tail=0.3, tail_w=0.45), main)
    d.sym([(0, wy), (span / 2, wy + 3.2), (span / 2 + 0.2, wy + 5.2), (0, wy + 6)], main, above=True)
    ty = bottom - 5.5
    d.sym([(1, ty), (6.8, ty + 2.2), (6.8, ty + 4), (1, ty + 4)], main)
    fin(d, bottom - 9, bottom - 0.3, dark, w=0.9)
    windows(d, top + 1.4, length, 2.7)


def helicopter(d, c, military):
    cx = d.cx
    if military:
        main, dark = OLIVE
        length, top = 26, (d.size - 26) / 2 + 1
    else:
        main, dark = c
        length, top = 24, (d.size - 24) / 2 + 1
    # Tail boom, tail rotor and stabiliser.
    boom_y = top + 10
    d.centre(f'<polygon points="{fmt(cx - 1)},{fmt(boom_y)} {fmt(cx + 1)},{fmt(boom_y)} {fmt(cx + 0.55)},'
             f'{fmt(top + length)} {fmt(cx - 0.55)},{fmt(top + length)}" fill="{main}" stroke="{LINE}" '
             f'stroke-width="0.55"/>')
    d.sym([(0.5, top + length - 5), (3.6, top + length - 4.6), (3.6, top + length - 3.2), (0.5, top + length - 3.2)],
          dark, width=0.45)
    d.centre(f'<line x1="{fmt(cx + 0.9)}" y1="{fmt(top + length - 3.5)}" x2="{fmt(cx + 0.9)}" y2="{fmt(top + length + 0.8)}" '
             f'stroke="#2b3038" stroke-width="0.8"/>'
             f'<line x1="{fmt(cx + 0.9)}" y1="{fmt(top + length - 1.4)}" x2="{fmt(cx + 0.9)}" '
             f'y2="{fmt(top + length - 1.4)}" stroke="#2b3038" stroke-width="2.8" stroke-linecap="round" '
             f'opacity="0.35"/>')
    if military:
        # Stub wings with rocket pods, a narrow body and the tandem canopy.
        d.sym([(1.2, top + 8.5), (5.8, top + 9), (5.8, top + 10.6), (1.2, top + 11)], dark, width=0.5)
        d.sym_svg(lambda side, x: (f'<rect x="{fmt(x(5.2) - 0.9)}" y="{fmt(top + 7.4)}" width="1.8" height="4.6" '
                                   f'rx="0.8" fill="#3a3f36" stroke="{LINE}" stroke-width="0.4"/>'))
        d.body([(0.6, top), (1.6, top + 2.5), (2.0, top + 7), (2.2, top + 12), (1.3, top + 15.5), (0.01, top + 16.5)],
               main)
        d.centre(f'<ellipse cx="{fmt(cx)}" cy="{fmt(top + 4.6)}" rx="1.1" ry="3.2" fill="{GLASS}"/>'
                 f'<line x1="{fmt(cx - 1.1)}" y1="{fmt(top + 4.6)}" x2="{fmt(cx + 1.1)}" y2="{fmt(top + 4.6)}" '
                 f'stroke="{main}" stroke-width="0.5"/>', top=True)
        hub, blades, r = top + 9, 4, 12.5
    else:
        d.body([(0.9, top), (2.6, top + 1.5), (3.6, top + 5), (3.4, top + 9.5), (2.1, top + 12.5), (0.01, top + 13.2)],
               main)
        d.centre(f'<path d="M{fmt(cx - 2.7)},{fmt(top + 2.8)} Q{fmt(cx)},{fmt(top - 0.6)} {fmt(cx + 2.7)},{fmt(top + 2.8)} '
                 f'L{fmt(cx + 2.5)},{fmt(top + 5)} Q{fmt(cx)},{fmt(top + 4)} {fmt(cx - 2.5)},{fmt(top + 5)} Z" '
                 f'fill="{GLASS}"/>', top=True)
        hub, blades, r = top + 7, 2, 11.5
    # The rotor: a faint light disc with a rim, light blades edged in dark (they read over the
    # grass, a dark pad and the water alike) and the hub.
    import math
    lines = "".join(
        f'<line x1="{fmt(cx - r * math.cos(a))}" y1="{fmt(hub - r * math.sin(a))}" x2="{fmt(cx + r * math.cos(a))}" '
        f'y2="{fmt(hub + r * math.sin(a))}"/>'
        for a in [math.radians(20 + 180 / blades * i) for i in range(blades)])
    d.centre(f'<circle cx="{fmt(cx)}" cy="{fmt(hub)}" r="{fmt(r)}" fill="#ffffff" fill-opacity="0.16" stroke="#ffffff" '
             f'stroke-opacity="0.55" stroke-width="0.6"/>'
             f'<g stroke="{LINE}" stroke-width="1.9" stroke-linecap="round" stroke-opacity="0.8">{lines}</g>'
             f'<g stroke="#e8ecef" stroke-width="1.0" stroke-linecap="round">{lines}</g>'
             f'<circle cx="{fmt(cx)}" cy="{fmt(hub)}" r="1.3" fill="#c9ced4" stroke="{LINE}" stroke-width="0.5"/>',
             top=True)


def apache(d, c):
    helicopter(d, c, True)


def heli(d, c):
    helicopter(d, c, False)


def floatplane(d, c):
    main, dark = c
    length, span = 24, 32
    top = (d.size - length) / 2
    bottom = top + length
    wy = top + 6.5
    # The two floats under the wing, then the fuselage, the high wing and the tail.
    def floats(side, x):
        cx = x(3.6)
        return (f'<path d="M{fmt(cx)},{fmt(top + 1.5)} Q{fmt(cx + 1.5)},{fmt(top + 3)} {fmt(cx + 1.4)},{fmt(top + 9)} '
                f'L{fmt(cx + 1.1)},{fmt(top + 17)} Q{fmt(cx)},{fmt(top + 18.5)} {fmt(cx - 1.1)},{fmt(top + 17)} '
                f'L{fmt(cx - 1.4)},{fmt(top + 9)} Q{fmt(cx - 1.5)},{fmt(top + 3)} {fmt(cx)},{fmt(top + 1.5)} Z" '
                f'fill="#eef0f2" stroke="{LINE}" stroke-width="0.55"/>'
                f'<line x1="{fmt(cx)}" y1="{fmt(top + 3)}" x2="{fmt(cx)}" y2="{fmt(top + 16)}" stroke="#b8bec5" '
                f'stroke-width="0.5"/>')
    d.sym_svg(floats)
    d.body(tube(top + 1.2, length - 1.2, 1.7, nose=0.12, tail=0.45, tail_w=0.35), SKIN)
    d.sym([(0, wy), (span / 2, wy), (span / 2, wy + 3.8), (0, wy + 3.8)], main, above=True)
    d.centre(f'<line x1="{fmt(d.cx)}" y1="{fmt(wy + 0.3)}" x2="{fmt(d.cx)}" y2="{fmt(wy + 3.5)}" stroke="{dark}" '
             f'stroke-width="0.5"/>', top=True)
    ty = bottom - 3.6
    d.sym([(0.4, ty), (5.2, ty + 0.4), (5.2, ty + 2.6), (0.4, ty + 2.6)], main)
    fin(d, bottom - 6, bottom - 0.2, dark, w=0.6)
    # The propeller disc.
    d.centre(f'<ellipse cx="{fmt(d.cx)}" cy="{fmt(top + 1)}" rx="4.2" ry="0.8" fill="#2b3038" opacity="0.5"/>'
             f'<circle cx="{fmt(d.cx)}" cy="{fmt(top + 1.2)}" r="0.7" fill="{INTAKE}"/>', top=True)
    d.centre(f'<rect x="{fmt(d.cx - 1)}" y="{fmt(wy - 1.8)}" width="2" height="1.6" rx="0.5" fill="{GLASS}"/>',
             top=True)


# picture name: (shape, livery colours, frame size)
PICTURES = {
    "B777": (b777, LIVERIES["blue"], 56),
    "C17": (c17, CARGO, 46),
    "B737_red": (b737, LIVERIES["red"], 40),
    "B737_blue": (b737, LIVERIES["blue"], 40),
    "B737_white": (b737, LIVERIES["white"], 40),
    "B747_red": (b747, LIVERIES["red"], 54),
    "B747_blue": (b747, LIVERIES["blue"], 54),
    "B747_white": (b747, LIVERIES["white"], 54),
    "LR35_red": (lr35, LIVERIES["red"], 28),
    "LR35_white": (lr35, LIVERIES["white"], 28),
    "LR35_blue": (lr35, LIVERIES["blue"], 28),
    "Heli_red": (heli, LIVERIES["red"], 30),
    "Concorde": (concorde, None, 46),
    "Apache": (apache, None, 32),
    "Hawkeye": (hawkeye, None, 36),
    "Tomcat": (tomcat, None, 38),
    "Viking": (viking, None, 34),
    "DH8_blue": (dh8, LIVERIES["blue"], 34),
    "DH8_red": (dh8, LIVERIES["red"], 34),
    "DH8_white": (dh8, LIVERIES["white"], 34),
    "SpaceShuttle": (shuttle, None, 42),
    "FloatPlane_red": (floatplane, LIVERIES["red"], 36),
    "A380_green": (a380, LIVERIES["green"], 60),
    "A380_white": (a380, LIVERIES["white"], 60),
    "A380_yellow": (a380, LIVERIES["yellow"], 60),
}

# Shadow frames: 1 airliners, 2 military, special and turboprop types, 3 business jets,
# 4 helicopters and float planes. Each is a soft silhouette with the nose up, since the
# shadow turns with the heading.
SHADOW_CELL = 60
SHADOWS = [  # (span, length, fuselage half-width, wing position)
    (46, 46, 3.0, 0.36),
    (30, 32, 2.4, 0.4),
    (20, 22, 1.6, 0.45),
    None,
]


def shadow_sheet():
    parts = []
    cell = SHADOW_CELL
    for i, shadow in enumerate(SHADOWS):
        cx, cy = cell * i + cell / 2, cell / 2
        if shadow is None:
            parts.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="11.5"/>'
                         f'<rect x="{fmt(cx - 1)}" y="{fmt(cy)}" width="2" height="13" rx="1"/>')
            continue
        span, length, w, wing = shadow
        top = cy - length / 2
        wy = top + length * wing
        half = span / 2
        parts.append(f'<polygon points="{fmt(cx)},{fmt(wy)} {fmt(cx + half)},{fmt(wy + span * 0.26)} '
                     f'{fmt(cx + half)},{fmt(wy + span * 0.32)} {fmt(cx)},{fmt(wy + length * 0.24)} '
                     f'{fmt(cx - half)},{fmt(wy + span * 0.32)} {fmt(cx - half)},{fmt(wy + span * 0.26)}"/>')
        ty = top + length * 0.86
        ts = span * 0.18
        parts.append(f'<polygon points="{fmt(cx)},{fmt(ty)} {fmt(cx + ts)},{fmt(ty + 3)} {fmt(cx + ts)},{fmt(ty + 4.5)} '
                     f'{fmt(cx - ts)},{fmt(ty + 4.5)} {fmt(cx - ts)},{fmt(ty + 3)}"/>')
        parts.append(f'<rect x="{fmt(cx - w)}" y="{fmt(top)}" width="{fmt(2 * w)}" height="{fmt(length)}" '
                     f'rx="{fmt(w)}"/>')
    w = cell * len(SHADOWS)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{cell}" viewBox="0 0 {w} {cell}">\n'
            '<defs><filter id="soft" x="-10%" y="-10%" width="120%" height="120%">'
            '<feGaussianBlur stdDeviation="1.1"/></filter></defs>\n'
            f'<g fill="#000" opacity="0.3" filter="url(#soft)">' + "".join(parts) + '</g>\n</svg>\n')


# ---------------------------------------------------------------- crash and spray

EXPLOSION_CELL, EXPLOSION_DRAWINGS, EXPLOSION_FRAMES = 72, 25, 50
SPRAY_CELL, SPRAY_DRAWINGS, SPRAY_FRAMES = 32, 20, 200


def strip_svg(parts, cell, n):
    """An SVG of n square cells side by side, one drawing (or the defs) per part."""
    w = cell * n
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{cell}" viewBox="0 0 {w} {cell}">\n'
            + "\n".join(parts) + "\n</svg>\n")


def explosion_sheet():
    """The crash picture, one drawing per two frames: a flash, a fireball that swells and
    burns out, debris flung outward and a smoke cloud that rises and thins away."""
    import math
    import random
    cell, n = EXPLOSION_CELL, EXPLOSION_DRAWINGS
    parts = ['<defs>'
             '<radialGradient id="fire"><stop offset="0" stop-color="#fff6c2"/><stop offset="0.35" '
             'stop-color="#ffd23f"/><stop offset="0.7" stop-color="#f57c1f"/><stop offset="1" stop-color="#c2321b" '
             'stop-opacity="0.85"/></radialGradient>'
             '<radialGradient id="smoke"><stop offset="0" stop-color="#4a4744"/><stop offset="0.7" '
             'stop-color="#3a3836" stop-opacity="0.85"/><stop offset="1" stop-color="#2d2b2a" stop-opacity="0"/>'
             '</radialGradient></defs>']
    for i in range(n):
        t = i / (n - 1)
        rnd = random.Random(7)  # the same debris and blobs in every drawing, only grown
        cx, cy = cell * i + cell / 2, cell / 2
        g = []
        # Smoke: from a quarter of the way on, growing and drifting up-wind, fading at the end.
        if t > 0.15:
            s = (t - 0.15) / 0.85
            alpha = min(1, s * 3) * (1 - s) ** 0.8 * 0.9
            for k in range(6):
                a = 2 * math.pi * k / 6 + 0.4
                d = 4 + 9 * s
                r = 7 + 13 * s
                g.append(f'<path d="{blob(cx + d * math.cos(a) + 3 * s, cy + d * math.sin(a) - 5 * s, r, rnd, 8, 0.22)}" '
                         f'fill="url(#smoke)" opacity="{fmt(alpha)}"/>')
        # Debris streaks.
        if t < 0.8:
            for k in range(9):
                a = 2 * math.pi * k / 9 + rnd.uniform(-0.3, 0.3)
                d0, d1 = 5 + 26 * t, 8 + 28 * t
                op = 1 - t / 0.8
                g.append(f'<line x1="{fmt(cx + d0 * math.cos(a))}" y1="{fmt(cy + d0 * math.sin(a))}" '
                         f'x2="{fmt(cx + d1 * math.cos(a))}" y2="{fmt(cy + d1 * math.sin(a))}" stroke="#2a2522" '
                         f'stroke-width="1.2" stroke-linecap="round" opacity="{fmt(op)}"/>')
                g.append(f'<circle cx="{fmt(cx + d1 * math.cos(a))}" cy="{fmt(cy + d1 * math.sin(a))}" r="0.8" '
                         f'fill="#ffb23a" opacity="{fmt(op)}"/>')
        # The fireball and its flame tongues.
        if t < 0.75:
            rf = 5 + 17 * math.sqrt(min(t, 0.45) / 0.45) - (12 * (t - 0.45) / 0.3 if t > 0.45 else 0)
            op = 1 if t < 0.35 else max(0, 1 - (t - 0.35) / 0.4)
            for k in range(7):
                a = 2 * math.pi * k / 7 + 0.2
                g.append(f'<path d="{blob(cx + rf * 0.5 * math.cos(a), cy + rf * 0.5 * math.sin(a), rf * 0.55, rnd, 8, 0.22)}" '
                         f'fill="url(#fire)" opacity="{fmt(op)}"/>')
            g.append(f'<path d="{blob(cx, cy, rf * 0.8, rnd, 8, 0.22)}" fill="url(#fire)" opacity="{fmt(op)}"/>')
        # The first flash.
        if t < 0.25:
            g.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(4 + 30 * t)}" fill="#fffbe6" '
                     f'opacity="{fmt(0.9 * (1 - t / 0.25))}"/>')
        parts.append("".join(g))
    return strip_svg(parts, cell, n)


def spray_sheet():
    """A puff of water spray behind a float plane: a foam ring that spreads and fades."""
    import random
    cell, n = SPRAY_CELL, SPRAY_DRAWINGS
    parts = []
    for i in range(n):
        t = i / (n - 1)
        rnd = random.Random(3)
        cx, cy = cell * i + cell / 2, cell / 2
        r = 2.5 + 11 * t ** 0.6
        op = 0.85 * (1 - t) ** 1.4
        g = [f'<path d="{blob(cx, cy, r, rnd, n=10, jitter=0.15)}" fill="#ffffff" fill-opacity="{fmt(op * 0.35)}" '
             f'stroke="#ffffff" stroke-opacity="{fmt(op)}" stroke-width="{fmt(1.6 - t)}"/>']
        for k in range(6):
            import math
            a = 2 * math.pi * k / 6 + rnd.uniform(0, 1)
            d = r * rnd.uniform(0.3, 0.8)
            g.append(f'<circle cx="{fmt(cx + d * math.cos(a))}" cy="{fmt(cy + d * math.sin(a))}" '
                     f'r="{fmt(0.8 + 0.8 * (1 - t))}" fill="#ffffff" opacity="{fmt(op)}"/>')
        parts.append("".join(g))
    return strip_svg(parts, cell, n)


def sheet_asset(name, image, cell, drawings, frames):
    """A clip whose frames are windows of a strip of drawings, each drawing held for
    frames / drawings frames."""
    per = frames / drawings
    return {"name": name, "images": [image], "width": cell, "height": cell, "originX": cell // 2,
            "originY": cell // 2, "frames": [{"src": [cell * int(i / per), 0, cell, cell]} for i in range(frames)]}


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    catalog = []
    for name, (shape, colours, size) in PICTURES.items():
        images = []
        for bank, suffix in ((0, ""), (-1, "_bank_left"), (1, "_bank_right")):
            d = Drawing(size, bank)
            shape(d, colours)
            file = f"{name}{suffix}.svg"
            write(os.path.join(HERE, "liveries", file), d.svg())
            images.append(f"aircraft/liveries/{file}")
        catalog.append({
            "name": name, "images": images, "width": size, "height": size,
            "originX": size // 2, "originY": size // 2, "rotationFrames": 72, "pixelScale": 2,
            "frames": [{"image": 1}, {"image": 2}],
        })
    write(os.path.join(HERE, "shadow.svg"), shadow_sheet())
    c = SHADOW_CELL
    catalog.append({
        "name": "Shadow", "images": ["aircraft/shadow.svg"], "width": c, "height": c,
        "originX": c // 2, "originY": c // 2,
        "frames": [{"src": [c * i, 0, c, c]} for i in range(len(SHADOWS))],
    })
    write(os.path.join(HERE, "explosion.svg"), explosion_sheet())
    catalog.append(sheet_asset("Explosion", "aircraft/explosion.svg", EXPLOSION_CELL, EXPLOSION_DRAWINGS,
                               EXPLOSION_FRAMES))
    write(os.path.join(HERE, "spray.svg"), spray_sheet())
    catalog.append(sheet_asset("Smoke", "aircraft/spray.svg", SPRAY_CELL, SPRAY_DRAWINGS, SPRAY_FRAMES))
    lines = ",\n  ".join(json.dumps(e) for e in catalog)
    write(os.path.join(HERE, "catalog.json"), '{"assets": [\n  ' + lines + "\n]}\n")


if __name__ == "__main__":
    os.makedirs(os.path.join(HERE, "liveries"), exist_ok=True)
    main()
