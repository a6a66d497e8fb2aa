#!/usr/bin/env python3
"""Builds the game's picture catalog.

Reads every area fragment (assets/<area>/catalog.json), rasterises each SVG that a
fragment names to a PNG under <out>/images/ with rsvg-convert, and writes one merged
<out>/catalog.json whose image paths point at the PNGs. Also writes <out>/images.json,
the pixel size of every PNG, which the asset tests check.

Sizes: an image that the asset shows whole is drawn at the asset's width x height times
its "pixelScale" (default 1). An image that the asset's frames cut windows from (a frame
with "src") is drawn at the SVG's own size times "pixelScale", and the windows, given in
SVG pixels in the fragment, are scaled with it into the PNG's pixels; the catalog keeps
"pixelScale" so that the renderer knows the PNG's pixels per design pixel. An asset without width/height takes the
size of its first image's SVG.

Only pictures that changed (or whose requested size changed) are drawn again; PNGs that
no fragment names any more are removed. Any fault in a fragment stops the build with a
message that names the file and the asset.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile

CATALOG_KEYS = {"name", "images", "width", "height", "originX", "originY", "pixelScale",
                "frames", "frameCount", "rotationFrames", "labels"}
FRAME_KEYS = {"image", "rotation", "scaleX", "src"}


class AssetError(Exception):
    pass


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssetError(f"{path}: not a PNG file")
    return struct.unpack(">II", head[16:24])


def is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def clean_number(v):
    """Whole numbers are written without a fraction."""
    if isinstance(v, float) and v.is_integer():
        return int(v)
    return v


class Builder:
    def __init__(self, source_dir, out_dir, rsvg, jobs):
        self.source_dir = os.path.abspath(source_dir)
        self.out_dir = os.path.abspath(out_dir)
        self.rsvg = rsvg
        self.jobs = max(1, jobs)
        # (source relative path, mode, a, b) -> png path relative to out_dir, where mode is
        # "size" (a x b pixels) or "zoom" (a = factor).
        self.renders = {}
        self.assets = []
        self.names = {}
        self.svg_sizes = {}

    # ---- reading fragments

    def read_fragment(self, path):
        where = os.path.relpath(path, self.source_dir)
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except json.JSONDecodeError as e:
            raise AssetError(f"assets/{where}: not valid JSON: {e}")
        if not isinstance(data, dict) or not isinstance(data.get("assets"), list):
            raise AssetError(f'assets/{where}: expected an object {{"assets": [...]}}')
        for index, entry in enumerate(data["assets"]):
            self.read_asset(where, index, entry)

    def read_asset(self, where, index, entry):
        if not isinstance(entry, dict):
            raise AssetError(f"assets/{where}: asset #{index + 1} is not an object")
        name = entry.get("name")
        if not isinstance(name, str) or not name:
            raise AssetError(f"assets/{where}: asset #{index + 1} has no name")
        ctx = f"assets/{where}: asset '{name}'"
        if name in self.names:
            raise AssetError(f"{ctx} is already defined in assets/{self.names[name]}")
        self.names[name] = where
        for key in entry:
            if key not in CATALOG_KEYS and not key.startswith("_"):
                raise AssetError(f"{ctx}: unknown key '{key}'")
        images = entry.get("images")
        if not isinstance(images, list) or not images or not all(isinstance(i, str) for i in images):
            raise AssetError(f"{ctx}: 'images' must be a non-empty list of paths")
        for key in ("width", "height", "originX", "originY", "pixelScale"):
            if key in entry and not is_number(entry[key]):
                raise AssetError(f"{ctx}: '{key}' must be a number")
        scale = entry.get("pixelScale", 1)
        if scale <= 0:
            raise AssetError(f"{ctx}: 'pixelScale' must be positive")
        frames = entry.get("frames", [])
        if not isinstance(frames, list):
            raise AssetError(f"{ctx}: 'frames' must be a list")
        windowed = set()
        for n, frame in enumerate(frames):
            if not isinstance(frame, dict):
                raise AssetError(f"{ctx}: frame #{n + 1} is not an object")
            for key in frame:
                if key not in FRAME_KEYS:
                    raise AssetError(f"{ctx}: frame #{n + 1} has unknown key '{key}'")
            image = frame.get("image", 0)
            if not isinstance(image, int) or not 0 <= image < len(images):
                raise AssetError(f"{ctx}: frame #{n + 1} names image {image}, "
                                 f"but the asset has {len(images)}")
            if "src" in frame:
                src = frame["src"]
                if not (isinstance(src, list) and len(src) == 4 and all(is_number(v) for v in src)):
                    raise AssetError(f"{ctx}: frame #{n + 1}: 'src' must be [x, y, w, h]")
                windowed.add(image)
        for key in ("frameCount", "rotationFrames"):
            if key in entry and (not isinstance(entry[key], int) or entry[key] < 1):
                raise AssetError(f"{ctx}: '{key}' must be a positive whole number")
        if "labels" in entry:
            labels = entry["labels"]
            if not isinstance(labels, dict) or not all(isinstance(v, int) for v in labels.values()):
                raise AssetError(f"{ctx}: 'labels' must map names to frame numbers")
            count = max(entry.get("rotationFrames", 0) + len(frames), entry.get("frameCount", 0), 1)
            for label, frame in labels.items():
                if not 1 <= frame <= count:
                    raise AssetError(f"{ctx}: label '{label}' names frame {frame}, "
                                     f"but the asset has {count}")

        sources = []
        for rel in images:
            full = os.path.normpath(os.path.join(self.source_dir, rel))
            if os.path.isabs(rel) or not full.startswith(self.source_dir + os.sep):
                raise AssetError(f"{ctx}: image '{rel}' must be a path inside assets/")
            if not os.path.isfile(full):
                raise AssetError(f"{ctx}: image '{rel}' not found (looked for {full})")
            if not rel.endswith(".svg"):
                raise AssetError(f"{ctx}: image '{rel}' is not an SVG file")
            sources.append(os.path.relpath(full, self.source_dir))
        self.assets.append({"ctx": ctx, "entry": entry, "sources": sources,
                            "windowed": windowed, "scale": scale})

    # ---- planning and drawing

    def svg_size(self, rel):
        """The SVG's own size in pixels, as rsvg-convert draws it at zoom 1."""
        if rel not in self.svg_sizes:
            with tempfile.TemporaryDirectory() as tmp:
                out = os.path.join(tmp, "size.png")
                self.run_rsvg(["-z", "1"], rel, out)
                self.svg_sizes[rel] = png_size(out)
        return self.svg_sizes[rel]

    def run_rsvg(self, args, rel, out):
        cmd = [self.rsvg, *args, "-o", out, os.path.join(self.source_dir, rel)]
        result = subprocess.run(cmd, capture_output=True, text=True)
        if result.returncode != 0 or not os.path.isfile(out):
            raise AssetError(f"assets/{rel}: rsvg-convert failed: {result.stderr.strip()}")

    def plan(self):
        """Decides every PNG to draw and writes the catalog entries."""
        sizes_needed = {}  # source -> set of render keys
        out_entries = []
        for asset in self.assets:
            entry, scale = asset["entry"], asset["scale"]
            width, height = entry.get("width"), entry.get("height")
            if width is None or height is None:
                if asset["windowed"]:
                    raise AssetError(f"{asset['ctx']}: 'width' and 'height' are needed "
                                     "when frames cut windows ('src') from an image")
                w, h = self.svg_size(asset["sources"][0])
                width = w if width is None else width
                height = h if height is None else height
            keys = []
            for i, rel in enumerate(asset["sources"]):
                if i in asset["windowed"]:
                    key = (rel, "zoom", scale, scale)
                else:
                    pw, ph = round(width * scale), round(height * scale)
                    if pw < 1 or ph < 1:
                        raise AssetError(f"{asset['ctx']}: drawn size {pw} x {ph} is empty")
                    key = (rel, "size", pw, ph)
                keys.append(key)
                sizes_needed.setdefault(rel, set()).add(key)
            out_entries.append((asset, width, height, keys))

        for rel, keys in sizes_needed.items():
            stem = os.path.splitext(rel)[0]
            several = len(keys) > 1
            for key in keys:
                if not several:
                    png = f"images/{stem}.png"
                elif key[1] == "size":
                    png = f"images/{stem}_{key[2]}x{key[3]}.png"
                else:
                    png = f"images/{stem}_x{clean_number(float(key[2]))}.png"
                self.renders[key] = png.replace(os.sep, "/")

        catalog = []
        for asset, width, height, keys in out_entries:
            entry, scale = asset["entry"], asset["scale"]
            out = {"name": entry["name"], "images": [self.renders[k] for k in keys],
                   "width": clean_number(width), "height": clean_number(height)}
            if scale != 1:
                out["pixelScale"] = clean_number(scale)
            for key in ("originX", "originY", "frameCount", "rotationFrames", "labels"):
                if key in entry:
                    out[key] = entry[key]
            if "frames" in entry:
                frames = []
                for frame in entry["frames"]:
                    f = dict(frame)
                    if "src" in f:
                        f["src"] = [clean_number(v * scale) for v in f["src"]]
                    frames.append(f)
                out["frames"] = frames
            catalog.append(out)
        return catalog

    def draw_all(self):
        manifest_path = os.path.join(self.out_dir, "images.json")
        old = {}
        if os.path.isfile(manifest_path):
            try:
                with open(manifest_path, encoding="utf-8") as f:
                    old = json.load(f).get("images", {})
            except (OSError, ValueError):
                old = {}

        todo = []
        for key, png in self.renders.items():
            rel = key[0]
            full_png = os.path.join(self.out_dir, png)
            src = os.path.join(self.source_dir, rel)
            previous = old.get(png, {})
            fresh = (os.path.isfile(full_png)
                     and os.path.getmtime(full_png) >= os.path.getmtime(src)
                     and previous.get("source") == rel
                     and previous.get("mode") == key[1]
                     and previous.get("args") == [key[2], key[3]])
            if not fresh:
                todo.append((key, png))

        def draw(item):
            (rel, mode, a, b), png = item
            full_png = os.path.join(self.out_dir, png)
            os.makedirs(os.path.dirname(full_png), exist_ok=True)
            tmp = full_png + ".tmp"
            args = ["-w", str(a), "-h", str(b)] if mode == "size" else ["-z", str(a)]
            self.run_rsvg(args, rel, tmp)
            os.replace(tmp, full_png)

        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            for future in [pool.submit(draw, item) for item in todo]:
                future.result()

        manifest = {}
        for key, png in sorted(self.renders.items(), key=lambda kv: kv[1]):
            w, h = png_size(os.path.join(self.out_dir, png))
            if key[1] == "size" and (w, h) != (key[2], key[3]):
                raise AssetError(f"assets/{key[0]}: drawn {w} x {h}, expected {key[2]} x {key[3]}")
            manifest[png] = {"source": key[0], "mode": key[1], "args": [key[2], key[3]],
                             "width": w, "height": h}
        self.remove_stale(set(self.renders.values()))
        write_json(manifest_path, {"images": manifest})
        return len(todo)

    def remove_stale(self, keep):
        images_dir = os.path.join(self.out_dir, "images")
        if not os.path.isdir(images_dir):
            return
        for root, _dirs, files in os.walk(images_dir, topdown=False):
            for name in files:
                full = os.path.join(root, name)
                rel = os.path.relpath(full, self.out_dir).replace(os.sep, "/")
                if rel not in keep:
                    os.remove(full)
            if root != images_dir and not os.listdir(root):
                os.rmdir(root)


def write_json(path, data):
    """Writes one entry per line, atomically, so a failed run never leaves half a file."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    (key, entries), = data.items()
    if isinstance(entries, dict):
        lines = [f" {json.dumps(k)}: {json.dumps(v)}" for k, v in entries.items()]
    else:
        lines = [f" {json.dumps(v)}" for v in entries]
    body = ",\n".join(lines)
    opening, closing = ("{", "}") if isinstance(entries, dict) else ("[", "]")
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(f"{{{json.dumps(key)}: {opening}\n{body}\n{closing}}}\n")
    os.replace(tmp, path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True, help="the assets/ source folder")
    parser.add_argument("--out", required=True, help="the build's asset folder")
    parser.add_argument("--rsvg", default=shutil.which("rsvg-convert") or "rsvg-convert")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("fragments", nargs="*", help="catalog.json fragments (default: every "
                        "assets/<area>/catalog.json)")
    args = parser.parse_args(argv)

    fragments = args.fragments
    if not fragments:
        fragments = sorted(
            os.path.join(args.source, d, "catalog.json") for d in os.listdir(args.source)
            if os.path.isfile(os.path.join(args.source, d, "catalog.json")))
    builder = Builder(args.source, args.out, args.rsvg, args.jobs)
    try:
        for fragment in sorted(fragments):
            builder.read_fragment(fragment)
        catalog = builder.plan()
        drawn = builder.draw_all()
    except AssetError as e:
        print(f"asset catalog: error: {e}", file=sys.stderr)
        return 1
    write_json(os.path.join(args.out, "catalog.json"), {"assets": catalog})
    print(f"asset catalog: {len(catalog)} assets from {len(fragments)} fragments, "
          f"{len(builder.renders)} pictures ({drawn} drawn)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
