#!/usr/bin/env python3
"""Draws the in-shift interface art (bar, buttons, popups, dialogs, radar, info box, panel
frame) as SVG sources and writes their catalog fragment. Run it after changing the art:
    python3 assets/level/make_level.py
The SVGs and catalog.json it writes are committed; the asset build rasterises them."""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "DejaVu Sans"
assets = []


def svg(name, w, h, body):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')
    return "level/" + name + ".svg"


def text(x, y, s, size=12, fill="#ffffff", anchor="middle", weight="bold"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}" font-weight="{weight}">{s}</text>')


def still(name, w, h, body, ox=0, oy=0, scale=2):
    assets.append({"name": name, "images": [svg(name, w, h, body)], "width": w, "height": h,
                   "originX": ox, "originY": oy, "pixelScale": scale})


def sheet(name, w, h, frames, ox=0, oy=0, labels=None):
    """`frames` is a list of SVG bodies, each drawn in a w x h cell of one strip."""
    body = "\n".join(f'<g transform="translate({i * w},0)">{f}</g>' for i, f in enumerate(frames))
    entry = {"name": name, "images": [svg(name, w * len(frames), h, body)], "width": w, "height": h,
             "originX": ox, "originY": oy,
             "frames": [{"src": [i * w, 0, w, h]} for i in range(len(frames))]}
    if labels:
        entry["labels"] = labels
    assets.append(entry)


def panel(w, h, r=8, fill="#1d2b3a", stroke="#7fb3d9", opacity=0.92):
    return (f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r}" fill="{fill}" '
            f'fill-opacity="{opacity}" stroke="{stroke}" stroke-width="2"/>')


# ---- the bar
bar = panel(1024, 60, 0, "#14202c", "#3d6b8f", 0.95)
for x, label in ((120, "DEPARTURES"), (230, "ARRIVALS"), (340, "CRASHES"), (450, "SALARY"),
                 (586, "MOOD")):
    bar += text(x + 4, 14, label, 9, "#9cc3e0", "start")
still("InfoBar", 1024, 60, bar, 0, 60)


def button(icon, down):
    fill = "#35506a" if not down else "#1b2a38"
    b = f'<rect x="2" y="2" width="36" height="36" rx="7" fill="{fill}" stroke="#8fc0e6" stroke-width="2"/>'
    b += icon
    if down:
        b += '<line x1="8" y1="32" x2="32" y2="8" stroke="#e05050" stroke-width="3"/>'
    return b


pause_icon = '<rect x="13" y="11" width="5" height="18" fill="#fff"/><rect x="22" y="11" width="5" height="18" fill="#fff"/>'
play_icon = '<polygon points="14,10 30,20 14,30" fill="#fff"/>'
music_icon = ('<circle cx="15" cy="27" r="4" fill="#fff"/><rect x="18" y="10" width="2.5" height="17" fill="#fff"/>'
              '<polygon points="20.5,10 29,13 29,17 20.5,14" fill="#fff"/>')
sound_icon = ('<polygon points="10,16 15,16 21,11 21,29 15,24 10,24" fill="#fff"/>'
              '<path d="M24,15 Q28,20 24,25" stroke="#fff" stroke-width="2" fill="none"/>')
voice_icon = ('<rect x="16" y="9" width="8" height="14" rx="4" fill="#fff"/>'
              '<path d="M12,20 Q20,30 28,20" stroke="#fff" stroke-width="2" fill="none"/>'
              '<rect x="19" y="26" width="2" height="5" fill="#fff"/>')
menu_icon = ''.join(f'<rect x="11" y="{y}" width="18" height="3" fill="#fff"/>' for y in (12, 19, 26))
sheet("PauseButton", 40, 40, [button(pause_icon, False),
                              button(play_icon, False).replace("#35506a", "#6a5a20")], 20, 20)
for name, icon in (("MusicButton", music_icon), ("SoundButton", sound_icon), ("VoiceButton", voice_icon)):
    sheet(name, 40, 40, [button(icon, False), button(icon, True)], 20, 20)
sheet("MenuButton", 40, 40, [button(menu_icon, False),
                             button(menu_icon, False).replace("#35506a", "#1b2a38")], 20, 20)

ranks = ["Nervous New Hire", "Trainee", "Licensed But Dangerous", "Safe Controller",
         "Experienced Controller", "Tin Pusher", "Power Controller", "Controlling Machine",
         "Supervisor", "Instructor", "Expert", "Master", "Guru"]
# Rank insignia on a shield: bronze with chevrons for the first four ranks, silver with
# bars for the next four, gold with stars for the four after, and a crowned star for the top.
SHIELD = "M18,2 L32,7 L32,18 Q32,29 18,34 Q4,29 4,18 L4,7 Z"


def star(cx, cy, r, fill):
    pts = []
    for k in range(10):
        a = math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy - rr * math.sin(a):.2f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'


def badge(i):
    tiers = [("#b0703a", "#f0c49a", "#4a2a10"), ("#a8b0b8", "#f4f8fc", "#2a3440"),
             ("#d4a820", "#fff0b0", "#4a3600"), ("#4a2a78", "#f0c840", "#f0c840")]
    tier = 3 if i == 12 else i // 4
    fill, rim, mark = tiers[tier]
    n = i % 4 + 1
    b = f'<path d="{SHIELD}" fill="{fill}" stroke="{rim}" stroke-width="2" stroke-linejoin="round"/>'
    b += f'<path d="M18,5 L29,9 L29,12 L7,12 L7,9 Z" fill="#ffffff" fill-opacity="0.18"/>'
    if tier == 0:  # chevrons
        top = 21 - 2.5 * (n - 1)
        for k in range(n):
            y = top + 5 * k
            b += f'<path d="M10,{y - 3:.1f} L18,{y + 2:.1f} L26,{y - 3:.1f}" fill="none" stroke="{mark}" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>'
    elif tier == 1:  # bars
        top = 19 - 2.6 * (n - 1)
        for k in range(n):
            b += f'<rect x="10" y="{top + 5.2 * k - 1.6:.1f}" width="16" height="3.2" rx="1" fill="{mark}"/>'
    elif tier == 2:  # stars
        spots = {1: [(18, 19)], 2: [(13, 19), (23, 19)], 3: [(12, 16), (24, 16), (18, 25)],
                 4: [(12, 15), (24, 15), (12, 24), (24, 24)]}[n]
        for cx, cy in spots:
            b += star(cx, cy, 5 if n < 3 else 4.4, mark)
    else:  # the top rank: a crowned star
        b += '<path d="M10,12 L13,6 L18,10 L23,6 L26,12 Z" fill="#f0c840"/>'
        b += star(18, 21, 8, mark)
    return b


badges = [badge(i) for i in range(len(ranks))]
sheet("RankBadge", 36, 36, badges, 18, 18, {r: i + 1 for i, r in enumerate(ranks)})
assets[-1]["pixelScale"] = 2

needles = []
for i in range(17):
    a = math.radians(180 - 180 * i / 16)
    x2 = 30 + 24 * math.cos(a)
    y2 = 28 - 24 * math.sin(a)
    n = ('<path d="M4,28 A26,26 0 0 1 56,28" fill="none" stroke="#d04040" stroke-width="5"/>'
         '<path d="M30,2 A26,26 0 0 1 56,28" fill="none" stroke="#40c040" stroke-width="5"/>')
    n += f'<line x1="30" y1="28" x2="{x2:.2f}" y2="{y2:.2f}" stroke="#fff" stroke-width="2.5"/>'
    n += '<circle cx="30" cy="28" r="3" fill="#fff"/>'
    needles.append(n)
sheet("MoodNeedle", 60, 30, needles, 30, 15)
sheet("NewHighScore", 70, 20, ['', '<rect x="1" y="1" width="68" height="18" rx="5" fill="#e0b020"/>'
                                + text(35, 14, "NEW BEST", 10, "#302000")], 35, 10)

# ---- popups: one face per frame, eight characters' looks
# Each portrait sits in the popup's left 80 px: shoulders and uniform, head, hair or cap,
# and the mood in brows, eyes and mouth.
MOUTHS = {"happy": "M31,63 Q40,72 49,63", "neutral": "M32,65 L48,65", "angry": "M31,68 Q40,61 49,68"}
BROWS = {"happy": ("M27,41 Q31,38 35,41", "M45,41 Q49,38 53,41"),
         "neutral": ("M27,41 L35,41", "M45,41 L53,41"),
         "angry": ("M27,38 L35,42", "M45,42 L53,38")}


def mood_marks(mood, lips="#222"):
    b1, b2 = BROWS[mood]
    f = f'<path d="{b1}" stroke="#3a2a1a" stroke-width="2.2" fill="none" stroke-linecap="round"/>'
    f += f'<path d="{b2}" stroke="#3a2a1a" stroke-width="2.2" fill="none" stroke-linecap="round"/>'
    f += '<ellipse cx="31" cy="48" rx="2.6" ry="3.2" fill="#222"/><ellipse cx="49" cy="48" rx="2.6" ry="3.2" fill="#222"/>'
    f += '<circle cx="31.8" cy="47" r="0.9" fill="#fff"/><circle cx="49.8" cy="47" r="0.9" fill="#fff"/>'
    f += f'<path d="{MOUTHS[mood]}" stroke="{lips}" stroke-width="2.6" fill="none" stroke-linecap="round"/>'
    if mood == "happy":
        f += '<circle cx="25" cy="58" r="4" fill="#f08080" fill-opacity="0.35"/><circle cx="55" cy="58" r="4" fill="#f08080" fill-opacity="0.35"/>'
    if mood == "angry":
        f += '<circle cx="25" cy="58" r="5" fill="#d02020" fill-opacity="0.3"/><circle cx="55" cy="58" r="5" fill="#d02020" fill-opacity="0.3"/>'
        f += '<path d="M60,24 l3,-6 M64,28 l6,-3 M56,21 l0,-6" stroke="#c02020" stroke-width="2" stroke-linecap="round"/>'
    return f


def head(skin):
    return (f'<ellipse cx="40" cy="52" rx="20" ry="23" fill="{skin}" stroke="#8a6040" stroke-width="1"/>'
            f'<ellipse cx="19.5" cy="53" rx="3.5" ry="5.5" fill="{skin}" stroke="#8a6040" stroke-width="1"/>'
            f'<ellipse cx="60.5" cy="53" rx="3.5" ry="5.5" fill="{skin}" stroke="#8a6040" stroke-width="1"/>'
            '<path d="M39,51 Q37,58 41,58" stroke="#8a6040" stroke-width="1.4" fill="none"/>')


def shoulders(jacket, shirt, detail):
    return (f'<path d="M8,99 Q10,80 28,76 L52,76 Q70,80 72,99 Z" fill="{jacket}"/>'
            f'<path d="M32,76 L40,90 L48,76 Z" fill="{shirt}"/>' + detail)


def supervisor(mood):
    skin = "#e6bf98"
    f = shoulders("#3b4a5e", "#ffffff", '<path d="M38,78 L42,78 L43,95 L40,98 L37,95 Z" fill="#b02828"/>')
    f += head(skin)
    # grey hair at the sides, a receding line and glasses
    f += '<path d="M20,47 Q18,30 30,26 Q40,23 50,26 Q62,30 60,47 Q57,36 50,34 Q40,31 30,34 Q23,36 20,47 Z" fill="#9a9a9a"/>'
    f += '<rect x="24.5" y="42.5" width="13" height="10" rx="3" fill="none" stroke="#333" stroke-width="1.6"/>'
    f += '<rect x="42.5" y="42.5" width="13" height="10" rx="3" fill="none" stroke="#333" stroke-width="1.6"/>'
    f += '<path d="M37.5,46 L42.5,46" stroke="#333" stroke-width="1.6"/>'
    f += mood_marks(mood)
    return f


def pilot():
    skin = "#d6a47a"
    f = shoulders("#1d2a44", "#ffffff", '<path d="M38,78 L42,78 L43,95 L40,98 L37,95 Z" fill="#1d2a44"/>'
                  '<rect x="10" y="84" width="14" height="3" fill="#e0b030"/><rect x="56" y="84" width="14" height="3" fill="#e0b030"/>')
    f += head(skin)
    f += '<path d="M31,60 Q40,56 49,60 Q45,63 40,61 Q35,63 31,60 Z" fill="#5a3a22"/>'  # moustache
    f += mood_marks("neutral")
    # captain's cap: crown, band, peak and wings
    f += '<path d="M15,34 Q16,18 40,16 Q64,18 65,34 Z" fill="#f4f4f4" stroke="#333" stroke-width="1"/>'
    f += '<rect x="17" y="30" width="46" height="7" fill="#1d2a44"/>'
    f += '<path d="M18,37 Q40,46 62,37 L60,35 Q40,41 20,35 Z" fill="#111"/>'
    f += '<path d="M33,26 Q40,22 47,26 L40,29 Z" fill="#e0b030"/><circle cx="40" cy="26" r="2.2" fill="#e0b030"/>'
    return f


def stewardess(mood, cap="pillbox"):
    skin = "#f1d2b4"
    f = shoulders("#a02040", "#ffffff", '<path d="M30,76 Q40,86 50,76 L47,82 Q40,88 33,82 Z" fill="#f0c020"/>')
    # hair behind the head, then the face, then the fringe and bun
    f += '<ellipse cx="40" cy="50" rx="24" ry="27" fill="#6b3a1e"/>'
    f += head(skin)
    f += '<path d="M18,48 Q16,26 40,24 Q64,26 62,48 Q58,34 44,33 Q30,32 22,40 Z" fill="#6b3a1e"/>'
    if cap == "pillbox":
        f += '<circle cx="40" cy="18" r="8" fill="#6b3a1e"/>'
        f += '<rect x="26" y="22" width="26" height="8" rx="3" fill="#a02040" transform="rotate(-8 39 26)"/>'
    else:  # a pilot's cap over the stewardess's hair
        f += '<path d="M17,33 Q18,18 40,16 Q62,18 63,33 Z" fill="#1d2a44"/>'
        f += '<path d="M19,35 Q40,43 61,35 L59,33 Q40,39 21,33 Z" fill="#111"/>'
        f += '<path d="M33,25 Q40,21 47,25 L40,28 Z" fill="#e0b030"/>'
    f += '<path d="M26.5,45 l-2,-2 M28.5,44 l-1,-3 M53.5,45 l2,-2 M51.5,44 l1,-3" stroke="#222" stroke-width="1.2"/>'
    f += mood_marks(mood, "#c03050")
    return f


faces = [supervisor("happy"), supervisor("neutral"), supervisor("angry"), pilot(),
         stewardess("happy"), stewardess("angry"), stewardess("neutral"), stewardess("neutral", "pilot")]
popups = [panel(300, 100, 12, "#fdfbf2", "#4a6f8f", 0.97) + fc for fc in faces]
sheet("Popup", 300, 100, popups, 0, 140,
      {"supervisor_happy": 1, "supervisor_neutral": 2, "supervisor_angry": 3, "pilot": 4,
       "stewardess_happy": 5, "stewardess_angry": 6, "stewardess_neutral": 7, "stewardess_pilot": 8})

# ---- dialogs
alert_plain = panel(260, 160, 14)
alert_tutorial = panel(260, 160, 14, "#27401f", "#9fd97f") + text(210, 150, "skip tutorial", 9, "#cfe8bf")
sheet("Alert", 260, 160, [alert_plain, alert_tutorial], 130, 80)


def text_button(name, w, h, label, fill):
    still(name, w, h, f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="6" fill="{fill}" '
          f'stroke="#ffffff" stroke-width="1.5"/>' + text(w / 2, h / 2 + 5, label, 13), w / 2, h / 2)


text_button("OkayButton", 70, 26, "OK", "#3a7a3a")
still("SkipTutorialArea", 70, 26, '<rect width="70" height="26" fill="#000" fill-opacity="0.01"/>', 35, 13)
still("Alert_quit", 260, 130, panel(260, 130, 14), 130, 65)
text_button("QuitButton", 80, 28, "QUIT", "#8a3030")
text_button("PlayButton", 80, 28, "PLAY", "#3a7a3a")

# ---- radar
def scope(size, cx, cy, r):
    s = f'<rect width="{size}" height="{size}" rx="10" fill="#06140a" fill-opacity="0.9" stroke="#3f8f4f" stroke-width="2"/>'
    for k in (1, 2, 3):
        s += f'<circle cx="{cx}" cy="{cy}" r="{r * k / 3:.1f}" fill="none" stroke="#1f5f2f" stroke-width="1"/>'
    return s


still("SmallRadar", 150, 150, scope(150, 77, 78, 60))
still("MaximizeButton", 16, 16, '<rect x="1" y="1" width="14" height="14" fill="none" stroke="#7fdf8f" stroke-width="1.5"/>'
      '<polyline points="5,10 5,5 10,5" fill="none" stroke="#7fdf8f" stroke-width="1.5"/>', -128, -6)
still("LargeRadar", 388, 388, scope(388, 207, 210, 160))
still("LargeRadarPanel", 388, 388, '<rect x="2" y="2" width="384" height="384" rx="12" fill="none" '
      'stroke="#6fbf7f" stroke-width="4"/>' + text(370, 22, "x", 16, "#6fbf7f"))
still("Blip", 4, 4, '<circle cx="2" cy="2" r="2" fill="#7fff8f"/>', 2, 2, 4)
still("SuperBlip", 6, 6, '<circle cx="3" cy="3" r="3" fill="#afffaf"/>', 3, 3, 4)
maps = {"RadarMap1_2": 1, "RadarMap2_2": 2, "RadarMap3_2": 3, "RadarMap4": 4, "RadarMap5_2": 5,
        "RadarMap6": 6}
# Where Radar.cpp places each airport's map on the small and the large scope.
map_spots = {1: ((63, 65), (172, 174)), 2: ((71, 58), (193, 155)), 3: ((55, 58), (149, 158)),
             4: ((72, 65), (190, 175)), 5: ((52, 57), (145, 162)), 6: ((49, 57), (136, 153))}
# A blip stands at ((posX + 300) k + bx, (posY + 300) k + by) on its scope (SmallRadar::scale,
# LargeRadar::scale); a map is the 1024 x 768 field at the same k.
scopes = {"_s": (0.0607, 28, 37), "_l": (0.16575, 73, 96)}


def airport_runways():
    """Each airport's runways (both ends of the paved strip) and helipads, read from the
    background script's own calls, so the scopes show the field the player sees."""
    import importlib.util
    path = os.path.join(HERE, "..", "airports", "make_airports.py")
    loader_info = importlib.util.spec_from_file_location("make_airports", path)
    mod = importlib.util.module_from_spec(loader_info)
    loader_info.loader.exec_module(mod)
    found = {}

    def runway(p, a, b, before, after, **_):
        found.setdefault(current, ([], []))[0].append((mod.along(a, b, -before), mod.along(b, a, -after)))

    def helipad(p, c, **_):
        found.setdefault(current, ([], []))[1].append(c)

    mod.runway, mod.helipad = runway, helipad
    for current, make in sorted(mod.AIRPORTS.items()):
        make()
    return found


runways = airport_runways()
for base, n in maps.items():
    for (suffix, w, h), spot in zip((("_s", 62, 47), ("_l", 170, 127)), map_spots[n]):
        k, bx, by = scopes[suffix]
        m = f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" fill="none" stroke="#2f7f3f" stroke-width="1"/>'
        strips, pads = runways.get(n, ([], []))
        if not strips:  # open water: a few deck strokes
            u = w / 62
            for i in range(n % 3 + 2):
                y = h * (i + 1) / (n % 3 + 3)
                m += (f'<line x1="{w * 0.2:.1f}" y1="{y:.1f}" x2="{w * 0.8:.1f}" y2="{y - u * 3 * (i - 1):.1f}" '
                      f'stroke="#8fdf9f" stroke-width="{1.5 * u:.1f}"/>')
        for s, e in strips:
            m += (f'<line x1="{s[0] * k:.1f}" y1="{s[1] * k:.1f}" x2="{e[0] * k:.1f}" y2="{e[1] * k:.1f}" '
                  f'stroke="#8fdf9f" stroke-width="{max(1.2, 22 * k):.1f}" stroke-linecap="butt"/>')
        for c in pads:
            m += (f'<circle cx="{c[0] * k:.1f}" cy="{c[1] * k:.1f}" r="{max(1.0, 9 * k):.1f}" fill="none" '
                  f'stroke="#8fdf9f" stroke-width="{max(0.6, 2.5 * k):.1f}"/>')
        # The map's origin lies under the blip of the field's corner (0, 0) when the map
        # stands at its spot.
        ox = round(spot[0] - (300 * k + bx), 3)
        oy = round(spot[1] - (300 * k + by), 3)
        still(base + suffix, w, h, m, ox, oy)

# ---- aircraft info box and its fuel gauge
still("AircraftInfo", 136, 130, panel(136, 130, 8))
fuel = []
for i in range(12):
    level = max(0, i - 1)  # frame 1 empty, frames 2..12 fuel 0..100
    g = '<rect x="1" y="1" width="98" height="10" rx="3" fill="#222" stroke="#aaa" stroke-width="1"/>'
    colour = "#d04040" if level <= 2 else "#d0b040" if level <= 5 else "#40c040"
    if level:
        g += f'<rect x="2" y="2" width="{9.6 * level:.1f}" height="8" rx="2" fill="{colour}"/>'
    fuel.append(g)
sheet("FuelRemaining", 100, 12, fuel)

# ---- the command panel frame
still("PanelBackground", 287, 140, panel(287, 140, 12, "#172636", "#8fc0e6", 0.9), 143.5, 70)
still("ClosePanelButton", 20, 20, '<circle cx="10" cy="10" r="9" fill="#8a3030" stroke="#fff" stroke-width="1.5"/>'
      '<path d="M6,6 L14,14 M14,6 L6,14" stroke="#fff" stroke-width="2"/>', 10, 10)

with open(os.path.join(HERE, "catalog.json"), "w") as f:
    f.write('{"assets": [\n')
    f.write(",\n".join("  " + json.dumps(a) for a in assets))
    f.write("\n]}\n")
