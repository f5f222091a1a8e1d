#!/usr/bin/env python3
"""Draws the connection screen's pictures from simple shapes.

Writes assets/flags/<code>.png (one per country, 3:2 with rounded corners)
and assets/ui/*.png (icons, the window's among them). Standard library only: PNG is written with
zlib. Run from anywhere; the output is deterministic, so re-running it
leaves the tree unchanged.
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FLAG_W, FLAG_H = 240, 160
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


def star_points(cx, cy, outer, inner=None, rotation=-90.0):
    inner = inner if inner is not None else outer * 0.382
    pts = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = math.radians(rotation + k * 36)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return pts


def in_star(x, y, cx, cy, outer, rotation=-90.0):
    if (x - cx) ** 2 + (y - cy) ** 2 > outer * outer:
        return False
    return in_polygon(x, y, star_points(cx, cy, outer, rotation=rotation))


# --- flags: each maps (u, v) in [0, 1] x [0, 1] (v down) to a colour ---


def stripes_h(*colours, weights=None):
    weights = weights or [1] * len(colours)
    total = sum(weights)

    def flag(u, v):
        edge = 0.0
        for colour, weight in zip(colours, weights):
            edge += weight / total
            if v < edge:
                return colour
        return colours[-1]

    return flag


def stripes_v(*colours, weights=None):
    horizontal = stripes_h(*colours, weights=weights)
    return lambda u, v: horizontal(v, u)


def nordic(field, cross, border=None):
    # Cross centred at 3/8 of the width, as the flags of the north have it.
    def flag(u, v):
        x, y = u * 18, v * 12
        if border is not None:
            if abs(x - 6.5) < 1 or abs(y - 6) < 1:
                return cross
            if abs(x - 6.5) < 2 or abs(y - 6) < 2:
                return border
            return field
        if abs(x - 6.5) < 1.5 or abs(y - 6) < 1.5:
            return cross
        return field

    return flag


RED_US, BLUE_US, WHITE = hex_rgb(0xB22234), hex_rgb(0x3C3B6E), (255, 255, 255)
US_STARS = []
for row in range(9):
    for col in range(6 if row % 2 == 0 else 5):
        US_STARS.append(((col * 2 + (1 if row % 2 == 0 else 2)) / 12.0, (row + 1) / 10.0))


def united_states(u, v):
    canton_w, canton_h = 0.42, 7 / 13
    if u < canton_w and v < canton_h:
        su, sv = u / canton_w, v / canton_h
        for cx, cy in US_STARS:
            if abs(su - cx) < 0.06 and abs(sv - cy) < 0.07:
                if in_star(u * 3, v * 2, cx * canton_w * 3, cy * canton_h * 2, 0.043 * 2):
                    return WHITE
        return BLUE_US
    return RED_US if int(v * 13) % 2 == 0 else WHITE


def united_kingdom(u, v):
    blue, red = hex_rgb(0x012169), hex_rgb(0xC8102E)
    w, h = 45.0, 30.0
    x, y = u * w, v * h
    # Red and white crosses on top of everything.
    if abs(x - w / 2) < 3 or abs(y - h / 2) < 3:
        return red
    if abs(x - w / 2) < 5 or abs(y - h / 2) < 5:
        return WHITE
    norm = math.hypot(w, h)
    d1 = (x * h - y * w) / norm  # signed distance to the top-left to bottom-right diagonal
    d2 = (x * h + y * w - w * h) / norm  # to the bottom-left to top-right diagonal
    left = x < w / 2
    # The red saltire is offset: counterchanged around the centre.
    if (left and 0 < d1 < 2) or (not left and -2 < d1 < 0):
        return red
    if (left and -2 < d2 < 0) or (not left and 0 < d2 < 2):
        return red
    if abs(d1) < 3 or abs(d2) < 3:
        return WHITE
    return blue


MAPLE = [
    (0.0, -1.0), (0.09, -0.82), (0.22, -0.9), (0.18, -0.45), (0.37, -0.64), (0.42, -0.52),
    (0.62, -0.56), (0.55, -0.32), (0.66, -0.26), (0.36, 0.02), (0.42, 0.16), (0.04, 0.11),
    (0.04, 0.5), (-0.04, 0.5), (-0.04, 0.11), (-0.42, 0.16), (-0.36, 0.02), (-0.66, -0.26),
    (-0.55, -0.32), (-0.62, -0.56), (-0.42, -0.52), (-0.37, -0.64), (-0.18, -0.45),
    (-0.22, -0.9), (-0.09, -0.82),
]


def canada(u, v):
    red = hex_rgb(0xD52B1E)
    if u < 0.25 or u > 0.75:
        return red
    x, y = (u - 0.5) * 3 / 0.78, (v - 0.5) * 2 / 0.78 + 0.22
    return red if in_polygon(x, y, MAPLE) else WHITE


def switzerland(u, v):
    red = hex_rgb(0xDA291C)
    x, y = (u - 0.5) * 1.5, v - 0.5
    if (abs(x) < 0.1 and abs(y) < 0.31) or (abs(y) < 0.1 and abs(x) < 0.31):
        return WHITE
    return red


def japan(u, v):
    x, y = (u - 0.5) * 1.5, v - 0.5
    return hex_rgb(0xBC002D) if x * x + y * y < 0.3 ** 2 else WHITE


def crescent(x, y, cx, cy, r, shift, r_inner):
    inside_outer = (x - cx) ** 2 + (y - cy) ** 2 < r * r
    inside_inner = (x - cx - shift) ** 2 + (y - cy) ** 2 < r_inner * r_inner
    return inside_outer and not inside_inner


def turkey(u, v):
    red = hex_rgb(0xE30A17)
    x, y = u * 1.5, v
    if crescent(x, y, 0.5, 0.5, 0.25, 0.0625, 0.2):
        return WHITE
    if in_star(x, y, 0.83, 0.5, 0.125, rotation=180):
        return WHITE
    return red


def singapore(u, v):
    red = hex_rgb(0xEF3340)
    if v >= 0.5:
        return WHITE
    x, y = u * 1.5, v
    if crescent(x, y, 0.26, 0.25, 0.15, 0.055, 0.14):
        return WHITE
    for k in range(5):
        angle = math.radians(-90 + 72 * k)
        sx, sy = 0.36 + 0.08 * math.cos(angle), 0.25 + 0.08 * math.sin(angle)
        if in_star(x, y, sx, sy, 0.035):
            return WHITE
    return red


def india(u, v):
    navy = hex_rgb(0x000080)
    x, y = (u - 0.5) * 1.5, v - 0.5
    r = math.hypot(x, y)
    if 1 / 6 - 0.001 < v < 5 / 6:
        if 0.118 < r < 0.14 or r < 0.025:
            return navy
        if r < 0.125:
            angle = math.atan2(y, x) % (2 * math.pi / 24)
            if min(angle, 2 * math.pi / 24 - angle) * r < 0.006:
                return navy
    return stripes_h(hex_rgb(0xFF9933), WHITE, hex_rgb(0x138808))(u, v)


def brazil(u, v):
    green, yellow, blue = hex_rgb(0x009C3B), hex_rgb(0xFFDF00), hex_rgb(0x002776)
    x, y = (u - 0.5) * 1.5, v - 0.5
    if x * x + y * y < 0.22 ** 2:
        # The white band across the disc, an arc of a larger circle.
        d = math.hypot(x + 0.1, y - 0.55)
        return WHITE if 0.5 < d < 0.54 else blue
    if abs(x) / 0.62 + abs(y) / 0.42 < 1:
        return yellow
    return green


FLAGS = [
    ("us", "United States", united_states),
    ("gb", "United Kingdom", united_kingdom),
    ("ca", "Canada", canada),
    ("de", "Germany", stripes_h((0, 0, 0), hex_rgb(0xDD0000), hex_rgb(0xFFCE00))),
    ("fr", "France", stripes_v(hex_rgb(0x0055A4), WHITE, hex_rgb(0xEF4135))),
    ("nl", "Netherlands", stripes_h(hex_rgb(0xAE1C28), WHITE, hex_rgb(0x21468B))),
    ("se", "Sweden", nordic(hex_rgb(0x006AA7), hex_rgb(0xFECC00))),
    ("no", "Norway", nordic(hex_rgb(0xBA0C2F), hex_rgb(0x00205B), border=WHITE)),
    ("ch", "Switzerland", switzerland),
    ("jp", "Japan", japan),
    ("sg", "Singapore", singapore),
    ("in", "India", india),
    ("br", "Brazil", brazil),
    ("tr", "Turkey", turkey),
    ("it", "Italy", stripes_v(hex_rgb(0x009246), WHITE, hex_rgb(0xCE2B37))),
    ("es", "Spain", stripes_h(hex_rgb(0xAA151B), hex_rgb(0xF1BF00), hex_rgb(0xAA151B), weights=[1, 2, 1])),
]


def make_flag(code, draw):
    def shade(x, y):
        return (*draw(x / FLAG_W, y / FLAG_H), 1.0)

    write_png(os.path.join(ROOT, "assets", "flags", code + ".png"), FLAG_W, FLAG_H,
              render(FLAG_W, FLAG_H, shade, corner=14))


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
    for code, _name, draw in FLAGS:
        make_flag(code, draw)
    make_icon("power", power_icon)
    make_icon("close", close_icon)
    make_icon("chevron", chevron_icon)
    make_icon("shield", shield_icon)
    make_icon("ring", ring_icon, size=256)
    make_icon("arc", arc_icon, size=256)
    make_app_icon()


if __name__ == "__main__":
    main()
