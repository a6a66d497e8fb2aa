#!/usr/bin/env python3
"""Draws the menu screens' art (backgrounds, buttons, the tip box, airport windows, play-style
clusters, slider, switches, the controller characters, completion marks and every trophy) as
SVG sources and writes their catalog fragment. Run it after changing the art:
    python3 assets/menus/make_menus.py
The SVGs and catalog.json it writes are committed; the asset build rasterises them.

The style follows the title screen: a dusk ground of deep violet and navy with faint diagonal
stripes, warm gold titles with a brown edge, light blue captions, blue glossy buttons with a
light rim and orange ones for the main way on."""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "DejaVu Sans"
assets = []

GOLD_TOP, GOLD_BOTTOM, GOLD_EDGE = "#fff3cf", "#f2b25a", "#6b3a1a"
CAPTION = "#cfe3f7"
INK = "#10202f"
METALS = {"tin": ("#6f7a84", "#aab4bc", "#3a444e"), "bronze": ("#b8692e", "#f3c08e", "#5a2f10"),
          "silver": ("#b9c3cc", "#ffffff", "#56616b"), "gold": ("#e0a82a", "#fff0b0", "#6b4a00")}


def svg(name, w, h, body, defs=""):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                f'viewBox="0 0 {w} {h}">\n')
        if defs:
            f.write(f"<defs>{defs}</defs>\n")
        f.write(f"{body}\n</svg>\n")
    return "menus/" + name + ".svg"


def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("'", "&#39;")


def text(x, y, s, size=14, fill="#ffffff", anchor="middle", weight="bold", extra=""):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}" font-weight="{weight}" {extra}>{esc(s)}</text>')


def still(name, w, h, body, ox=0, oy=0, scale=2, defs=""):
    assets.append({"name": name, "images": [svg(name, w, h, body, defs)], "width": w, "height": h,
                   "originX": ox, "originY": oy, "pixelScale": scale})


def sheet(name, w, h, frames, ox=0, oy=0, labels=None, defs="", scale=2):
    """`frames` is a list of SVG bodies, each drawn in a w x h cell of one strip, which the
    build draws `scale` times larger for sharp pictures."""
    body = "\n".join(f'<g transform="translate({i * w},0)">{f}</g>' for i, f in enumerate(frames))
    entry = {"name": name, "images": [svg(name, w * len(frames), h, body, defs)],
             "width": w, "height": h, "originX": ox, "originY": oy,
             "frames": [{"src": [i * w, 0, w, h]} for i in range(len(frames))], "pixelScale": scale}
    if labels:
        entry["labels"] = labels
    assets.append(entry)


def gradient(gid, top, bottom, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def star_points(cx, cy, r, inner=0.45, n=5):
    pts = []
    for k in range(2 * n):
        a = math.pi / 2 + k * math.pi / n
        rr = r if k % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy - rr * math.sin(a):.2f}")
    return " ".join(pts)


# ---------------------------------------------------------------- backgrounds
BASE_DEFS = (gradient("ground", "#2a2140", "#14202c", 1, 1)
             + '<radialGradient id="glow" cx="0.9" cy="0.0" r="0.9">'
               '<stop offset="0" stop-color="#ff9a4a" stop-opacity="0.35"/>'
               '<stop offset="0.4" stop-color="#d9604a" stop-opacity="0.12"/>'
               '<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>'
             + '<pattern id="stripes" width="24" height="24" patternUnits="userSpaceOnUse">'
               '<path d="M0 24 L24 0" stroke="#ffffff" stroke-opacity="0.025" stroke-width="6"/></pattern>'
             + gradient("titleFill", GOLD_TOP, GOLD_BOTTOM)
             + gradient("panel", "#0d1828", "#0b1320")
             + gradient("blue", "#3f6f9f", "#1c3a5c")
             + gradient("orange", "#ffb24a", "#d9621e"))


def ground():
    return ('<rect width="1024" height="768" fill="url(#ground)"/>'
            '<rect width="1024" height="768" fill="url(#glow)"/>'
            '<rect width="1024" height="768" fill="url(#stripes)"/>'
            # a runway's edge lights running across the foot of every menu, as on the title
            + "".join(f'<circle cx="{x}" cy="{762 - x * 0.04:.1f}" r="1.8" fill="#ffe9a8" fill-opacity="0.5"/>'
                      for x in range(14, 1024, 44)))


def title(s, y=62, size=46):
    return (f'<g font-family="{FONT}" font-weight="bold" text-anchor="middle">'
            f'<text x="514" y="{y + 4}" font-size="{size}" fill="#000000" fill-opacity="0.45" letter-spacing="4">{esc(s)}</text>'
            f'<text x="512" y="{y}" font-size="{size}" fill="url(#titleFill)" stroke="{GOLD_EDGE}" '
            f'stroke-width="2" letter-spacing="4">{esc(s)}</text></g>'
            f'<line x1="300" y1="{y + 14}" x2="724" y2="{y + 14}" stroke="{GOLD_BOTTOM}" stroke-opacity="0.6" stroke-width="1.5"/>')


def panel(x, y, w, h, heading=None, r=14):
    p = (f'<rect x="{x + 3}" y="{y + 5}" width="{w}" height="{h}" rx="{r}" fill="#000000" fill-opacity="0.35"/>'
         f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="url(#panel)" fill-opacity="0.88" '
         f'stroke="{CAPTION}" stroke-opacity="0.35" stroke-width="2"/>')
    if heading:
        p += text(x + 20, y + 30, heading, 16, CAPTION, "start", extra='letter-spacing="3"')
    return p


def label(x, y, s, size=13, anchor="start", fill=CAPTION):
    return text(x, y, s, size, fill, anchor, extra='letter-spacing="2"')


def field_box(x, y, w, h):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="8" fill="#0a1220" fill-opacity="0.7" '
            f'stroke="#3d6b8f" stroke-width="1.5"/>')


def background(name, body):
    still(name, 1024, 768, ground() + body, scale=1, defs=BASE_DEFS)


# The profile chooser: name entry, guest, the grid of stored profiles, clear all.
background("ChooseProfileBackground",
           title("CHOOSE A PROFILE")
           + panel(24, 96, 560, 176, "NEW CONTROLLER")
           + label(48, 150, "TYPE YOUR NAME, THEN PRESS ENTER OR OK")
           # the submit label; an invisible button lies over it
           + '<rect x="450" y="164" width="104" height="52" rx="12" fill="url(#orange)" stroke="#fff0c8" stroke-width="2"/>'
           + '<rect x="458" y="168" width="88" height="18" rx="9" fill="#ffffff" fill-opacity="0.22"/>'
           + text(502, 199, "OK", 22)
           + panel(604, 96, 396, 176, "NO TIME TO SIGN IN?")
           + label(802, 250, "A NEW GUEST PROFILE, STRAIGHT TO THE AIRPORTS", 10, "middle")
           + panel(24, 286, 976, 404, "STORED PROFILES")
           + '<rect x="40" y="319" width="944" height="360" rx="4" fill="#000000" fill-opacity="0.4"/>'
           # the clear-all label; an invisible button lies over it
           + '<rect x="724" y="702" width="276" height="52" rx="12" fill="#3a1820" fill-opacity="0.9" '
             'stroke="#e0787a" stroke-width="2"/>'
           + '<g transform="translate(752 728)" fill="none" stroke="#f0a0a0" stroke-width="2" stroke-linecap="round">'
             '<path d="M-8 -8 L8 -8 M-6 -8 L-5 10 L5 10 L6 -8 M-3 -11 L3 -11"/></g>'
           + text(874, 734, "CLEAR ALL SAVED DATA", 15, "#ffd0d0"))

# The profile summary: the profile, totals, best salaries, completion, character strip.
rows = ""
for k in range(6):
    y = 346 + k * 54
    rows += (f'<rect x="40" y="{y}" width="534" height="48" rx="8" fill="#ffffff" fill-opacity="{0.05 if k % 2 else 0.09}"/>'
             + text(74, y + 32, str(k + 1), 22, GOLD_TOP))
background("ShowProfileBackground",
           title("CONTROLLER PROFILE")
           + panel(24, 96, 566, 588)
           + label(48, 204, "LAST PLAYED")
           + "".join(field_box(x, 222, w, 64) + label(x + 10, 240, s, 11)
                     for x, w, s in ((40, 168, "MOVEMENTS"), (216, 168, "MISHAPS"), (392, 182, "EARNINGS")))
           + label(58, 334, "AIRPORT", 11) + label(202, 334, "ENDURANCE", 11, "middle")
           + label(388, 334, "SUDDEN DEATH", 11, "middle") + label(528, 334, "DONE", 11, "middle")
           + rows
           + panel(606, 96, 394, 588)
           + label(622, 350, "CHOOSE YOUR CHARACTER", 13)
           # the strip's window and the handle's track
           + '<rect x="608" y="358" width="340" height="322" rx="6" fill="#000000" fill-opacity="0.3"/>'
           + '<rect x="958" y="368" width="12" height="280" rx="6" fill="#0a1220" stroke="#3d6b8f" stroke-width="1.5"/>'
           + "".join(f'<line x1="960" y1="{y}" x2="968" y2="{y}" stroke="#3d6b8f" stroke-width="1"/>'
                     for y in range(380, 648, 24)))

# The trophy case: eight rows of a trophy and six stars, six single awards.
PT_LABELS = ["SAFE AIRPORT AWARD", "100% PASSENGER MOOD", "100 IN A ROW, NO MISHAP", "250 IN A ROW, NO MISHAP"]
UN_LABELS = ["$250,000 IN ONE SHIFT", "$500,000 IN ONE SHIFT", "$1,000,000 IN ONE SHIFT", "$2,000,000 IN ONE SHIFT"]
PT_Y = [128, 184, 240, 296]
UN_Y = [394, 450, 506, 562]
STAR_X = [352 + 46 * k for k in range(6)]
tc = (title("TROPHY CASE") + panel(24, 96, 620, 588) + panel(660, 96, 340, 588, "AWARDS"))
for k in range(6):
    tc += text(STAR_X[k] + 20, 118, str(k + 1), 14, CAPTION)
tc += label(352 - 10, 118, "AIRPORT", 10, "end")
tc += label(40, 118, "AT EACH AIRPORT", 10)
for ys, labels in ((PT_Y, PT_LABELS), (UN_Y, UN_LABELS)):
    for y, s in zip(ys, labels):
        tc += f'<rect x="40" y="{y}" width="590" height="50" rx="8" fill="#ffffff" fill-opacity="0.06"/>'
        tc += text(104, y + 31, s, 12, "#eaf2fa", "start")
tc += label(40, 378, "SALARY STARS: YOUR BEST SINGLE SHIFT", 10)
background("TrophyCaseBackground", tc)

# The level chooser: the top band with the back button, the traffic slider and the two
# switches; six airport windows; the challenges buttons at the foot.
ticks = "".join(f'<line x1="{342 + 24 * k}" y1="{40 if k % 5 else 44}" x2="{342 + 24 * k}" y2="48" '
                f'stroke="{CAPTION}" stroke-opacity="0.7" stroke-width="{2 if k % 5 == 0 else 1}"/>'
                for k in range(11))
background("ChooseLevelBackground",
           '<rect x="0" y="0" width="1024" height="62" fill="#0b1320" fill-opacity="0.8"/>'
           '<line x1="0" y1="62" x2="1024" y2="62" stroke="#f2b25a" stroke-opacity="0.5" stroke-width="1.5"/>'
           + text(318, 36, "TRAFFIC", 15, CAPTION, "end", extra='letter-spacing="2"')
           + '<rect x="330" y="23" width="264" height="12" rx="6" fill="#0a1220" stroke="#3d6b8f" stroke-width="1.5"/>'
           + '<rect x="332" y="25" width="260" height="8" rx="4" fill="url(#orange)" fill-opacity="0.35"/>'
           + ticks
           + text(342, 60, "CALM", 8, CAPTION, "middle") + text(582, 60, "BUSY", 8, CAPTION, "middle")
           + text(512, 735, "POINT AT AN AIRPORT, THEN CHOOSE A PLAY STYLE", 12, CAPTION, extra='letter-spacing="2"'))

# ---------------------------------------------------------------- buttons
def button_face(w, h, kind, lit):
    """A glossy rounded button; `lit` is the highlighted frame (warm rim, brighter fill)."""
    fill = {"blue": "url(#blue)", "orange": "url(#orange)"}[kind]
    rim = "#ffe6a8" if lit else ("#cfe3f7" if kind == "blue" else "#fff0c8")
    b = f'<rect x="2" y="5" width="{w - 4}" height="{h - 6}" rx="{min(14, h / 3):.1f}" fill="#000000" fill-opacity="0.35"/>'
    b += (f'<rect x="2" y="2" width="{w - 4}" height="{h - 6}" rx="{min(14, h / 3):.1f}" fill="{fill}" '
          f'stroke="{rim}" stroke-width="{3 if lit else 2}"/>')
    b += f'<rect x="10" y="5" width="{w - 20}" height="{(h - 6) * 0.36:.1f}" rx="{(h - 6) * 0.18:.1f}" fill="#ffffff" fill-opacity="{0.3 if lit else 0.16}"/>'
    if lit:
        b += f'<rect x="2" y="2" width="{w - 4}" height="{h - 6}" rx="{min(14, h / 3):.1f}" fill="#ffffff" fill-opacity="0.1"/>'
    return b


BUTTON_DEFS = gradient("blue", "#3f6f9f", "#1c3a5c") + gradient("orange", "#ffb24a", "#d9621e")


def two_frame_button(name, w, h, kind):
    sheet(name, w, h, [button_face(w, h, kind, False), button_face(w, h, kind, True)], w / 2, h / 2,
          defs=BUTTON_DEFS)


two_frame_button("MenuBackButton", 160, 56, "blue")
two_frame_button("MenuBlueButton", 236, 56, "blue")
two_frame_button("MenuOrangeButton", 236, 64, "orange")
two_frame_button("MenuGuestButton", 348, 72, "orange")
two_frame_button("MenuSideButton", 164, 56, "blue")
two_frame_button("MenuPlayButton", 164, 64, "orange")

# ---------------------------------------------------------------- the tip box
still("MouseOverPopup", 300, 112,
      '<rect x="4" y="5" width="295" height="106" rx="10" fill="#000000" fill-opacity="0.4"/>'
      '<rect x="1" y="1" width="296" height="106" rx="10" fill="url(#tip)" stroke="#1c3a5c" stroke-width="2"/>'
      '<rect x="1" y="1" width="8" height="106" rx="4" fill="#f2b25a"/>',
      defs=gradient("tip", "#fbf4e4", "#eadcc0"))

# ---------------------------------------------------------------- level chooser parts
WINDOW_W, WINDOW_H = 316, 300
still("LevelWindowFrame", WINDOW_W, WINDOW_H,
      f'<rect x="3" y="5" width="{WINDOW_W - 3}" height="{WINDOW_H - 4}" rx="14" fill="#000000" fill-opacity="0.4"/>'
      f'<rect x="1" y="1" width="{WINDOW_W - 4}" height="{WINDOW_H - 4}" rx="14" fill="url(#panel)" '
      f'stroke="{CAPTION}" stroke-opacity="0.5" stroke-width="2"/>'
      # the picture's well and the caption band
      f'<rect x="9" y="9" width="298" height="224" rx="6" fill="#000000"/>'
      f'<path d="M1 240 H{WINDOW_W - 3} V{WINDOW_H - 17} a14 14 0 0 1 -14 14 H15 a14 14 0 0 1 -14 -14 Z" '
      f'fill="#1c3a5c"/>',
      defs=gradient("panel", "#0d1828", "#0b1320"))
for n in range(1, 7):
    assets.append({"name": f"Level{n}_OpenWindow", "images": [f"airports/level{n}.svg"],
                   "width": 296, "height": 222, "pixelScale": 1})

still("ButtonClusterPanel", WINDOW_W, WINDOW_H,
      f'<rect x="1" y="1" width="{WINDOW_W - 4}" height="{WINDOW_H - 4}" rx="14" fill="#0b1320" fill-opacity="0.82" '
      f'stroke="#f2b25a" stroke-width="3"/>'
      + text(157, 40, "CHOOSE A PLAY STYLE", 15, GOLD_TOP, extra='letter-spacing="2"'))


def style_button(icon, title_s, sub, lit):
    w, h = 268, 96
    b = button_face(w, h, "orange" if lit else "blue", lit)
    b += icon
    b += text(82, 42, title_s, 18 if len(title_s) > 10 else 20, "#ffffff", "start")
    b += text(84, 66, sub, 11, "#fff3cf" if lit else CAPTION, "start")
    return b


endurance_icon = ('<g transform="translate(44 45)"><circle r="24" fill="#0b1320" fill-opacity="0.5" stroke="#fff3cf" stroke-width="2"/>'
                  '<path d="M-13 0 C -13 -10 -3 -10 0 0 C 3 10 13 10 13 0 C 13 -10 3 -10 0 0 C -3 10 -13 10 -13 0 Z" '
                  'fill="none" stroke="#ffffff" stroke-width="3.2" stroke-linejoin="round"/></g>')
sudden_icon = ('<g transform="translate(44 45)"><circle r="24" fill="#0b1320" fill-opacity="0.5" stroke="#ff8a7a" stroke-width="2"/>'
               '<path d="M3 -16 L -9 3 L -1 3 L -4 16 L 9 -4 L 1 -4 Z" fill="#ffd24a" stroke="#6b3a1a" stroke-width="1.2"/></g>')
sheet("EnduranceButton", 268, 96, [style_button(endurance_icon, "ENDURANCE", "THE SHIFT GOES ON", False),
                                   style_button(endurance_icon, "ENDURANCE", "THE SHIFT GOES ON", True)],
      134, 48, defs=BUTTON_DEFS)
sheet("SuddenDeathButton", 268, 96, [style_button(sudden_icon, "SUDDEN DEATH", "ONE CRASH ENDS IT", False),
                                     style_button(sudden_icon, "SUDDEN DEATH", "ONE CRASH ENDS IT", True)],
      134, 48, defs=BUTTON_DEFS)

# The slider's handle: a knob the size of a fingertip.
still("TrafficHandle", 40, 52,
      '<rect x="2" y="4" width="37" height="47" rx="11" fill="#000000" fill-opacity="0.4"/>'
      '<rect x="1" y="1" width="36" height="46" rx="11" fill="url(#orange)" stroke="#fff0c8" stroke-width="2"/>'
      '<rect x="6" y="4" width="26" height="14" rx="7" fill="#ffffff" fill-opacity="0.25"/>'
      + "".join(f'<line x1="{x}" y1="16" x2="{x}" y2="34" stroke="#6b3a1a" stroke-opacity="0.6" stroke-width="2" '
                f'stroke-linecap="round"/>' for x in (14, 19, 24)),
      19, 24, defs=gradient("orange", "#ffb24a", "#d9621e"))


def switch_face(icon, words, on):
    w, h = 176, 52
    b = f'<rect x="2" y="4" width="{w - 3}" height="{h - 4}" rx="12" fill="#000000" fill-opacity="0.35"/>'
    b += (f'<rect x="1" y="1" width="{w - 4}" height="{h - 4}" rx="12" fill="{"url(#blue)" if on else "#1b2430"}" '
          f'stroke="{"#cfe3f7" if on else "#56616b"}" stroke-width="2"/>')
    b += f'<g transform="translate(28 25)">{icon}</g>'
    if not on:  # the picture crossed out
        b += '<line x1="12" y1="40" x2="44" y2="10" stroke="#e0605a" stroke-width="3.5" stroke-linecap="round"/>'
    b += text(112, 22, words, 11, "#ffffff" if on else "#8e9aa6", extra='letter-spacing="1"')
    b += text(112, 40, "ON" if on else "OFF", 14, "#ffd27a" if on else "#8e9aa6")
    return b


weather_on = ('<path d="M-14 6 a8 8 0 0 1 2 -16 a10 10 0 0 1 19 -2 a7 7 0 0 1 7 12 Z" fill="#e6eef6"/>'
              '<path d="M-2 8 L -6 16 L -1 16 L -4 22" fill="none" stroke="#ffd24a" stroke-width="2.5" stroke-linejoin="round"/>'
              '<line x1="-10" y1="10" x2="-12" y2="16" stroke="#7fc4ff" stroke-width="2" stroke-linecap="round"/>'
              '<line x1="8" y1="10" x2="6" y2="16" stroke="#7fc4ff" stroke-width="2" stroke-linecap="round"/>')
weather_off = weather_on.replace("#e6eef6", "#6b7680").replace("#ffd24a", "#8e9aa6").replace("#7fc4ff", "#8e9aa6")
emerg_on = ('<path d="M0 -16 L 17 13 L -17 13 Z" fill="#e8453c" stroke="#ffffff" stroke-width="2" stroke-linejoin="round"/>'
            '<rect x="-2" y="-6" width="4" height="11" rx="1.5" fill="#ffffff"/><circle cy="9" r="2.2" fill="#ffffff"/>')
emerg_off = emerg_on.replace("#e8453c", "#56616b").replace("#ffffff", "#a8b2bb")
sheet("SelectWeather", 176, 52, [switch_face(weather_on, "WEATHER", True), switch_face(weather_off, "WEATHER", False)],
      88, 26, defs=BUTTON_DEFS)
sheet("SelectEmergencies", 176, 52, [switch_face(emerg_on, "EMERGENCIES", True),
                                     switch_face(emerg_off, "EMERGENCIES", False)], 88, 26, defs=BUTTON_DEFS)

# ---------------------------------------------------------------- the characters
CHARACTERS = ["BOSS'S FAVORITE", "NATURAL RINGER", "COCKY NEW HIRE", "HIGH STRUNG LIFER",
              "CAUTIOUS CATHY", "ROOKIE SAVANT", "SEASONED VETERAN", "TIN PUSHER"]


def face(i):
    """One controller in a 180 x 180 box: a coloured backdrop, the head with a headset, and
    what sets the character apart."""
    backs = ["#c98a1a", "#3f8a4a", "#d9621e", "#b03a3a", "#2f8a8a", "#6a4aa8", "#2a4a78", "#3a6fb0"]
    skins = ["#f1c9a5", "#d9a27a", "#f3cfb0", "#e8b48e", "#f6d2b8", "#c68a60", "#e9c2a0", "#8d5a3b"]
    hairs = ["#3b2a1e", "#6b3a1a", "#f0c860", "#9a9a9a", "#7a3a1a", "#1e1a18", "#d8d8d8", "#1e1a18"]
    back, skin, hair = backs[i], skins[i], hairs[i]
    f = f'<rect width="180" height="180" rx="18" fill="{back}"/>'
    f += ('<circle cx="150" cy="30" r="46" fill="#ffffff" fill-opacity="0.12"/>'
          '<path d="M0 150 L180 110 L180 180 L0 180 Z" fill="#000000" fill-opacity="0.18"/>')
    # shoulders and shirt
    shirt = ["#f4f4f4", "#2a5a34", "#222a36", "#c8b896", "#e6f0f0", "#f0e0a0", "#30405a", "#2a3a50"][i]
    f += f'<path d="M28 180 C 30 140 60 128 90 128 C 120 128 150 140 152 180 Z" fill="{shirt}"/>'
    f += f'<rect x="78" y="112" width="24" height="22" fill="{skin}"/>'
    # long hair falls behind the head
    if i == 4:
        f += f'<path d="M46 82 C 40 40 140 40 134 82 L 140 140 C 120 150 60 150 40 140 Z" fill="{hair}"/>'
    # head and ears
    f += f'<ellipse cx="54" cy="84" rx="8" ry="11" fill="{skin}"/><ellipse cx="126" cy="84" rx="8" ry="11" fill="{skin}"/>'
    f += f'<ellipse cx="90" cy="80" rx="36" ry="42" fill="{skin}"/>'
    # hair on top
    tops = [
        f'<path d="M54 70 C 52 36 128 30 126 70 C 116 56 84 50 66 58 Z" fill="{hair}"/>',  # neat, side part
        f'<path d="M56 66 C 60 40 120 40 124 66 Z" fill="{hair}"/>'
        f'<path d="M50 62 C 60 30 120 30 130 62 L 150 66 C 140 70 40 70 50 62 Z" fill="#2a5a34"/>'  # a cap
        f'<path d="M52 62 L 150 66" stroke="#1c3a24" stroke-width="3"/>',
        f'<path d="M54 68 L 58 38 L 68 54 L 76 30 L 86 52 L 96 28 L 104 52 L 114 34 L 118 56 L 128 44 L 126 70 Z" fill="{hair}"/>',  # spikes
        f'<path d="M54 74 C 50 56 58 50 64 56 C 62 64 58 70 56 78 Z M126 74 C 130 56 122 50 116 56 C 118 64 122 70 124 78 Z" fill="{hair}"/>',  # balding
        f'<path d="M54 76 C 50 36 130 36 126 76 C 110 58 80 56 60 66 Z" fill="{hair}"/>',  # fringe
        "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{hair}"/>' for x, y in
                ((60, 56), (72, 46), (86, 42), (100, 42), (114, 48), (122, 60), (66, 64), (118, 68))),  # curls
        f'<path d="M54 70 C 54 40 126 40 126 70 C 118 54 62 54 54 70 Z" fill="{hair}"/>',  # short grey
        f'<path d="M56 64 C 60 42 120 42 124 64 Z" fill="{hair}" fill-opacity="0.9"/>',  # buzz cut
    ]
    f += tops[i]
    # eyes and brows
    eye = lambda x, y, r=4.2: f'<circle cx="{x}" cy="{y}" r="{r}" fill="#1e1a18"/>'
    if i == 2:  # sunglasses
        f += ('<path d="M62 76 H 86 L 84 90 C 80 94 66 94 64 90 Z M94 76 H 118 L 116 90 C 112 94 98 94 96 90 Z" fill="#111820"/>'
              '<line x1="86" y1="79" x2="94" y2="79" stroke="#111820" stroke-width="3"/>'
              '<path d="M66 79 L 74 79" stroke="#6fa8d8" stroke-width="2"/>')
    elif i == 3:  # wide eyes
        f += ('<circle cx="75" cy="80" r="9" fill="#ffffff" stroke="#1e1a18" stroke-width="1.5"/>'
              '<circle cx="105" cy="80" r="9" fill="#ffffff" stroke="#1e1a18" stroke-width="1.5"/>'
              + eye(75, 81, 3) + eye(105, 81, 3))
    else:
        f += eye(75, 82) + eye(105, 82)
    if i in (4, 5):  # glasses
        f += ('<circle cx="75" cy="82" r="11" fill="none" stroke="#2a2a2a" stroke-width="3"/>'
              '<circle cx="105" cy="82" r="11" fill="none" stroke="#2a2a2a" stroke-width="3"/>'
              '<line x1="86" y1="82" x2="94" y2="82" stroke="#2a2a2a" stroke-width="3"/>')
    brows = {3: "M64 64 L 84 68 M116 64 L 96 68", 7: "M64 70 L 84 74 M116 70 L 96 74",
             4: "M64 66 C 70 62 80 64 84 66 M96 66 C 100 64 110 62 116 66",
             2: "M64 70 L 84 70 M96 68 L 116 64"}
    f += f'<path d="{brows.get(i, "M66 68 C 72 64 80 64 84 68 M96 68 C 100 64 108 64 114 68")}" fill="none" stroke="{hair if i != 3 else "#5a4a3a"}" stroke-width="3.5" stroke-linecap="round"/>'
    # nose
    f += f'<path d="M90 86 C 86 96 88 100 93 100" fill="none" stroke="#000000" stroke-opacity="0.25" stroke-width="2.5" stroke-linecap="round"/>'
    # mouth
    mouths = ['<path d="M74 104 C 82 116 98 116 106 104 Z" fill="#7a2a2a"/><path d="M77 105 H 103 L 101 108 H 79 Z" fill="#ffffff"/>',
              '<path d="M76 106 C 86 114 100 110 106 102" fill="none" stroke="#5a2020" stroke-width="3.5" stroke-linecap="round"/>',
              '<path d="M78 108 C 88 110 98 106 106 100" fill="none" stroke="#5a2020" stroke-width="3.5" stroke-linecap="round"/>',
              '<path d="M76 110 C 82 104 88 112 94 106 C 98 102 102 108 106 106" fill="none" stroke="#5a2020" stroke-width="3" stroke-linecap="round"/>',
              '<path d="M82 108 C 86 105 94 105 98 108" fill="none" stroke="#7a2a2a" stroke-width="3" stroke-linecap="round"/>',
              '<path d="M74 102 C 82 116 98 116 106 102" fill="none" stroke="#5a2020" stroke-width="3.5" stroke-linecap="round"/>',
              '<path d="M76 102 C 84 96 96 96 104 102 C 96 100 84 100 76 102 Z" fill="#d8d8d8" stroke="#b8b8b8" stroke-width="3"/>'
              '<path d="M82 110 H 98" stroke="#5a2020" stroke-width="3" stroke-linecap="round"/>',
              '<path d="M78 106 H 102" stroke="#5a2020" stroke-width="4" stroke-linecap="round"/>']
    f += mouths[i]
    # the headset every controller wears
    f += ('<path d="M50 80 C 48 30 132 30 130 80" fill="none" stroke="#1e2630" stroke-width="6"/>'
          '<rect x="42" y="72" width="14" height="24" rx="6" fill="#1e2630"/>'
          '<rect x="124" y="72" width="14" height="24" rx="6" fill="#1e2630"/>'
          '<path d="M52 92 C 56 112 66 116 78 114" fill="none" stroke="#1e2630" stroke-width="3.5" stroke-linecap="round"/>'
          '<circle cx="79" cy="114" r="4" fill="#e0605a"/>')
    # what sets each one apart
    extras = [
        # boss's favourite: a tie and a gold star pin
        '<path d="M84 132 L 96 132 L 93 140 L 99 166 L 90 176 L 81 166 L 87 140 Z" fill="#c0392b"/>'
        f'<polygon points="{star_points(124, 150, 9)}" fill="#ffd24a" stroke="#6b4a00" stroke-width="1"/>',
        # natural ringer: a four-leaf clover badge
        '<g transform="translate(126 152)" fill="#7fd07f">'
        '<circle cx="-5" cy="-5" r="6"/><circle cx="5" cy="-5" r="6"/><circle cx="-5" cy="5" r="6"/><circle cx="5" cy="5" r="6"/>'
        '<path d="M0 0 L 6 14" stroke="#3f8a4a" stroke-width="2.5"/></g>',
        # cocky new hire: a visitor's badge, still on
        '<rect x="112" y="142" width="26" height="18" rx="3" fill="#ffffff"/><rect x="112" y="142" width="26" height="6" rx="2" fill="#d9621e"/>',
        # high strung lifer: a sweat drop and a coffee mug
        '<path d="M134 52 C 128 62 130 68 136 68 C 142 68 142 62 134 52 Z" fill="#8fd0ff"/>'
        '<g transform="translate(136 150)"><rect x="-12" y="-12" width="22" height="26" rx="3" fill="#ffffff"/>'
        '<path d="M10 -6 C 18 -6 18 6 10 6" fill="none" stroke="#ffffff" stroke-width="3"/>'
        '<path d="M-6 -18 C -10 -24 -2 -26 -6 -32 M2 -18 C -2 -24 6 -26 2 -32" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="2"/></g>',
        # cautious cathy: a small turtle pin (slow and steady)
        '<g transform="translate(126 154)"><ellipse rx="11" ry="8" fill="#3f8a4a" stroke="#1c3a24" stroke-width="1.5"/>'
        '<circle cx="12" cy="-2" r="4" fill="#7fd07f"/><path d="M-6 -4 L 0 4 L 6 -4" fill="none" stroke="#7fd07f" stroke-width="1.5"/></g>',
        # rookie savant: a light bulb
        '<g transform="translate(142 40)"><circle r="12" fill="#fff0a0" stroke="#ffd24a" stroke-width="2"/>'
        '<rect x="-5" y="11" width="10" height="7" fill="#b8b8b8"/>'
        '<path d="M-18 -16 L -22 -20 M18 -16 L 22 -20 M0 -18 L 0 -24" stroke="#fff0a0" stroke-width="2.5" stroke-linecap="round"/></g>',
        # seasoned veteran: service stripes and an umbrella pin (weather holds no fear)
        '<path d="M40 160 L 60 150 M42 168 L 62 158" stroke="#ffd24a" stroke-width="3"/>'
        '<g transform="translate(128 152)"><path d="M-12 0 C -12 -14 12 -14 12 0 Z" fill="#e0605a"/>'
        '<path d="M0 0 L 0 10 C 0 14 -4 14 -4 10" fill="none" stroke="#ffffff" stroke-width="2"/></g>',
        # tin pusher: speed lines
        '<path d="M8 60 H 36 M14 76 H 40 M8 92 H 34" stroke="#ffffff" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>'
        '<g transform="translate(128 152)"><path d="M-12 -6 L 4 -6 L 4 -12 L 14 0 L 4 12 L 4 6 L -12 6 Z" fill="#ffd24a"/></g>',
    ]
    f += extras[i]
    return f


def plate(name, w):
    return (f'<rect x="4" y="0" width="{w - 8}" height="34" rx="8" fill="#0b1320" stroke="#f2b25a" stroke-width="1.5"/>'
            + text(w / 2, 23, name, 14 if len(name) < 16 else 12, GOLD_TOP))


avatar_frames = []
for i, n in enumerate(CHARACTERS):
    avatar_frames.append(f'<g transform="translate(10 0)">{face(i)}</g><g transform="translate(0 186)">{plate(n, 200)}</g>')
sheet("Avatar", 200, 222, avatar_frames, 0, 0, {n: i + 1 for i, n in enumerate(CHARACTERS)})
sheet("CharacterFace", 90, 90, [f'<g transform="scale(0.5)">{face(i)}</g>' for i in range(8)], 0, 0,
      {n: i + 1 for i, n in enumerate(CHARACTERS)}, scale=3)
still("CharacterTile", 330, 100,
      '<rect x="2" y="4" width="327" height="95" rx="12" fill="#000000" fill-opacity="0.35"/>'
      '<rect x="1" y="1" width="326" height="96" rx="12" fill="url(#blue)" stroke="#cfe3f7" stroke-width="2"/>'
      '<rect x="110" y="6" width="208" height="26" rx="12" fill="#ffffff" fill-opacity="0.12"/>'
      '<rect x="6" y="4" width="92" height="90" rx="10" fill="#0b1320"/>',
      165, 50, defs=gradient("blue", "#3f6f9f", "#1c3a5c"))
still("StripHandle", 40, 64,
      '<rect x="3" y="4" width="36" height="59" rx="12" fill="#000000" fill-opacity="0.4"/>'
      '<rect x="1" y="1" width="36" height="60" rx="12" fill="url(#orange)" stroke="#fff0c8" stroke-width="2"/>'
      + "".join(f'<line x1="11" y1="{y}" x2="27" y2="{y}" stroke="#6b3a1a" stroke-opacity="0.6" stroke-width="2" '
                f'stroke-linecap="round"/>' for y in (24, 31, 38)),
      19, 0, defs=gradient("orange", "#ffb24a", "#d9621e"))

# A completion mark: an empty ring, then a green disc with a tick.
sheet("LevelCompleted", 44, 44,
      ['<circle cx="22" cy="22" r="17" fill="#0a1220" stroke="#56616b" stroke-width="2.5" stroke-dasharray="5 4"/>',
       '<circle cx="22" cy="22" r="19" fill="#3faa5a" stroke="#d8f5dc" stroke-width="2.5"/>'
       '<path d="M12 23 L 19 30 L 32 15" fill="none" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>'])

# ---------------------------------------------------------------- trophies
def metal_defs(metal):
    base, light, dark = METALS[metal]
    return gradient("m_" + metal, light, base) + gradient("d_" + metal, base, dark)


ALL_METAL_DEFS = "".join(metal_defs(m) for m in METALS)
DARK = ("#2a3340", "#3a4452", "#1c232c")  # an award not yet earned: its shape in shadow


def cup(metal, lit):
    fill = f"url(#m_{metal})" if lit else DARK[0]
    edge = METALS[metal][2] if lit else DARK[1]
    c = (f'<path d="M14 8 H 38 C 38 28 32 34 26 36 C 20 34 14 28 14 8 Z" fill="{fill}" stroke="{edge}" stroke-width="1.5"/>'
         f'<path d="M14 12 C 4 12 6 26 16 26 M38 12 C 48 12 46 26 36 26" fill="none" stroke="{fill}" stroke-width="3"/>'
         f'<rect x="23" y="35" width="6" height="6" fill="{fill}"/>'
         f'<rect x="15" y="41" width="22" height="7" rx="2" fill="{f"url(#d_{metal})" if lit else DARK[2]}" stroke="{edge}" stroke-width="1"/>')
    if lit:
        c += '<path d="M18 11 C 18 22 21 28 24 30" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2"/>'
        c += f'<polygon points="{star_points(26, 18, 6)}" fill="#ffffff" fill-opacity="0.7"/>'
    return c


def medal(metal, lit):
    fill = f"url(#m_{metal})" if lit else DARK[0]
    edge = METALS[metal][2] if lit else DARK[1]
    m = (f'<path d="M16 2 L 22 20 L 30 20 L 36 2 Z" fill="{"#2f6fb0" if lit else DARK[2]}"/>'
         f'<circle cx="26" cy="32" r="15" fill="{fill}" stroke="{edge}" stroke-width="2"/>'
         + text(26, 38, "$", 17, edge if lit else DARK[1]))
    if lit:
        m += '<path d="M16 26 A 11 11 0 0 1 26 20" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="2"/>'
    return m


for metal in METALS:
    sheet(f"TrophyPt_{metal}", 52, 52, [cup(metal, False), cup(metal, True)], defs=metal_defs(metal))
    sheet(f"TrophyUn_{metal}", 52, 52, [medal(metal, False), medal(metal, True)], defs=metal_defs(metal))
    sheet(f"Star_{metal}", 40, 40,
          [f'<polygon points="{star_points(20, 21, 17)}" fill="{DARK[0]}" stroke="{DARK[1]}" stroke-width="1.5" stroke-linejoin="round"/>',
           f'<polygon points="{star_points(20, 21, 17)}" fill="url(#m_{metal})" stroke="{METALS[metal][2]}" stroke-width="1.5" stroke-linejoin="round"/>'
           f'<polygon points="{star_points(20, 19, 7)}" fill="#ffffff" fill-opacity="0.45"/>'],
          defs=metal_defs(metal))


def plane(scale=1.0, fill="#ffffff"):
    return (f'<g transform="scale({scale})"><path d="M0 -26 C 3 -26 4 -20 4 -14 L 4 -4 L 26 8 L 26 13 L 4 6 L 3 18 L 10 24 L 10 27 '
            f'L 0 24 L -10 27 L -10 24 L -3 18 L -4 6 L -26 13 L -26 8 L -4 -4 L -4 -14 C -4 -20 -3 -26 0 -26 Z" fill="{fill}"/></g>')


def slim_delta(fill):
    # a slender needle-nosed airliner with one delta wing
    return (f'<path d="M0 -34 L 3 -14 L 20 18 L 20 22 L 3 16 L 3 24 L 8 28 L -8 28 L -3 24 L -3 16 L -20 22 L -20 18 L -3 -14 Z" '
            f'fill="{fill}"/>')


def orbiter(fill):
    return (f'<path d="M0 -32 C 5 -30 6 -20 6 -8 L 22 14 L 22 22 L 6 20 L 4 26 L -4 26 L -6 20 L -22 22 L -22 14 L -6 -8 '
            f'C -6 -20 -5 -30 0 -32 Z" fill="{fill}"/><path d="M-3 26 L 0 33 L 3 26 Z" fill="#ff9a4a"/>')


def award(kind, caption, lit):
    w, h = 150, 170
    ring = {"500": "bronze", "1000": "silver", "5000": "gold", "safe": "gold", "concorde": "silver", "shuttle": "gold"}[kind]
    face_fill = f"url(#m_{ring})" if lit else DARK[0]
    edge = METALS[ring][2] if lit else DARK[1]
    inner = "#1c3a5c" if lit else "#1c232c"
    a = (f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="16" fill="#0b1320" fill-opacity="0.6" '
         f'stroke="{"#f2b25a" if lit else "#3a4452"}" stroke-width="2"/>'
         f'<circle cx="75" cy="66" r="50" fill="{face_fill}" stroke="{edge}" stroke-width="3"/>'
         f'<circle cx="75" cy="66" r="40" fill="{inner}"/>')
    icon_fill = "#ffffff" if lit else "#3a4452"
    if kind in ("500", "1000", "5000"):
        a += f'<g transform="translate(75 58)">{plane(0.8, icon_fill)}</g>'
        a += text(75, 96, kind, 16, "#ffd27a" if lit else "#3a4452")
    elif kind == "safe":
        a += (f'<path d="M75 34 L 100 44 L 100 64 C 100 82 88 92 75 98 C 62 92 50 82 50 64 L 50 44 Z" fill="{"#3faa5a" if lit else "#2a3340"}" '
              f'stroke="{icon_fill}" stroke-width="2"/>' + text(75, 74, "500", 16, icon_fill))
    elif kind == "concorde":
        a += f'<g transform="translate(75 68) rotate(35)">{slim_delta(icon_fill)}</g>'
    else:
        a += f'<g transform="translate(75 66) rotate(-30)">{orbiter(icon_fill)}</g>'
    if lit:
        a += '<path d="M40 46 A 40 40 0 0 1 70 26" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="3"/>'
    lines = caption.split("\n")
    for k, line in enumerate(lines):
        a += text(75, 138 + 16 * k, line, 12, "#eaf2fa" if lit else "#56616b")
    return a


AWARDS = [("move500planes", "500", "500 PLANES\nMOVED"), ("move1000planes", "1000", "1000 PLANES\nMOVED"),
          ("move5000planes", "5000", "5000 PLANES\nMOVED"), ("move500noMishaps", "safe", "500 IN A ROW\nNO MISHAP"),
          ("landTheConcorde", "concorde", "THE CONCORDE\nLANDED"), ("landTheShuttle", "shuttle", "THE SHUTTLE\nLANDED")]
for name, kind, caption in AWARDS:
    sheet("Award_" + name, 150, 170, [award(kind, caption, False), award(kind, caption, True)], defs=ALL_METAL_DEFS)

with open(os.path.join(HERE, "catalog.json"), "w") as f:
    f.write('{"assets": [\n')
    f.write(",\n".join("  " + json.dumps(a) for a in assets))
    f.write("\n]}\n")
