#!/usr/bin/env python3
"""Draws the connection screen's icons from simple shapes.

Writes assets/ui/*.png (icons, the window's among them); the flags come from
scripts/import_flags. Standard library only: PNG is written with zlib. Run
from anywhere; the output is deterministic, so re-running it leaves the tree
unchanged.
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SUPERSAMPLE = 3


def hex_rgb(value):
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def write_png(path, width, height, rgba_rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png)


def render(width, height, shade, corner=0.0):
    """shade(x, y) -> (r, g, b, a) with x, y in pixels; averaged over sub-samples."""
    rows = []
    n = SUPERSAMPLE
    offsets = [(i + 0.5) / n for i in range(n)]
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for oy in offsets:
                for ox in offsets:
                    x, y = px + ox, py + oy
                    if corner and not inside_rounded(x, y, width, height, corner):
                        continue
                    r, g, b, a = shade(x, y)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / (n * n)
            if acc[3] > 0:
                row += [round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(alpha * 255)]
            else:
                row += [0, 0, 0, 0]
        rows.append(row)
    return rows


def inside_rounded(x, y, w, h, r):
    cx = min(max(x, r), w - r)
    cy = min(max(y, r), h - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def in_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


# --- icons: white on transparent, tinted by the widget's colour ---


def power_icon(x, y, size):
    cx = cy = size / 2
    dx, dy = x - cx, y - cy
    r = math.hypot(dx, dy)
    stroke = size * 0.09
    ring = size * 0.36
    angle = math.degrees(math.atan2(dx, -dy))  # 0 at the top
    on_ring = abs(r - ring) < stroke / 2 and abs(angle) > 38
    on_bar = abs(dx) < stroke / 2 and size * 0.08 < y < cy + 0.02 * size
    # Round caps on the bar's top end.
    cap = math.hypot(dx, y - size * 0.08) < stroke / 2
    return 1.0 if on_ring or on_bar or cap else 0.0


def close_icon(x, y, size):
    c = size / 2
    dx, dy = x - c, y - c
    stroke = size * 0.1
    extent = size * 0.3
    if max(abs(dx), abs(dy)) > extent + stroke / 2:
        return 0.0
    return 1.0 if abs(dx - dy) / math.sqrt(2) < stroke / 2 or abs(dx + dy) / math.sqrt(2) < stroke / 2 else 0.0


def segment_distance(x, y, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(x - ax - t * vx, y - ay - t * vy)


def chevron_icon(x, y, size):
    # Points down: the list opens from here.
    u, v = x / size, y / size
    d = min(segment_distance(u, v, 0.25, 0.38, 0.5, 0.63), segment_distance(u, v, 0.5, 0.63, 0.75, 0.38))
    return 1.0 if d < 0.055 else 0.0


SHIELD = [(0.5, 0.08), (0.82, 0.2), (0.82, 0.48)]
for step in range(1, 13):
    t = step / 12
    # A quadratic curve from the right side down to the point.
    SHIELD.append(((1 - t) ** 2 * 0.82 + 2 * (1 - t) * t * 0.8 + t * t * 0.5,
                   (1 - t) ** 2 * 0.48 + 2 * (1 - t) * t * 0.78 + t * t * 0.94))
SHIELD += [(1 - px, py) for px, py in reversed(SHIELD[1:-1])]


def shield_icon(x, y, size):
    u, v = x / size, y / size
    if not in_polygon(u, v, SHIELD):
        return 0.0
    # A check mark cut out of the shield.
    d = min(segment_distance(u, v, 0.33, 0.5, 0.46, 0.63), segment_distance(u, v, 0.46, 0.63, 0.69, 0.38))
    return 0.0 if d < 0.05 else 1.0


def ring_icon(x, y, size):
    # A soft glow ring, for the pulse behind the connect button.
    c = size / 2
    r = math.hypot(x - c, y - c) / c
    if r > 1:
        return 0.0
    return max(0.0, 1 - abs(r - 0.86) / 0.14) ** 1.6


def arc_icon(x, y, size):
    # A comet-tailed arc for the spinner: bright at its head, fading behind.
    c = size / 2
    dx, dy = x - c, y - c
    r = math.hypot(dx, dy) / c
    stroke = 0.07
    if abs(r - 0.9) > stroke:
        return 0.0
    angle = (math.degrees(math.atan2(dx, -dy)) + 360) % 360  # clockwise from the top
    sweep = 280.0
    if angle > sweep:
        return 0.0
    edge = min(1.0, (stroke - abs(r - 0.9)) / 0.02)
    return edge * (angle / sweep) ** 1.5


def make_icon(name, mask, size=128):
    def shade(x, y):
        return (255, 255, 255, mask(x, y, size))

    write_png(os.path.join(ROOT, "assets", "ui", name + ".png"), size, size, render(size, size, shade))


def make_app_icon(size=128):
    # The window's icon: the white shield on the accent blue, in a rounded square.
    top, bottom = hex_rgb(0x4F86F7), hex_rgb(0x2A5BD7)

    def shade(x, y):
        t = y / size
        blue = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
        u, v = (x - size * 0.12) / 0.76, (y - size * 0.12) / 0.76
        if 0 <= u < size and 0 <= v < size and shield_icon(u, v, size):
            return (255, 255, 255, 1.0)
        return blue + (1.0,)

    write_png(os.path.join(ROOT, "assets", "ui", "app_icon.png"), size, size,
              render(size, size, shade, corner=size * 0.22))


def main():
    make_icon("power", power_icon)
    make_icon("close", close_icon)
    make_icon("chevron", chevron_icon)
    make_icon("shield", shield_icon)
    make_icon("ring", ring_icon, size=256)
    make_icon("arc", arc_icon, size=256)
    make_app_icon()


if __name__ == "__main__":
    main()
