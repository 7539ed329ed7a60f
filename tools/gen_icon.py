#!/usr/bin/env python3
"""Generate the program icon: the red piece on a transparent background.

Usage: python3 tools/gen_icon.py [outdir]

Writes kegelhatz-<n>.png for n in 16, 32, 48, 64, 128, 256 and kegelhatz.ico
(the 16, 32, 48 and 256 pictures, for the Windows build) into outdir, by
default packaging/icons/. The piece is the same figure the board shows
(tools/gen_assets.py), without its field, so desktops can place it on any
background. Standard library only; the output is the same on every run.
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_assets as ga  # noqa: E402  (the figure's geometry and shading)

SIZES = (16, 32, 48, 64, 128, 256)
ICO_SIZES = (16, 32, 48, 256)

# The figure's extent in the 36-unit cell of the board images.
TOP = ga.HEAD_Y - ga.HEAD_R
BOTTOM = ga.BASE_Y
# A little room round the figure so its outline is not cut at the edge.
MARGIN = 0.04


def supersample(size):
    # Small icons need more samples per pixel for a clean silhouette; big
    # ones have enough pixels of their own.
    return 6 if size <= 48 else 4 if size <= 128 else 3


def render_icon(size):
    """Rows of (r, g, b, a) bytes for a size x size icon."""
    figure = ga.Figure(ga.CX)
    stops = ga.PLAYERS["rot"]
    outline = ga.scale(stops["dark"], 0.45)
    units = (BOTTOM - TOP) / (1.0 - 2.0 * MARGIN)  # cell units across the icon
    k = units / size  # cell units per pixel
    x0 = ga.CX - units / 2.0
    y0 = TOP - MARGIN * units
    # The figure's dark outline is 0.9 cell units wide, which would swallow
    # a 16-pixel icon; keep it at least about one pixel and at most two.
    edge_w = min(max(figure.OUTLINE, 0.9 * k), 2.0 * k)
    n = supersample(size)
    offsets = [(i + 0.5) / n for i in range(n)]
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            r = g = b = 0.0
            hits = 0
            for oy in offsets:
                y = y0 + (py + oy) * k
                for ox in offsets:
                    x = x0 + (px + ox) * k
                    hit = figure.sample(x, y)
                    if hit is None:
                        continue
                    normal, edge = hit
                    c = ga.shade(stops, normal)
                    c = ga.mix(c, stops["dark"],
                               0.35 * ga.smoothstep(BOTTOM - 1.6, BOTTOM, y))
                    a = 1.0 - ga.smoothstep(edge_w - 0.35 * k, edge_w + 0.35 * k, edge)
                    c = ga.mix(c, outline, a)
                    r += c[0]
                    g += c[1]
                    b += c[2]
                    hits += 1
            if hits == 0:
                row.append((0, 0, 0, 0))
            else:
                # Colour is the mean over the covered samples (straight, not
                # premultiplied alpha, as PNG wants); coverage is the alpha.
                row.append((ga.to_byte(r / hits), ga.to_byte(g / hits),
                            ga.to_byte(b / hits), ga.to_byte(255.0 * hits / (n * n))))
        rows.append(row)
    return rows


def png_bytes(rows):
    """8-bit RGBA PNG, no filtering, fixed compression level."""
    height = len(rows)
    width = len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for px in row:
            raw += bytes(px)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico_bytes(pngs):
    """A Windows icon file whose entries are PNG pictures (size, bytes)."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = 6 + 16 * len(pngs)
    entries = b""
    data = b""
    for size, png in pngs:
        dim = 0 if size >= 256 else size  # 0 stands for 256 in the directory
        entries += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    return header + entries + data


def main(argv):
    if len(argv) > 2:
        sys.stderr.write("usage: gen_icon.py [outdir]\n")
        return 2
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outdir = argv[1] if len(argv) == 2 else os.path.join(root, "packaging", "icons")
    os.makedirs(outdir, exist_ok=True)
    pngs = {}
    for size in SIZES:
        pngs[size] = png_bytes(render_icon(size))
        with open(os.path.join(outdir, "kegelhatz-%d.png" % size), "wb") as f:
            f.write(pngs[size])
    with open(os.path.join(outdir, "kegelhatz.ico"), "wb") as f:
        f.write(ico_bytes([(s, pngs[s]) for s in ICO_SIZES]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
