#!/usr/bin/env python3
"""Draws the challenge art (the challenges menu with its twelve entries, the check marks,
the back button, the challenge strip and its countdown) as SVG sources and writes their
catalog fragment. Run it after changing the art:
    python3 assets/challenges/make_challenges.py
The SVGs and catalog.json it writes are committed; the asset build rasterises them."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "DejaVu Sans"
assets = []

# The menu's grid: three columns of four entries; the code places its buttons and marks
# on the same numbers (src/general/Challenges.cpp).
CARD_W, CARD_H = 312, 150
COLUMNS = (24, 356, 688)
ROWS = (104, 270, 436, 602)
MARK_X, MARK_Y = 250, 90  # top left of the check mark inside a card

ENTRIES = [
    (1, "LANDING RUSH", ("Land 5 aircraft within", "any 30 seconds."), "AIRPORT 3"),
    (2, "CLEAN FIVE", ("Last 5 minutes without", "a single crash."), "AIRPORT 3"),
    (3, "AIRPORT CLOSED", ("Let no aircraft land", "for 3 minutes."), "AIRPORT 3"),
    (4, "FULL SKY", ("Get 25 aircraft on the", "screen at once."), "AIRPORT 3"),
    (5, "DEPARTURE RUSH", ("Get 20 departures airborne", "in under 3 minutes."), "AIRPORT 3"),
    (6, "THE SWARM", ("Land a swarm of 15", "arrivals without a crash."), "AIRPORT 3"),
    (7, "BIRD FLOCKS", ("Fly through 10 bird flocks", "within 1 minute."), "AIRPORT 3"),
    (8, "CRASH COURSE", ("Make 3 crashes happen", "within any 30 seconds."), "AIRPORT 3"),
    (9, "DEMOLITION DAY", ("Make 10 crashes happen", "within any 5 minutes."), "AIRPORT 3"),
    (10, "CRASH COLLECTOR", ("Earned by 25 crashes in", "your career. Not played."), "ALL AIRPORTS"),
    (11, "DOUBLE SPEED", ("Move 50 aircraft", "at 2X speed."), "AIRPORT 1"),
    (12, "THREE-WAY", ("Bring three aircraft", "together in one crash."), "AIRPORT 1"),
]


def svg(name, w, h, body, defs=""):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n')
        if defs:
            f.write(f"<defs>{defs}</defs>\n")
        f.write(f"{body}\n</svg>\n")
    return "challenges/" + name + ".svg"


def text(x, y, s, size=12, fill="#ffffff", anchor="start", weight="bold"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}" font-weight="{weight}">{s}</text>')


def still(name, w, h, body, ox=0, oy=0, scale=2, defs=""):
    assets.append({"name": name, "images": [svg(name, w, h, body, defs)], "width": w, "height": h,
                   "originX": ox, "originY": oy, "pixelScale": scale})


def sheet(name, w, h, frames, ox=0, oy=0, scale=2):
    body = "\n".join(f'<g transform="translate({i * w},0)">{f}</g>' for i, f in enumerate(frames))
    assets.append({"name": name, "images": [svg(name, w * len(frames), h, body)], "width": w,
                   "height": h, "originX": ox, "originY": oy, "pixelScale": scale,
                   "frames": [{"src": [i * w, 0, w, h]} for i in range(len(frames))]})


# ---- the menu's backdrop with the twelve entries
defs = """
<linearGradient id="ground" x1="0" y1="0" x2="1" y2="1">
  <stop offset="0" stop-color="#2a2140"/><stop offset="0.55" stop-color="#1d2a3c"/>
  <stop offset="1" stop-color="#14202c"/>
</linearGradient>
<radialGradient id="glow" cx="0.5" cy="0" r="0.8">
  <stop offset="0" stop-color="#ff9a4a" stop-opacity="0.35"/>
  <stop offset="1" stop-color="#000000" stop-opacity="0"/>
</radialGradient>
<linearGradient id="titleFill" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#fff3cf"/><stop offset="1" stop-color="#f2b25a"/>
</linearGradient>
<linearGradient id="card" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#24405e"/><stop offset="1" stop-color="#172a3e"/>
</linearGradient>
<linearGradient id="card10" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#3a2a34"/><stop offset="1" stop-color="#221a24"/>
</linearGradient>
"""
body = ['<rect width="1024" height="768" fill="url(#ground)"/>',
        '<rect width="1024" height="768" fill="url(#glow)"/>',
        # a faint runway across the backdrop, centre line dashed
        '<g opacity="0.10" transform="rotate(-12 512 384)">'
        '<rect x="-100" y="350" width="1224" height="70" fill="#c8d2dc"/>'
        '<line x1="-100" y1="385" x2="1124" y2="385" stroke="#14202c" stroke-width="4" '
        'stroke-dasharray="40 30"/></g>',
        text(512, 68, "CHALLENGES", 46, "url(#titleFill)", "middle"),
        '<line x1="330" y1="84" x2="694" y2="84" stroke="#f2b25a" stroke-width="2" opacity="0.6"/>']
for i, (n, title, goal, where) in enumerate(ENTRIES):
    x, y = COLUMNS[i % 3], ROWS[i // 3]
    tenth = n == 10
    g = [f'<g transform="translate({x},{y})">']
    stroke = "#b07a8c" if tenth else "#8fc0e6"
    dash = ' stroke-dasharray="10 6"' if tenth else ""
    g.append(f'<rect x="1" y="1" width="{CARD_W - 2}" height="{CARD_H - 2}" rx="14" '
             f'fill="url(#{"card10" if tenth else "card"})" stroke="{stroke}" stroke-width="2"{dash}/>')
    badge = "#8a5a6a" if tenth else "#f2b25a"
    g.append(f'<circle cx="40" cy="38" r="24" fill="{badge}"/>')
    g.append(text(40, 47, str(n), 24, "#14202c", "middle"))
    g.append(text(76, 46, title, 19, "#fff3cf"))
    g.append(text(20, 88, goal[0], 15, "#e4eef7", weight="normal"))
    g.append(text(20, 108, goal[1], 15, "#e4eef7", weight="normal"))
    tag_w = 14 + 8.6 * len(where)
    g.append(f'<rect x="18" y="118" width="{tag_w:.0f}" height="22" rx="11" fill="#0e1824" '
             f'stroke="{stroke}" stroke-width="1"/>')
    g.append(text(18 + tag_w / 2, 134, where, 12, "#9cc3e0", "middle"))
    g.append("</g>")
    body.append("".join(g))
still("ChallengesMenu", 1024, 768, "\n".join(body), 0, 0, 1, defs)


# ---- the check mark: picture 1 an empty box, picture 2 the box ticked
box = ('<rect x="3" y="3" width="42" height="42" rx="9" fill="#0e1824" stroke="#e4eef7" '
       'stroke-width="3"/>')
tick = ('<path d="M11 25 L20 35 L38 12" fill="none" stroke="#3ee07a" stroke-width="7" '
        'stroke-linecap="round" stroke-linejoin="round"/>')
sheet("ChallengeCheckmark", 48, 48, [box, box + tick])


# ---- the back button (acts on a press)
back = ('<rect x="2" y="2" width="146" height="52" rx="12" fill="#2e5a88" stroke="#cfe3f7" '
        'stroke-width="3"/>'
        '<path d="M24 28 L42 14 L42 42 Z" fill="#fff3cf"/>' + text(92, 38, "BACK", 22, "#ffffff", "middle"))
still("ChallengesBackButton", 150, 56, back)


# ---- the challenge strip: a band just above the in-game bar (its art lies above the
# strip's point at the bottom left of the field, like the bar's)
strip_defs = """
<linearGradient id="band" x1="0" y1="0" x2="1" y2="0">
  <stop offset="0" stop-color="#0b1320" stop-opacity="0.92"/>
  <stop offset="0.85" stop-color="#0b1320" stop-opacity="0.88"/>
  <stop offset="1" stop-color="#0b1320" stop-opacity="0.55"/>
</linearGradient>
"""
strip = ('<path d="M0 2 H846 Q862 2 862 18 V44 H0 Z" fill="url(#band)"/>'
         '<path d="M0 2 H846 Q862 2 862 18" fill="none" stroke="#f2b25a" stroke-width="2"/>'
         '<line x1="692" y1="10" x2="692" y2="38" stroke="#f2b25a" stroke-opacity="0.5" stroke-width="2"/>')
still("InfoBarOverlay", 864, 44, strip, 0, 106, 2, strip_defs)


# ---- the countdown: a box on the strip's left end with a stopwatch
watch = ('<circle cx="13" cy="22" r="8" fill="none" stroke="#ffe08a" stroke-width="2.5"/>'
         '<rect x="11" y="10" width="4" height="4" fill="#ffe08a"/>'
         '<line x1="13" y1="22" x2="13" y2="17" stroke="#ffe08a" stroke-width="2.5" stroke-linecap="round"/>')
countdown = ('<rect x="1" y="3" width="106" height="36" rx="8" fill="#5a1a1a" stroke="#ffe08a" '
             'stroke-width="2"/>' + watch)
still("CountdownTimer", 108, 40, countdown, 0, 34)

with open(os.path.join(HERE, "catalog.json"), "w") as f:
    f.write('{"assets": [\n')
    f.write(",\n".join("  " + json.dumps(a) for a in assets))
    f.write("\n]}\n")
