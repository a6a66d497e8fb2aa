#!/usr/bin/env python3
"""Lays SVG pictures side by side on a coloured ground, each at its own size times a zoom,
so that a set of pictures can be looked at together:

    sheet.py --zoom 1 --out /tmp/sheet.svg a.svg b.svg ...
    rsvg-convert /tmp/sheet.svg -o /tmp/sheet.png

The pictures are copied in as nested <svg> elements, so the sheet needs no file links.
"""

import argparse
import re
import sys


def inner(path):
    text = open(path, encoding="utf-8").read()
    m = re.search(r"<svg\b([^>]*)>(.*)</svg>", text, re.S)
    if not m:
        raise SystemExit(f"{path}: no <svg> element")
    attrs, body = m.group(1), m.group(2)
    w = float(re.search(r'\bwidth="([\d.]+)', attrs).group(1))
    h = float(re.search(r'\bheight="([\d.]+)', attrs).group(1))
    vb = re.search(r'\bviewBox="([^"]+)"', attrs)
    return w, h, (vb.group(1) if vb else f"0 0 {w} {h}"), body


def write(path, lines):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--zoom", type=float, default=1)
    ap.add_argument("--columns", type=int, default=8)
    ap.add_argument("--ground", default="#6f8f4e")
    ap.add_argument("--out", required=True)
    ap.add_argument("files", nargs="+")
    args = ap.parse_args(argv)
    pics = [inner(f) for f in args.files]
    cell = max(max(w, h) for w, h, _, _ in pics) * args.zoom + 8
    cols = min(args.columns, len(pics))
    rows = (len(pics) + cols - 1) // cols
    W, H = cols * cell, rows * cell
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W:g}" height="{H:g}">',
           f'<rect width="{W:g}" height="{H:g}" fill="{args.ground}"/>']
    for i, (w, h, vb, body) in enumerate(pics):
        x = (i % cols) * cell + (cell - w * args.zoom) / 2
        y = (i // cols) * cell + (cell - h * args.zoom) / 2
        out.append(f'<svg x="{x:g}" y="{y:g}" width="{w * args.zoom:g}" height="{h * args.zoom:g}" '
                   f'viewBox="{vb}">{body}</svg>')
    out.append("</svg>")
    write(args.out, out)


if __name__ == "__main__":
    main(sys.argv[1:])
