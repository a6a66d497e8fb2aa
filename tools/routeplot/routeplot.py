#!/usr/bin/env python3
"""Draws the route points of one airport over its background, to check that runways,
taxi lanes, stands and pads lie where the aircraft go.

    routeplot.py --airport 1 --out /tmp/a1.svg [--background assets/airports/level1.svg]
                 [--sim build/test/tools/sim/sim | --dump dump.json] [--labels]
    rsvg-convert /tmp/a1.svg -o /tmp/a1.png

Everything drawn comes from the game itself, through the scenario runner's route dump
(`sim --routes N`): every registered route of the airport with its points in table order
(a line per route, its snap points as rings), the record's drop rectangles (dashed yellow,
with the panel text) and its gates' loading-bar places (magenta).
"""

import argparse
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sheet import inner, write  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PALETTE = ["#2f6bff", "#ff3b30", "#ffcc00", "#34c759", "#af52de", "#ff9500", "#5ac8fa", "#ff2d55"]


def load_dump(args):
    if args.dump:
        return json.load(open(args.dump, encoding="utf-8"))
    sim = args.sim or os.path.join(ROOT, "build", "test", "tools", "sim", "sim")
    out = subprocess.run([sim, "--routes", str(args.airport)], capture_output=True, text=True, check=True)
    return json.loads(out.stdout)


def background(path):
    w, h, vb, body = inner(path)
    return f'<svg x="0" y="0" width="1024" height="768" viewBox="{vb}">{body}</svg>'


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--airport", type=int, required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--background")
    ap.add_argument("--sim", help="the sim binary (default: build/test/tools/sim/sim)")
    ap.add_argument("--dump", help="a saved `sim --routes N` output instead of running sim")
    ap.add_argument("--labels", action="store_true", help="write each point's name next to it")
    args = ap.parse_args(argv)
    dump = load_dump(args)

    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="768" viewBox="0 0 1024 768">']
    if args.background:
        s.append(background(args.background))
    else:
        s.append('<rect width="1024" height="768" fill="#4a5a3a"/>')
    for r in dump["runways"]:
        x, y, w, h = r["rect"]
        s.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" stroke="#ffe600" '
                 f'stroke-width="1" stroke-dasharray="4 3"/>')
        s.append(f'<text x="{x + 2}" y="{y - 2}" font-size="8" fill="#ffe600" font-family="DejaVu Sans">'
                 f'{r["panelText"]}</text>')
    for g in dump["gates"]:
        x, y = g["bar"]
        s.append(f'<circle cx="{x:g}" cy="{y:g}" r="2" fill="#ff3df5"/>')
        s.append(f'<text x="{x + 3:g}" y="{y - 2:g}" font-size="6" fill="#ff3df5" font-family="DejaVu Sans">'
                 f'{g["gate"]}</text>')
    for i, route in enumerate(dump["routes"]):
        pts = route["points"]
        if not pts:
            continue
        c = PALETTE[i % len(PALETTE)]
        path = " ".join(f'{p["x"]:g},{p["y"]:g}' for p in pts)
        s.append(f'<polyline points="{path}" fill="none" stroke="{c}" stroke-width="1" stroke-opacity="0.8"/>')
        for p in pts:
            s.append(f'<rect x="{p["x"] - 1.5:g}" y="{p["y"] - 1.5:g}" width="3" height="3" fill="{c}"/>')
            if p["fixX"] or p["fixY"]:
                fx = p["fixX"] or p["x"]
                fy = p["fixY"] or p["y"]
                s.append(f'<circle cx="{fx:g}" cy="{fy:g}" r="2.5" fill="none" stroke="{c}" stroke-width="0.6"/>')
            if args.labels:
                s.append(f'<text x="{p["x"] + 3:g}" y="{p["y"] - 2:g}" font-size="5" fill="{c}" '
                         f'font-family="DejaVu Sans">{p["name"]}</text>')
        x, y = pts[min(1, len(pts) - 1)]["x"], pts[min(1, len(pts) - 1)]["y"]
        s.append(f'<text x="{x + 4:g}" y="{y + 3:g}" font-size="8" fill="{c}" font-family="DejaVu Sans">'
                 f'{route["name"]}</text>')
    s.append("</svg>")
    write(args.out, s)


if __name__ == "__main__":
    main(sys.argv[1:])
