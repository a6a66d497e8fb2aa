"""Smooth outlines shared by the picture scripts of the aircraft and airport areas."""

import math


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def smooth(ps, closed=True):
    """A Catmull-Rom curve through the points, as SVG path data of cubic Beziers."""
    n = len(ps)
    d = f"M{fmt(ps[0][0])},{fmt(ps[0][1])}"
    for i in (range(n) if closed else range(n - 1)):
        p0 = ps[(i - 1) % n] if closed or i > 0 else ps[0]
        p1 = ps[i]
        p2 = ps[(i + 1) % n]
        p3 = ps[(i + 2) % n] if closed or i + 2 < n else ps[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}"
    return d + (" Z" if closed else "")


def blob(cx, cy, r, rnd, n=9, jitter=0.25):
    """A closed, slightly irregular round outline; rnd is a random.Random."""
    ps = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + rnd.uniform(-jitter, jitter))
        ps.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return smooth(ps)
