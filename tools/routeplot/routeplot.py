#!/usr/bin/env python3
"""Draws the route points of one airport over its background, to check that runways,
taxi lanes, stands and pads lie where the aircraft go.

    routeplot.py --airport 1 --out /tmp/a1.svg [--background assets/airports/level1.svg]
                 [--points tools/routeplot/points.txt] [--labels]
    rsvg-convert /tmp/a1.svg -o /tmp/a1.png

Sources, all read with regular expressions, nothing is compiled:
  - every point({x, y} ...) line of src/flightPlans/airportN/**/*.cpp, joined in file order
    (blue), the first point of each file marked with the route's name;
  - the drop rectangles {&Level::selectX, {x, y, w, h}} of the airport in
    src/levels/Airports.cpp (dashed yellow);
  - an optional points file for routes not written in C++ yet: lines
    "airport route x y kind", kind one of stand, gatecheck, taxi, push, hold, dep, heli,
    float, pad (coloured dots; dep points of one route are joined).
"""

import argparse
import collections
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sheet import inner, write  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
POINT = re.compile(r"point\(\{\s*(-?[\d.]+)\s*,\s*(-?[\d.]+)\s*\}")
DROP = re.compile(r"&Level::(select\w+),\s*\{\s*(-?[\d.]+),\s*(-?[\d.]+),\s*([\d.]+),\s*([\d.]+)\s*\}")
COLOURS = {"stand": "#ff3df5", "gatecheck": "#ff8c00", "taxi": "#00e5ff", "push": "#ffffff",
           "hold": "#ff2020", "dep": "#39ff14", "heli": "#ffd400", "float": "#7fdbff",
           "pad": "#ffd400"}


def cpp_routes(airport):
    routes = []
    for path in sorted(glob.glob(os.path.join(ROOT, "src", "flightPlans", f"airport{airport}", "**", "*.cpp"),
                                 recursive=True)):
        pts = [(float(x), float(y)) for x, y in POINT.findall(open(path, encoding="utf-8").read())]
        if pts:
            routes.append((os.path.splitext(os.path.basename(path))[0], pts))
    return routes


def drops(airport):
    text = open(os.path.join(ROOT, "src", "levels", "Airports.cpp"), encoding="utf-8").read()
    # The table holds one block per airport, each opening with "{N," and its background name.
    blocks = re.split(r"\n\s*\{(\d),\s*\n", text)
    for i in range(1, len(blocks) - 1, 2):
        if int(blocks[i]) == airport:
            return [(n, float(x), float(y), float(w), float(h)) for n, x, y, w, h in DROP.findall(blocks[i + 1])]
    return []


def extra_points(path, airport):
    out = []
    if not path:
        return out
    for line in open(path, encoding="utf-8"):
        parts = line.split()
        if len(parts) == 5 and not line.startswith("#") and int(parts[0]) == airport:
            out.append((parts[1], float(parts[2]), float(parts[3]), parts[4]))
    return out


def background(path):
    w, h, vb, body = inner(path)
    return f'<svg x="0" y="0" width="1024" height="768" viewBox="{vb}">{body}</svg>'


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--airport", type=int, required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--background")
    ap.add_argument("--points")
    ap.add_argument("--labels", action="store_true", help="write each point's route next to it")
    args = ap.parse_args(argv)
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768">']
    if args.background:
        s.append(background(args.background))
    else:
        s.append('<rect width="1024" height="768" fill="#4a5a3a"/>')
    for name, x, y, w, h in drops(args.airport):
        s.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" stroke="#ffe600" '
                 f'stroke-width="1" stroke-dasharray="4 3"/>')
        s.append(f'<text x="{x + 2}" y="{y - 2}" font-size="8" fill="#ffe600" font-family="DejaVu Sans">'
                 f'{name[len("select"):]}</text>')
    for name, pts in cpp_routes(args.airport):
        path = " ".join(f"{x:g},{y:g}" for x, y in pts)
        s.append(f'<polyline points="{path}" fill="none" stroke="#2f6bff" stroke-width="1" stroke-opacity="0.8"/>')
        for x, y in pts:
            s.append(f'<rect x="{x - 1.5}" y="{y - 1.5}" width="3" height="3" fill="#2f6bff"/>')
        if args.labels:
            x, y = pts[min(1, len(pts) - 1)]
            s.append(f'<text x="{x + 4}" y="{y + 3}" font-size="8" fill="#9fc0ff" font-family="DejaVu Sans">{name}</text>')
    extra = extra_points(args.points, args.airport)
    deps = collections.OrderedDict()
    for route, x, y, kind in extra:
        if kind == "dep":
            deps.setdefault(route.split("#")[0], []).append((x, y))
    for route, pts in deps.items():
        s.append(f'<polyline points="{" ".join(f"{x:g},{y:g}" for x, y in pts)}" fill="none" '
                 f'stroke="{COLOURS["dep"]}" stroke-width="0.8"/>')
    for route, x, y, kind in extra:
        c = COLOURS.get(kind, "#ffffff")
        s.append(f'<circle cx="{x:g}" cy="{y:g}" r="1.8" fill="{c}" stroke="#000" stroke-width="0.4"/>')
        if args.labels:
            s.append(f'<text x="{x + 3:g}" y="{y - 2:g}" font-size="5" fill="{c}" font-family="DejaVu Sans">'
                     f'{route.split("@")[-1].split("#")[-1]}</text>')
    s.append("</svg>")
    write(args.out, s)


if __name__ == "__main__":
    main(sys.argv[1:])
