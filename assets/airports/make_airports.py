#!/usr/bin/env python3
"""Writes the airport backgrounds (1024 x 768 SVGs) and the area's catalog fragment.

The runways, taxiways and stands are laid along the waypoints of the routes, so that the
aircraft roll where the pavement is: runway centre lines run through the touchdown and
take-off points, taxiways through the turn, hold and hand-over points, stands lie on the
points where the apron routes park their aircraft. Run it after changing the layout; the
SVGs it writes are committed and drawn by the asset build.
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

GRASS = "#6d8d4c"
GRASS_LIGHT = "#78995a"
RUNWAY = "#46494e"
TAXI = "#7d7f80"
APRON = "#a9a9a3"
MARK = "#f2f2ee"
YELLOW = "#e9c33a"
BUILDING = "#d9d4c6"
BUILDING_EDGE = "#8b877c"
WATER = "#3f78a8"
WATER_LIGHT = "#5b91bd"
FONT = "DejaVu Sans"


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


class Field:
    def __init__(self, ground=GRASS):
        self.parts = [f'<rect width="1024" height="768" fill="{ground}"/>']

    def add(self, s):
        self.parts.append(s)

    # ---- ground texture: soft mown stripes
    def stripes(self, colour=GRASS_LIGHT, step=64):
        for i in range(0, 1024 + 768, step):
            self.add(f'<polygon points="{i},0 {i + step / 2},0 {i + step / 2 - 768},768 {i - 768},768" '
                     f'fill="{colour}" fill-opacity="0.35"/>')

    def water(self, points, colour=WATER):
        pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
        self.add(f'<polygon points="{pts}" fill="{colour}" stroke="{WATER_LIGHT}" stroke-width="3" '
                 f'stroke-linejoin="round"/>')

    def apron(self, points):
        pts = " ".join(f"{f(x)},{f(y)}" for x, y in points)
        self.add(f'<polygon points="{pts}" fill="{APRON}" stroke="#8f8f89" stroke-width="1" '
                 f'stroke-linejoin="round"/>')

    def taxiway(self, points, width=10, centre=True):
        d = "M " + " L ".join(f"{f(x)},{f(y)}" for x, y in points)
        self.add(f'<path d="{d}" fill="none" stroke="{TAXI}" stroke-width="{width}" '
                 f'stroke-linejoin="round" stroke-linecap="round"/>')
        if centre:
            self.add(f'<path d="{d}" fill="none" stroke="{YELLOW}" stroke-width="0.9" '
                     f'stroke-linejoin="round" stroke-linecap="round"/>')

    def runway(self, x1, y1, x2, y2, width, labels=("", ""), threshold_marks=True):
        """A runway from end 1 to end 2; labels[0] is read by aircraft landing at end 1."""
        dx, dy = x2 - x1, y2 - y1
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        nx, ny = -uy, ux
        hw = width / 2
        corners = [(x1 + nx * hw, y1 + ny * hw), (x2 + nx * hw, y2 + ny * hw),
                   (x2 - nx * hw, y2 - ny * hw), (x1 - nx * hw, y1 - ny * hw)]
        pts = " ".join(f"{f(x)},{f(y)}" for x, y in corners)
        self.add(f'<polygon points="{pts}" fill="{RUNWAY}" stroke="#34363a" stroke-width="1"/>')
        # Centre-line dashes between the threshold areas.
        self.add(f'<line x1="{f(x1 + ux * 28)}" y1="{f(y1 + uy * 28)}" x2="{f(x2 - ux * 28)}" '
                 f'y2="{f(y2 - uy * 28)}" stroke="{MARK}" stroke-width="1" stroke-dasharray="8 6"/>')
        angle = math.degrees(math.atan2(dy, dx))
        for end, (ex, ey, sx, sy, label) in enumerate(
                [(x1, y1, ux, uy, labels[0]), (x2, y2, -ux, -uy, labels[1])]):
            if threshold_marks:
                for k in (-0.3, -0.1, 0.1, 0.3):
                    ox, oy = nx * hw * k * 2, ny * hw * k * 2
                    self.add(f'<line x1="{f(ex + sx * 3 + ox)}" y1="{f(ey + sy * 3 + oy)}" '
                             f'x2="{f(ex + sx * 11 + ox)}" y2="{f(ey + sy * 11 + oy)}" '
                             f'stroke="{MARK}" stroke-width="1.2"/>')
            if label:
                lx, ly = ex + sx * 19, ey + sy * 19
                # The number reads for an aircraft landing toward the other end.
                rot = math.degrees(math.atan2(sy, sx)) + 90
                # Kept upright on the screen.
                while rot > 90:
                    rot -= 180
                while rot < -90:
                    rot += 180
                self.add(f'<text x="{f(lx)}" y="{f(ly)}" font-family="{FONT}" font-size="{f(min(width * 0.6, 9))}" '
                         f'font-weight="bold" fill="{MARK}" text-anchor="middle" dominant-baseline="central" '
                         f'transform="rotate({f(rot)} {f(lx)} {f(ly)})">{label}</text>')
        del angle

    def hold_bar(self, x, y, heading, width=12):
        """Hold-short marking across a taxiway at (x, y) for traffic moving on `heading`."""
        rad = math.radians(heading)
        ux, uy = math.sin(rad), -math.cos(rad)
        nx, ny = -uy, ux
        for off in (-1.2, 1.2):
            cx, cy = x + ux * off, y + uy * off
            self.add(f'<line x1="{f(cx - nx * width / 2)}" y1="{f(cy - ny * width / 2)}" '
                     f'x2="{f(cx + nx * width / 2)}" y2="{f(cy + ny * width / 2)}" '
                     f'stroke="{YELLOW}" stroke-width="1"/>')

    def stand(self, x, y, heading, gate):
        """A parking stand: the lead-in line toward (x, y) on `heading` and the gate number."""
        rad = math.radians(heading)
        ux, uy = math.sin(rad), -math.cos(rad)
        self.add(f'<line x1="{f(x - ux * 14)}" y1="{f(y - uy * 14)}" x2="{f(x + ux * 10)}" '
                 f'y2="{f(y + uy * 10)}" stroke="{YELLOW}" stroke-width="1"/>')
        self.add(f'<line x1="{f(x + ux * 10 - uy * 4)}" y1="{f(y + uy * 10 + ux * 4)}" '
                 f'x2="{f(x + ux * 10 + uy * 4)}" y2="{f(y + uy * 10 - ux * 4)}" '
                 f'stroke="{YELLOW}" stroke-width="1.4"/>')
        tx, ty = x + ux * 17, y + uy * 17
        self.add(f'<text x="{f(tx)}" y="{f(ty)}" font-family="{FONT}" font-size="6" fill="#3b3b36" '
                 f'text-anchor="middle" dominant-baseline="central">{gate}</text>')

    def building(self, x, y, w, h, rotate=0, roof=BUILDING):
        cx, cy = x + w / 2, y + h / 2
        self.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" fill="{roof}" '
                 f'stroke="{BUILDING_EDGE}" stroke-width="1.2" transform="rotate({f(rotate)} {f(cx)} {f(cy)})"/>')
        self.add(f'<rect x="{f(x + 3)}" y="{f(y + 3)}" width="{f(w - 6)}" height="{f(h - 6)}" fill="none" '
                 f'stroke="{BUILDING_EDGE}" stroke-width="0.5" stroke-opacity="0.6" '
                 f'transform="rotate({f(rotate)} {f(cx)} {f(cy)})"/>')

    def helipad(self, x, y, r=10):
        self.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="{APRON}" stroke="{MARK}" stroke-width="1.2"/>')
        self.add(f'<text x="{f(x)}" y="{f(y)}" font-family="{FONT}" font-size="{r}" font-weight="bold" '
                 f'fill="{MARK}" text-anchor="middle" dominant-baseline="central">H</text>')

    def tower(self, x, y):
        self.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="6" fill="#cfcab9" stroke="{BUILDING_EDGE}" stroke-width="1.2"/>')
        self.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="3.5" fill="#4a6680"/>')

    def trees(self, points):
        for x, y, r in points:
            self.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{r}" fill="#4c6d34" stroke="#3c5828" stroke-width="1"/>')

    def svg(self):
        body = "\n  ".join(self.parts)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768">\n  '
                + body + "\n</svg>\n")


def airport1():
    g = Field()
    g.stripes()
    # Aprons: 1 north of 27R, 2 east of runway 18, 3 between runway 05 and the field's centre.
    g.apron([(335, 150), (500, 150), (500, 268), (335, 268)])
    g.apron([(580, 425), (680, 425), (680, 556), (580, 556)])
    g.apron([(390, 400), (470, 400), (475, 480), (430, 492), (385, 440)])
    # Runways.
    g.runway(700, 352, 180, 352, 16, ("27L", "09R"))
    g.runway(705, 308, 315, 308, 16, ("27R", "09L"))
    g.runway(558, 192, 559, 610, 16, ("18", "36"))
    g.runway(372, 596, 568, 436, 14, ("05", "23"))
    # Taxiways of the arrivals and departures.
    g.taxiway([(371, 352), (353, 329), (324, 305), (330, 300), (333, 258)])
    g.taxiway([(330, 308), (333, 258), (487, 258)])
    g.taxiway([(360, 235), (480, 235), (500, 231), (509, 225), (542, 220), (563, 220)])
    g.taxiway([(558, 549), (589, 549), (589, 446)])
    g.taxiway([(607, 540), (607, 446), (616, 440), (664, 396), (667, 372), (667, 349)])
    g.taxiway([(554, 449), (551, 434), (463, 436), (441, 451), (420, 468)])
    g.taxiway([(460, 456), (441, 472), (397.9, 494), (423, 532), (439, 549)])
    g.hold_bar(353, 329, 315)
    g.hold_bar(539, 220, 90)
    g.hold_bar(667, 375, 360)
    g.hold_bar(423, 532, 140)
    # Stands: (point, stand heading, gate).
    for x, gate in ((353, 1), (384, 2), (415, 3), (446, 4), (477, 0)):
        g.stand(x, 182, 360, gate)
    for y, gate in ((541, 8), (514, 7), (487, 6), (460, 5)):
        g.stand(657, y, 90, gate)
    g.stand(423, 409, 320, 9)
    g.stand(399, 429, 320, 10)
    # Buildings: the terminal north of apron 1, the pier east of apron 2, the tower.
    g.building(340, 112, 160, 32)
    g.building(684, 464, 26, 92)
    g.tower(620, 250)
    g.helipad(714, 448)
    g.trees([(80, 120, 14), (110, 150, 10), (900, 620, 16), (930, 660, 11), (120, 690, 13),
             (820, 120, 12), (860, 160, 9), (250, 470, 10)])
    return g


def airport2():
    g = Field()
    g.stripes()
    g.apron([(556, 150), (720, 150), (720, 305), (556, 305)])
    g.apron([(600, 110), (676, 110), (676, 150), (600, 150)])
    g.runway(662, 478, 868, 121, 16, ("03", "21"))
    g.runway(617, 475, 425, 142, 16, ("33", "15"))
    g.runway(440, 101, 870, 101, 16, ("09", "27"))
    g.taxiway([(438, 159), (564, 192), (712, 192), (785, 137), (812, 101)])
    g.taxiway([(849, 156), (712, 192)])
    g.taxiway([(576, 194), (576, 297)])
    g.taxiway([(700, 194), (700, 297)])
    g.taxiway([(575, 194), (621, 172), (648, 171), (702, 194)])
    g.taxiway([(562, 228), (562, 286), (572, 312), (631, 392), (614, 428), (606, 451)])
    g.taxiway([(715, 228), (715, 286), (705, 311), (646, 395), (665, 428), (673, 460)])
    g.taxiway([(658, 128), (483, 138), (479, 126), (458, 102)])
    g.hold_bar(615, 425, 190)
    g.hold_bar(664, 425, 170)
    g.hold_bar(482, 128, 310)
    for y, gate in ((287, 1), (258, 2), (229, 3)):
        g.stand(612, y, 90, gate)
    for y, gate in ((229, 6), (258, 7), (287, 8)):
        g.stand(665, y, 270, gate)
    g.stand(613, 213, 180, 4)
    g.stand(658, 212, 180, 5)
    g.building(627, 222, 24, 78)
    g.building(590, 60, 100, 26)
    g.tower(760, 250)
    g.helipad(638, 47)
    g.trees([(150, 400, 15), (190, 440, 11), (880, 620, 14), (920, 580, 10), (300, 650, 12),
             (90, 640, 16), (950, 300, 12)])
    return g


def airport3():
    g = Field()
    g.stripes()
    # The lake of the float-plane base on the west side.
    g.water([(60, 60), (200, 50), (215, 160), (190, 300), (150, 330), (70, 310), (40, 180)])
    g.apron([(495, 160), (560, 150), (620, 250), (575, 285), (510, 210)])
    g.apron([(370, 325), (505, 325), (505, 430), (370, 430)])
    g.runway(305, 398, 486, 88, 16, ("03", "21"))
    g.runway(556, 400, 379, 90, 16, ("33", "15"))
    g.runway(625, 305, 280, 305, 16, ("27", "09"))
    g.taxiway([(388, 105), (449, 107), (475, 114), (507, 170)])
    g.taxiway([(473, 111), (507, 170)])
    g.taxiway([(507, 170), (560, 262)])
    g.taxiway([(514, 208), (545, 261), (570, 286), (583, 307)])
    g.taxiway([(286, 303), (306, 345), (350, 338), (490, 339)])
    g.taxiway([(385, 374), (341, 384), (318, 383)])
    g.taxiway([(412, 348), (479, 348), (497, 358), (508, 389), (524, 385), (544, 384)])
    g.hold_bar(449, 107, 90)
    g.hold_bar(317, 340, 90)
    g.hold_bar(568, 283, 150)
    g.hold_bar(341, 384, 270)
    g.hold_bar(521, 385, 90)
    for (x, y), gate in (((561, 176), 1), ((576, 203), 2), ((592, 229), 3)):
        g.stand(x, y, 60, gate)
    g.stand(385, 418, 180, 4)
    g.stand(412, 398, 180, 5)
    g.stand(454, 398, 180, 6)
    g.stand(479, 418, 180, 7)
    g.building(590, 140, 70, 26, rotate=60)
    g.building(420, 440, 50, 22)
    g.tower(660, 380)
    g.helipad(340, 219)
    # The dock of the float base at the north end of its water lane.
    g.add(f'<rect x="118" y="96" width="30" height="12" fill="#8a6a45" stroke="#5e472d" stroke-width="1"/>')
    g.trees([(760, 640, 15), (800, 690, 11), (880, 470, 13), (930, 160, 14), (250, 620, 12),
             (700, 80, 10)])
    return g


def airport4():
    g = Field()
    g.stripes()
    g.apron([(520, 285), (630, 285), (630, 430), (520, 430)])
    g.runway(436, 239, 826, 261, 16, ("10", "28"))
    g.runway(497, 540, 846, 363, 16, ("06", "24"))
    g.taxiway([(794, 259), (750, 300), (718, 293), (601, 292), (620, 411)])
    g.taxiway([(819, 377), (766, 355), (718, 293)])
    g.taxiway([(580, 319), (560, 279), (498, 281), (484, 263), (462, 244)])
    g.taxiway([(598, 405), (599, 456), (533, 478), (534, 499), (528, 522)])
    g.hold_bar(488, 267, 309)
    g.hold_bar(536, 492, 208)
    for (x, y), gate in (((533, 329), 1), ((539, 357), 2), ((545, 386), 3), ((550, 415), 4)):
        g.stand(x, y, 258, gate)
    g.building(470, 315, 30, 110, rotate=-12)
    g.tower(680, 330)
    g.trees([(150, 420, 15), (200, 460, 10), (820, 560, 16), (860, 610, 12), (300, 120, 13),
             (900, 140, 11), (120, 640, 14)])
    return g


def airport5():
    g = Field(ground="#2f6794")
    # Long swell lines of the open sea; the carriers are scenery objects of their own.
    for i in range(0, 768, 24):
        g.add(f'<path d="M 0 {i} Q 256 {i + 8} 512 {i} T 1024 {i}" fill="none" stroke="#3a77a6" '
              f'stroke-width="2" stroke-opacity="0.5"/>')
    # The helipad platform.
    g.add('<rect x="505" y="634" width="60" height="60" fill="#6c6f73" stroke="#3c3f43" stroke-width="2"/>')
    g.helipad(535, 664, 16)
    return g


def airport6():
    g = Field(ground="#e9eef2")
    # Snow country: pale ground, darker forest clumps.
    g.apron([(240, 180), (395, 180), (395, 320), (270, 330), (240, 290)])
    g.runway(290, 412, 165, 60, 16, ("34", "16"))
    g.runway(455, 161, 105, 161, 16, ("27", "09"))
    g.taxiway([(174, 87), (207, 80), (224, 136), (236, 168), (252, 197), (290, 225), (293, 227)])
    g.taxiway([(122, 162), (125, 195), (185, 191), (220, 191), (252, 197)])
    g.taxiway([(293, 227), (284, 290)])
    g.taxiway([(293, 227), (349, 200)])
    g.taxiway([(274, 268), (272, 293), (308, 374), (311, 383), (297, 387), (276, 393)])
    g.taxiway([(309, 219), (327, 196), (350, 184), (449, 188), (452, 188), (447, 176), (446, 157)])
    g.hold_bar(224, 136, 160.4)
    g.hold_bar(185, 191, 90)
    g.hold_bar(308, 374, 160)
    g.hold_bar(449, 188, 90)
    for (x, y), gate in (((317, 299), 1), ((335, 275), 2), ((353, 251), 3), ((370, 227), 4)):
        g.stand(x, y, 126, gate)
    g.building(360, 270, 60, 26, rotate=-54)
    g.tower(430, 300)
    g.add('<g fill="#3f5b45" stroke="#2f4534" stroke-width="1">' + "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in
        ((600, 500, 18), (640, 540, 14), (700, 480, 16), (820, 300, 15), (860, 340, 12),
         (120, 560, 16), (160, 600, 12), (560, 90, 13), (900, 650, 17))) + '</g>')
    return g


def main():
    catalog = []
    for n, build in enumerate((airport1, airport2, airport3, airport4, airport5, airport6), start=1):
        name = f"Level_{n}_Background"
        file = f"level_{n}_background.svg"
        with open(os.path.join(HERE, file), "w") as out:
            out.write(build().svg())
        catalog.append({"name": name, "images": [f"airports/{file}"], "width": 1024, "height": 768})
    with open(os.path.join(HERE, "catalog.json"), "w") as out:
        out.write('{"assets": [\n  ' + ",\n  ".join(json.dumps(e) for e in catalog) + "\n]}\n")


if __name__ == "__main__":
    main()
