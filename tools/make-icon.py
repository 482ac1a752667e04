#!/usr/bin/env python3
"""Draws the game's icon: data/icons/homestead.svg and a PNG for each size in data/icons/.

The SVG and the PNGs come from one list of shapes, so the scalable icon and the pixel ones show
the same picture. Only the standard library is used: the PNGs are rasterised here, with 4x4
samples a pixel, and written with zlib. Run it again after changing a shape:
    python3 tools/make-icon.py
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "icons")
SIZES = (48, 128, 256, 512)
VIEW = 512.0  # the shapes are laid out on a 512 x 512 canvas

SKY_TOP = (0x6f, 0xc3, 0xf2)
SKY_LOW = (0xc8, 0xec, 0xff)
GRASS = (0x5d, 0xb3, 0x4a)
GRASS_DARK = (0x3f, 0x8f, 0x35)
SUN = (0xff, 0xd5, 0x3d)
BARK = (0x6e, 0x41, 0x1f)
WOOD = (0xf0, 0xcc, 0x86)
RING = (0xc8, 0x93, 0x4f)
LEAF = (0x4c, 0xa8, 0x3c)

# The picture: a rounded tile of sky over a green hill, a sun, and the end of a cut log with
# its year rings and a sprout in the grass: the wood cutting that opens the menu, on the farm of the others.
CORNER = 96.0
SUN_C, SUN_R = (380.0, 130.0), 58.0
HILL_C, HILL_R = (256.0, 900.0), 560.0
LOG_C = (236.0, 318.0)
LOG_R = 150.0
BARK_W = 22.0
RINGS = (104.0, 70.0, 38.0)
RING_W = 7.0
LEAVES = (((382.0, 318.0), 30.0, 14.0, 0.55), ((426.0, 312.0), 30.0, 14.0, -0.55))
STEM = ((404.0, 380.0), (404.0, 322.0), 8.0)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def inside_rounded_square(x, y):
    dx = max(CORNER - x, 0.0, x - (VIEW - CORNER))
    dy = max(CORNER - y, 0.0, y - (VIEW - CORNER))
    return dx * dx + dy * dy <= CORNER * CORNER


def dist(p, c):
    return math.hypot(p[0] - c[0], p[1] - c[1])


def inside_ellipse(x, y, c, rx, ry, angle):
    ca, sa = math.cos(angle), math.sin(angle)
    lx = (x - c[0]) * ca + (y - c[1]) * sa
    ly = -(x - c[0]) * sa + (y - c[1]) * ca
    return (lx / rx) ** 2 + (ly / ry) ** 2 <= 1.0


def colour_at(x, y):
    """The colour at canvas point (x, y), y down, or None outside the tile."""
    if not inside_rounded_square(x, y):
        return None
    c = mix(SKY_TOP, SKY_LOW, y / VIEW)
    if dist((x, y), SUN_C) <= SUN_R:
        c = SUN
    d_hill = dist((x, y), HILL_C)
    if d_hill <= HILL_R:
        c = GRASS if d_hill <= HILL_R - 14.0 else GRASS_DARK
    (sx, sy0), (_, sy1), sw = STEM
    if abs(x - sx) <= sw / 2 and sy1 <= y <= sy0:
        c = LEAF
    for centre, rx, ry, angle in LEAVES:
        if inside_ellipse(x, y, centre, rx, ry, angle):
            c = LEAF
    d_log = dist((x, y), LOG_C)
    if d_log <= LOG_R:
        c = BARK if d_log > LOG_R - BARK_W else WOOD
        for r in RINGS:
            if abs(d_log - r) <= RING_W / 2:
                c = RING
    return c


def render(size):
    n = 4
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter: none
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(n):
                for sx in range(n):
                    x = (px + (sx + 0.5) / n) * VIEW / size
                    y = (py + (sy + 0.5) / n) * VIEW / size
                    c = colour_at(x, y)
                    if c is not None:
                        covered += 1
                        for i in range(3):
                            acc[i] += c[i]
            if covered:
                row += bytes(round(acc[i] / covered) for i in range(3))
                row.append(round(255 * covered / (n * n)))
            else:
                row += b"\0\0\0\0"
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
            chunk(b"IEND", b""))


def hexc(c):
    return "#%02x%02x%02x" % tuple(int(v) for v in c)


def svg():
    ring_circles = "\n".join(
        f'    <circle cx="{LOG_C[0]:g}" cy="{LOG_C[1]:g}" r="{r:g}" fill="none" stroke="{hexc(RING)}" '
        f'stroke-width="{RING_W:g}"/>' for r in RINGS)
    leaves = "\n".join(
        f'    <ellipse cx="{c[0]:g}" cy="{c[1]:g}" rx="{rx:g}" ry="{ry:g}" fill="{hexc(LEAF)}" '
        f'transform="rotate({math.degrees(a):.4g} {c[0]:g} {c[1]:g})"/>' for c, rx, ry, a in LEAVES)
    (sx, sy0), (_, sy1), sw = STEM
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- Homestead Arcade's icon, written by tools/make-icon.py -->
<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{hexc(SKY_TOP)}"/>
      <stop offset="1" stop-color="{hexc(SKY_LOW)}"/>
    </linearGradient>
    <clipPath id="tile">
      <rect width="512" height="512" rx="{CORNER:g}" ry="{CORNER:g}"/>
    </clipPath>
  </defs>
  <g clip-path="url(#tile)">
    <rect width="512" height="512" fill="url(#sky)"/>
    <circle cx="{SUN_C[0]:g}" cy="{SUN_C[1]:g}" r="{SUN_R:g}" fill="{hexc(SUN)}"/>
    <circle cx="{HILL_C[0]:g}" cy="{HILL_C[1]:g}" r="{HILL_R:g}" fill="{hexc(GRASS_DARK)}"/>
    <circle cx="{HILL_C[0]:g}" cy="{HILL_C[1]:g}" r="{HILL_R - 14.0:g}" fill="{hexc(GRASS)}"/>
    <rect x="{sx - sw / 2:g}" y="{sy1:g}" width="{sw:g}" height="{sy0 - sy1:g}" fill="{hexc(LEAF)}"/>
{leaves}
    <circle cx="{LOG_C[0]:g}" cy="{LOG_C[1]:g}" r="{LOG_R:g}" fill="{hexc(BARK)}"/>
    <circle cx="{LOG_C[0]:g}" cy="{LOG_C[1]:g}" r="{LOG_R - BARK_W:g}" fill="{hexc(WOOD)}"/>
{ring_circles}
  </g>
</svg>
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "homestead.svg"), "w", encoding="utf-8") as f:
        f.write(svg())
    for size in SIZES:
        with open(os.path.join(OUT, f"homestead-{size}.png"), "wb") as f:
            f.write(png(size, render(size)))


if __name__ == "__main__":
    main()
