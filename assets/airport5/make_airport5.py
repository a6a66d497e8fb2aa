#!/usr/bin/env python3
"""Writes airport 5's props and the area's catalog fragment: the two carriers (ship 1, the
large one in the north, and ship 2, the small one in the south), their four lifts with every
frame of their runs, the deck lights, the arrestor cables and the splash. Run it after
changing a picture; its output is committed, the build only draws the SVGs.

Everything is drawn in play-field coordinates, on the points where the carrier routes move
the aircraft, and each picture is cut out of the field around its prop's place: the level
puts a prop at its (x, y) and mirrors some of them left to right, so a picture's origin is
that place, and a mirrored prop is drawn mirrored about it here.

Each ship has its own frame: u runs from the stern toward the bow along the ship's axis, v
across it (ship 1: toward port; ship 2: toward starboard).
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True  # keep the art folders free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "aircraft"))
from curves import fmt as f  # noqa: E402

DECK = "#454b53"
DECK_DARK = "#393e45"
HULL = "#353b43"
HULL_LIGHT = "#6b737d"
LINE = "#f2f2ee"
HAZARD = "#f2c230"
SHAFT = "#1b1f24"
SEA_SHADOW = "#06182b"


def unit(heading):
    r = math.radians(heading)
    return math.sin(r), -math.cos(r)


class Ship:
    """A ship's frame: a field point at (u, v) = (0, 0), the bow direction and the side."""

    def __init__(self, origin, bow, side):
        self.o = origin
        self.b = unit(bow)
        self.s = unit(side)

    def pt(self, u, v):
        return (self.o[0] + u * self.b[0] + v * self.s[0], self.o[1] + u * self.b[1] + v * self.s[1])

    def path(self, uvs, close=True):
        ps = [self.pt(u, v) for u, v in uvs]
        d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in ps)
        return d + (" Z" if close else "")

    def quad(self, u0, u1, v0, v1):
        return self.path([(u0, v0), (u1, v0), (u1, v1), (u0, v1)])

    def angle(self):
        return math.degrees(math.atan2(self.b[1], self.b[0]))


# Ship 1 heads 286 with its angled deck at 278.4 to port; ship 2 heads 59.4 with its angled
# deck at 67.4 to starboard (the routes' landing headings).
SHIP1 = Ship((620, 154), 286, 196)
SHIP2 = Ship((276, 598), 59.4, 149.4)


# ---------------------------------------------------------------- the lifts

class Lift:
    """A lift: its opening in the deck (a u, v box), the way its platform goes down (a field
    vector) and the prop's place."""

    def __init__(self, name, ship, box, down, place, mirrored):
        self.name, self.ship, self.box, self.down, self.place, self.mirrored = name, ship, box, down, place, mirrored

    def hole(self):
        return self.ship.quad(*self.box)


# The platform of a departure lift goes down as far as a new departure is raised (18 steps
# of 0.3, -1 on ship 1 and of 0.5, 0.6 on ship 2); an arrival lift's as far as its five
# lowering steps of -0.6, 1 carry the parked aircraft.
LIFTS = [
    Lift("Elevator1_1", SHIP1, (256, 336, -2, 44), (-5.4, 18), (300, 59), False),
    Lift("Elevator1_2", SHIP1, (98, 178, -2, 44), (-3, 5), (447, 105), False),
    Lift("Elevator2_1", SHIP2, (258, 304, -28, 13), (-9, -10.8), (549, 418), True),
    Lift("Elevator2_2", SHIP2, (106, 153, -50, -7), (-3, 5), (404, 474), True),
]


# ---------------------------------------------------------------- pictures

class Picture:
    """A picture cut out of the field: the box x0, y0, x1, y1 around the drawing and the
    prop's place, which becomes the origin; mirrored props are drawn mirrored about it."""

    def __init__(self, box, place, mirrored=False):
        self.x0, self.y0, self.x1, self.y1 = box
        self.place = place
        self.mirrored = mirrored
        self.defs = []
        self.body = []

    def size(self):
        return self.x1 - self.x0, self.y1 - self.y0

    def origin(self):
        px, py = self.place
        return (self.x1 - px if self.mirrored else px - self.x0), py - self.y0

    def svg(self):
        w, h = self.size()
        t = (f"matrix(-1,0,0,1,{f(self.x1)},{f(-self.y0)})" if self.mirrored
             else f"translate({f(-self.x0)},{f(-self.y0)})")
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" viewBox="0 0 {f(w)} {f(h)}">\n'
                f'<defs>{"".join(self.defs)}</defs>\n<g transform="{t}">\n' + "\n".join(self.body) + "\n</g>\n</svg>\n")


def write(name, text):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as fh:
        fh.write(text)


def dashes(ship, u0, u1, v, on=10, off=8, width=1.6, colour=LINE, slope=0.0):
    """A dashed line from u0 to u1, at v + slope * (u - u0)."""
    out = []
    u = u0
    while u < u1:
        e = min(u + on, u1)
        a, b = ship.pt(u, v + slope * (u - u0)), ship.pt(e, v + slope * (e - u0))
        out.append(f'<path d="M{f(a[0])},{f(a[1])} L{f(b[0])},{f(b[1])}" stroke="{colour}" '
                   f'stroke-width="{f(width)}" stroke-linecap="butt"/>')
        u = e + off
    return out


def line(ship, a, b, width=1.2, colour=LINE, opacity=1.0):
    pa, pb = ship.pt(*a), ship.pt(*b)
    return (f'<path d="M{f(pa[0])},{f(pa[1])} L{f(pb[0])},{f(pb[1])}" stroke="{colour}" '
            f'stroke-width="{f(width)}" opacity="{f(opacity)}" stroke-linecap="round"/>')


def hazard_frame(ship, box, prefix):
    """Yellow and black stripes round a lift opening."""
    u0, u1, v0, v1 = box
    pid = f"{prefix}haz"
    ang = ship.angle()
    return ([f'<pattern id="{pid}" width="6" height="6" patternUnits="userSpaceOnUse" '
             f'patternTransform="rotate({f(ang + 45)})"><rect width="6" height="6" fill="{HAZARD}"/>'
             f'<rect width="3" height="6" fill="#22252a"/></pattern>'],
            f'<path d="{ship.quad(u0 - 2.2, u1 + 2.2, v0 - 2.2, v1 + 2.2)}" fill="url(#{pid})"/>')


def carrier(ship, deck, sides, holes, box, place, name, marks, island):
    """A carrier: its shadow on the sea, the hull side (seen a little from the south), the
    deck with its markings and the island, with its lift openings cut through all of it."""
    p = Picture(box, place)
    cut = f"M{f(box[0])},{f(box[1])} H{f(box[2])} V{f(box[3])} H{f(box[0])} Z " + " ".join(l.hole() for l in holes)
    p.defs.append(f'<clipPath id="{name}cut"><path d="{cut}" clip-rule="evenodd"/></clipPath>')
    p.defs.append(f'<filter id="{name}blur" x="-10%" y="-10%" width="120%" height="120%">'
                  f'<feGaussianBlur stdDeviation="4"/></filter>')
    p.defs.append(f'<filter id="{name}grain" x="0" y="0" width="100%" height="100%">'
                  f'<feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="5" result="n"/>'
                  f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 0.1  0 0 0 0 0.11  0 0 0 0 0.13  '
                  f'2.2 0 0 0 -1.05"/><feComposite in2="SourceGraphic" operator="in"/></filter>')
    deck_d = ship.path(deck)
    p.body.append(f'<g clip-path="url(#{name}cut)">')
    # Shadow on the water, the hull side below the deck edge, then the deck.
    p.body.append(f'<path d="{deck_d}" transform="translate(7,12)" fill="{SEA_SHADOW}" opacity="0.45" '
                  f'filter="url(#{name}blur)"/>')
    p.body.append(f'<path d="{ship.path(sides)}" transform="translate(1.5,5)" fill="{HULL}"/>')
    p.body.append(f'<path d="{deck_d}" transform="translate(0.8,2.4)" fill="#2a2f35"/>')
    p.body.append(f'<path d="{deck_d}" fill="{DECK}" stroke="{HULL_LIGHT}" stroke-width="1"/>')
    p.body.append(f'<path d="{deck_d}" fill="#000" filter="url(#{name}grain)" opacity="0.35"/>')
    for l in holes:
        defs, frame = hazard_frame(ship, l.box, l.name)
        p.defs.extend(defs)
        p.body.append(frame)
    p.body.extend(marks)
    p.body.extend(island)
    p.body.append("</g>")
    return p


def island_block(ship, u0, u1, v0, v1, mast):
    """The island: its shadow, a stepped grey block, the bridge windows and a mast."""
    out = [f'<path d="{ship.quad(u0, u1, v0, v1)}" transform="translate(6,9)" fill="#000" opacity="0.35"/>']
    out.append(f'<path d="{ship.quad(u0, u1, v0, v1)}" fill="#7d858f" stroke="#3a4048" stroke-width="1"/>')
    du, dv = (u1 - u0), (v1 - v0)
    out.append(f'<path d="{ship.quad(u0 + du * 0.12, u1 - du * 0.3, v0 + dv * 0.18, v1 - dv * 0.18)}" '
               f'transform="translate(-1.2,-3.2)" fill="#9aa2ab" stroke="#4a5058" stroke-width="0.8"/>')
    out.append(f'<path d="{ship.quad(u1 - du * 0.42, u1 - du * 0.3, v0 + dv * 0.22, v1 - dv * 0.22)}" '
               f'transform="translate(-1.2,-3.2)" fill="#2f3a48"/>')
    mx, my = ship.pt(*mast)
    out.append(f'<circle cx="{f(mx - 2)}" cy="{f(my - 7)}" r="3.4" fill="#c7ccd2" stroke="#4a5058" stroke-width="0.8"/>')
    out.append(f'<path d="M{f(mx - 6)},{f(my - 7)} h8" stroke="#4a5058" stroke-width="1.1"/>')
    return out


def landing_lane(ship, u0, u1, v_at, slope, half, touchdown):
    """The angled deck's lane: edge lines, a dashed centre line and the touchdown marks."""
    out = []
    for side in (-1, 1):
        a, b = (u0, v_at(u0) + side * half), (u1, v_at(u1) + side * half)
        out.append(line(ship, a, b, 1.6))
    out.extend(dashes(ship, u0 + 6, u1 - 4, v_at(u0 + 6), on=9, off=7, width=1.4, slope=slope))
    for k in range(3):
        uu = touchdown + k * 9
        for side in (-1, 1):
            c = v_at(uu) + side * half * 0.55
            out.append(line(ship, (uu, c - 5), (uu, c + 5), 2.2, LINE, 0.9))
    return out


def catapult(ship, u0, u1, v, mark_u):
    """A catapult track: the shuttle slot, its end marks and the blast deflector behind it."""
    out = [line(ship, (u0, v), (u1, v), 1.4, "#2a2e33"), line(ship, (u0, v + 1), (u1, v + 1), 0.6, "#8a929b")]
    out.append(f'<path d="{ship.quad(u0 - 13, u0 - 9, v - 9, v + 9)}" fill="{HAZARD}" stroke="#5a4a10" stroke-width="0.6"/>')
    for uu in mark_u:
        out.append(line(ship, (uu, v - 6), (uu, v + 6), 1.6, HAZARD))
    return out


def large_carrier():
    s = SHIP1
    lane = lambda u: 80 + (u - 57) * 0.1346  # noqa: E731  the landing course 278.4
    deck = [(-8, -5), (440, -5), (472, 8), (494, 40), (502, 86), (492, 112), (458, 122), (454, 162),
            (150, 164), (60, 130), (-8, 114)]
    sides = [(-8, -5), (440, -5), (472, 8), (494, 40), (502, 86), (492, 112), (458, 122), (454, 162),
             (150, 164), (60, 130), (-8, 114)]
    marks = landing_lane(s, -4, 452, lane, 0.1346, 26, 60)
    marks += catapult(s, 296, 470, 89, (330, 350))
    marks += catapult(s, 200, 440, 136.5, (232, 252))
    # The foul line along the lane's starboard side.
    marks += dashes(s, 150, 440, lane(150) - 30, on=5, off=5, width=1.0, colour="#d8503c", slope=0.1346)
    island = island_block(s, 192, 246, -9, 13, (214, 2))
    return carrier(s, deck, sides, [l for l in LIFTS if l.ship is s], (40, 0, 646, 324), (43, 33),
                   "LargeCarrier", marks, island)


def small_carrier():
    s = SHIP2
    lane = lambda u: u * 0.1405  # noqa: E731  the landing course 67.4
    deck = [(-34, -54), (330, -54), (354, -40), (368, -12), (368, 24), (344, 30), (340, 78), (120, 80),
            (30, 42), (-34, 32)]
    sides = deck
    marks = landing_lane(s, -30, 338, lane, 0.1405, 24, 4)
    marks += catapult(s, 290, 362, 15, (318, 332))
    island = island_block(s, 178, 232, -60, -38, (205, -48))
    return carrier(s, deck, sides, [l for l in LIFTS if l.ship is s], (150, 345, 656, 706), (155, 349),
                   "SmallCarrier", marks, island)


def lift_picture(lift, depth, prefix):
    """One frame of a lift: the dark well of its opening and the platform `depth` (0 at the
    deck, 1 at the bottom) of the way down, darker as it goes; the carrier's deck covers what
    lies outside the opening."""
    s = lift.ship
    u0, u1, v0, v1 = lift.box
    pts = [s.pt(u0, v0), s.pt(u1, v0), s.pt(u1, v1), s.pt(u0, v1)]
    xs, ys = [x for x, _ in pts], [y for _, y in pts]
    pad = 24
    box = (math.floor(min(xs + [lift.place[0]]) - pad), math.floor(min(ys + [lift.place[1]]) - pad),
           math.ceil(max(xs + [lift.place[0]]) + pad), math.ceil(max(ys + [lift.place[1]]) + pad))
    p = Picture(box, lift.place, lift.mirrored)
    p.defs.append(f'<clipPath id="{prefix}c"><path d="{lift.hole()}"/></clipPath>')
    dx, dy = lift.down[0] * depth, lift.down[1] * depth
    p.body.append(f'<g clip-path="url(#{prefix}c)">')
    p.body.append(f'<path d="{lift.hole()}" fill="{SHAFT}"/>')
    # The well's walls catch a little light on the side the platform sinks away from.
    p.body.append(f'<path d="{lift.hole()}" transform="translate({f(-lift.down[0] * 0.15)},{f(-lift.down[1] * 0.15)})" '
                  f'fill="none" stroke="#3a4048" stroke-width="3"/>')
    g = f'<g transform="translate({f(dx)},{f(dy)})">'
    g += f'<path d="{lift.hole()}" fill="{DECK}" stroke="#2a2f35" stroke-width="1.2"/>'
    # Tie-down dots and a white outline of the platform's edge.
    for i in range(1, 5):
        for j in range(1, 3):
            x, y = s.pt(u0 + (u1 - u0) * i / 5, v0 + (v1 - v0) * j / 3)
            g += f'<circle cx="{f(x)}" cy="{f(y)}" r="0.9" fill="#3c424a"/>'
    g += f'<path d="{s.quad(u0 + 3, u1 - 3, v0 + 3, v1 - 3)}" fill="none" stroke="{LINE}" stroke-width="0.8" opacity="0.55"/>'
    g += f'<path d="{lift.hole()}" fill="#000" opacity="{f(0.55 * depth)}"/>'
    g += "</g>"
    p.body.append(g)
    p.body.append("</g>")
    return p


# Frames of a lift's run: the platform's depth at each frame (from 1).
def departure_depths(create, nudges, last):
    """A departure lift: down by the create frame, then up one step at each raising step."""
    out = []
    for frame in range(1, last + 1):
        if frame == 1:
            d = 0
        elif frame <= create:
            d = (frame - 1) / (create - 1)
        else:
            d = 1 - sum(1 for n in nudges if n <= frame) / len(nudges)
        out.append(d)
    return out


def arrival_depths(nudges, recycle, last):
    """An arrival lift: down one step at each lowering step, at the bottom until the aircraft
    have rolled off into the hangar, then back up to the deck by its last frame."""
    out = []
    for frame in range(1, last + 1):
        if frame < recycle:
            d = sum(1 for n in nudges if n <= frame) / len(nudges)
        else:
            d = max(0.0, 1 - (frame - recycle) / (last - 8 - recycle))
        out.append(d)
    return out


LEVELS = 12  # distinct platform depths drawn per lift


def lift_assets():
    assets = []
    runs = {
        "Elevator1_1": departure_depths(51, [55, 60, 65, 70, 75, 80, 85, 90, 95, 101, 106, 111, 116, 121, 131, 141,
                                             151, 161], 170),
        "Elevator2_1": departure_depths(50, list(range(55, 121, 5)) + [130, 140, 150, 160], 170),
        "Elevator1_2": arrival_depths([11, 21, 31, 41, 51], 93, 161),
        "Elevator2_2": arrival_depths([10, 20, 30, 40, 50], 93, 160),
    }
    for lift in LIFTS:
        depths = runs[lift.name]
        images = []
        for k in range(LEVELS + 1):
            pic = lift_picture(lift, k / LEVELS, f"{lift.name}{k}")
            fname = f"{lift.name.lower()}_{k:02d}.svg"
            write(fname, pic.svg())
            images.append(f"airport5/{fname}")
        w, h = pic.size()
        ox, oy = pic.origin()
        frames = [{"image": round(d * LEVELS)} for d in depths]
        assets.append({"name": lift.name, "images": images, "width": w, "height": h, "originX": ox,
                       "originY": oy, "pixelScale": 2, "frames": frames})
    return assets


# ---------------------------------------------------------------- lights, cable, splash

def lights(ship, centre_uv, place, mirrored, name):
    """The deck lights: a bar of three lamps beside the lane's stern end, green (frame 1) or
    red (frame 2), each lamp with a glow that reads on a small screen."""
    cx, cy = ship.pt(*centre_uv)
    box = (math.floor(min(cx, place[0]) - 22), math.floor(min(cy, place[1]) - 16),
           math.ceil(max(cx, place[0]) + 22), math.ceil(max(cy, place[1]) + 16))
    ang = ship.angle()
    images = []
    for colour, glow, fname in (("#38e860", "#7dff9a", f"{name.lower()}_green.svg"),
                                ("#ff3b2f", "#ff8a80", f"{name.lower()}_red.svg")):
        p = Picture(box, place, mirrored)
        p.defs.append(f'<radialGradient id="{name}g"><stop offset="0" stop-color="{glow}" stop-opacity="0.9"/>'
                      f'<stop offset="1" stop-color="{glow}" stop-opacity="0"/></radialGradient>')
        g = f'<g transform="translate({f(cx)},{f(cy)}) rotate({f(ang)})">'
        g += '<rect x="-15" y="-5.5" width="30" height="11" rx="3" fill="#000" opacity="0.35" transform="translate(1.5,2)"/>'
        g += '<rect x="-15" y="-5.5" width="30" height="11" rx="3" fill="#1f2328" stroke="#8c949d" stroke-width="0.8"/>'
        for lx in (-9.5, 0, 9.5):
            g += f'<circle cx="{lx}" cy="0" r="8" fill="url(#{name}g)"/>'
            g += f'<circle cx="{lx}" cy="0" r="3.6" fill="{colour}" stroke="#0d0f11" stroke-width="0.6"/>'
            g += f'<circle cx="{lx - 1}" cy="-1.1" r="1.1" fill="#ffffff" opacity="0.75"/>'
        g += "</g>"
        p.body.append(g)
        write(fname, p.svg())
        images.append(f"airport5/{fname}")
    w, h = p.size()
    ox, oy = p.origin()
    return {"name": name, "images": images, "width": w, "height": h, "originX": ox, "originY": oy, "pixelScale": 2,
            "frames": [{"image": 0}, {"image": 1}]}


def ease_out(t):
    return 1 - (1 - t) ** 2


def hook_track(lights_u, arrest_u, target, frames):
    """Where the caught aircraft is, along the lane, on each frame after the lights point:
    its approach speed of 250 until the arrest point, then slowing by 3 a frame toward the
    arrest target (speeds in px per frame at 0.007 px per unit)."""
    u, v, out = lights_u, 250 * 0.007, []
    for _ in range(frames):
        out.append(u)
        if u >= arrest_u:
            v = max(target * 0.007, v - 3 * 0.007)
        u += v
    return out


def arrestor(ship, lane, wires, engaged, track, place, mirrored, name, reset_from, last):
    """Arrestor cables across the lane: three taut wires at rest (frame 1). From frame 2,
    played when an aircraft passes the lights point, the engaged wire waits for the hook,
    is pulled out along the lane behind the aircraft, lets go and lies slack until the lights
    turn green again; from `reset_from` it is drawn back taut (the last frame)."""
    half = 27
    nx, ny = -lane[1], 1  # across the lane, in (u, v)
    norm = math.hypot(nx, ny)
    nx, ny = nx / norm, ny / norm
    centre = lambda u: (u, lane[0] + u * lane[1])  # noqa: E731
    ends = {}
    for u in wires:
        cu, cv = centre(u)
        ends[u] = ((cu - nx * half, cv - ny * half), (cu + nx * half, cv + ny * half))
    # Frames 2 to 52 follow the hook; the cable then lets go.
    release = 52
    apexes = [u for u in track[:release - 1]]
    far = max(apexes)
    all_pts = [ship.pt(*p) for u in wires for p in ends[u]] + [ship.pt(*centre(far))]
    xs, ys = [x for x, _ in all_pts], [y for _, y in all_pts]
    box = (math.floor(min(xs + [place[0]]) - 8), math.floor(min(ys + [place[1]]) - 8),
           math.ceil(max(xs + [place[0]]) + 8), math.ceil(max(ys + [place[1]]) + 8))

    def drawing(apex, sag, slack):
        p = Picture(box, place, mirrored)
        for u in wires:
            a, b = ends[u]
            for end in (a, b):  # the sheaves at the lane's edges
                x, y = ship.pt(*end)
                p.body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="2.2" fill="#2b2f34" stroke="{HAZARD}" stroke-width="0.9"/>')
            if u != engaged or (apex is None and sag == 0):
                p.body.append(line(ship, a, b, 1.5, "#1c1f23"))
                p.body.append(line(ship, a, b, 0.7, "#c9ced4"))
                continue
            pa, pb = ship.pt(*a), ship.pt(*b)
            if apex is not None:
                q = ship.pt(*centre(apex))
                d = f"M{f(pa[0])},{f(pa[1])} L{f(q[0])},{f(q[1])} L{f(pb[0])},{f(pb[1])}"
            else:
                q = ship.pt(*centre(u + sag))
                d = f"M{f(pa[0])},{f(pa[1])} Q{f(q[0])},{f(q[1])} {f(pb[0])},{f(pb[1])}"
            colour = "#e6b43a" if slack else "#c9ced4"
            p.body.append(f'<path d="{d}" fill="none" stroke="#1c1f23" stroke-width="1.9" stroke-linejoin="round"/>')
            p.body.append(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="1.0" stroke-linejoin="round"/>')
        return p

    steps = 16  # pulled-out positions drawn, evenly from the wire to the farthest
    states = [("rest", None, 0, False)]
    for k in range(1, steps + 1):
        states.append((f"pull{k:02d}", engaged + (far - engaged) * k / steps, 0, False))
    states += [("slack0", None, 26, True), ("slack1", None, 18, True)]
    states += [(f"reset{k}", None, sag, False) for k, sag in enumerate((12, 7, 3))]
    images, index = [], {}
    for i, (label, apex, sag, slack) in enumerate(states):
        fname = f"{name.lower()}_{label}.svg"
        write(fname, drawing(apex, sag, slack).svg())
        images.append(f"airport5/{fname}")
        index[label] = i
    frames = []
    for frame in range(1, last + 1):
        if frame == 1 or frame == last:
            key = "rest"
        elif frame <= release:
            apex = apexes[frame - 2]
            k = 0 if apex <= engaged else max(1, round((apex - engaged) / (far - engaged) * steps))
            key = "rest" if k == 0 else f"pull{k:02d}"
        elif frame < reset_from:
            key = "slack0" if frame < release + 5 else "slack1"
        else:
            key = f"reset{min(2, (frame - reset_from) * 3 // max(1, last - reset_from))}"
        frames.append({"image": index[key]})
    p = drawing(None, 0, False)
    w, h = p.size()
    ox, oy = p.origin()
    return {"name": name, "images": images, "width": w, "height": h, "originX": ox, "originY": oy, "pixelScale": 2,
            "frames": frames}


def splash():
    """A splash in the sea: nothing on frame 1; from frame 2 a white burst of spray that
    rises, spreads as a ring of foam and fades. One picture serves both ships; its centre
    lies 44, 29 px from the prop's place, on each ship's splash point off the bow."""
    import random
    size = 100
    place = (6, 21)  # the origin: the centre (50, 50) is then 44, 29 from the prop's place
    rnd = random.Random(11)
    drops = [(rnd.uniform(0, 2 * math.pi), rnd.uniform(0.55, 1.0), rnd.uniform(1.2, 2.6)) for _ in range(22)]
    images = []
    phases = 9
    for k in range(phases + 1):
        t = k / phases
        body = []
        if k > 0:
            ring = 8 + 34 * t
            fade = 1 - t
            body.append(f'<circle cx="50" cy="50" r="{f(ring)}" fill="none" stroke="#ffffff" '
                        f'stroke-width="{f(2 + 5 * fade)}" opacity="{f(0.85 * fade)}"/>')
            body.append(f'<circle cx="50" cy="50" r="{f(ring * 0.75)}" fill="#d9f0ff" opacity="{f(0.35 * fade)}"/>')
            col = 16 * math.sin(math.pi * min(1, t * 1.6))
            if col > 0.5:
                body.append(f'<circle cx="50" cy="{f(50 - col * 0.6)}" r="{f(6 + col * 0.7)}" fill="#ffffff" '
                            f'opacity="{f(0.95 * (1 - t * 0.6))}"/>')
                body.append(f'<circle cx="48" cy="{f(48 - col * 0.8)}" r="{f(3 + col * 0.35)}" fill="#eaf6ff"/>')
            for a, r, s in drops:
                rr = (10 + 30 * r) * ease_out(min(1, t * 1.3))
                x, y = 50 + rr * math.cos(a), 50 + rr * math.sin(a) - 10 * math.sin(math.pi * t) * r
                body.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(s * (1 - 0.5 * t))}" fill="#ffffff" '
                            f'opacity="{f(0.9 * fade)}"/>')
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">\n'
               + "\n".join(body) + "\n</svg>\n")
        fname = f"splash_{k:02d}.svg"
        write(fname, svg)
        images.append(f"airport5/{fname}")
    frames = [{"image": 0}]  # frame 1: nothing
    for frame in range(2, 31):
        frames.append({"image": min(phases, 1 + (frame - 2) * phases // 29)})
    return {"name": "Splash", "images": images, "width": size, "height": size, "originX": place[0],
            "originY": place[1], "pixelScale": 2, "frames": frames}


def main():
    assets = []
    for make, name in ((large_carrier, "LargeCarrier"), (small_carrier, "SmallCarrier")):
        p = make()
        fname = f"{name.lower()}.svg"
        write(fname, p.svg())
        w, h = p.size()
        ox, oy = p.origin()
        assets.append({"name": name, "images": [f"airport5/{fname}"], "width": w, "height": h, "originX": ox,
                       "originY": oy, "pixelScale": 2})
    assets += lift_assets()
    assets.append(lights(SHIP1, (30, 38), (593, 186), False, "LargeShipLights"))
    assets.append(lights(SHIP2, (-2, -34), (252, 592), True, "SmallShipLights"))
    # The lights points, arrest points and arrest targets of the two carrier arrivals.
    assets.append(arrestor(SHIP1, (80 - 57 * 0.1346, 0.1346), (100, 111, 122), 111, hook_track(91.8, 129, 71, 60),
                           (430, 147), False, "Arrestor_large", 63, 76))
    assets.append(arrestor(SHIP2, (0, 0.1405), (14, 24, 34), 24, hook_track(4.5, 38.6, 40, 60), (363, 537), True,
                           "Arrestor_small", 61, 74))
    assets.append(splash())
    lines = ",\n  ".join(json.dumps(e) for e in assets)
    write("catalog.json", '{"assets": [\n  ' + lines + "\n]}\n")


if __name__ == "__main__":
    main()
