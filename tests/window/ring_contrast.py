#!/usr/bin/env python3
"""Measures a focus ring on two pictures of the phone's screen.

Usage: ring_contrast.py RINGED PLAIN X Y W H SAMPLE_X SAMPLE_Y SHAPE

RINGED shows the focus on the control whose canvas rectangle (1080 x 1920,
y down) is X Y W H; PLAIN is the same screen with the focus elsewhere. The
pixels that differ between them near the control are its ring. SAMPLE_X
SAMPLE_Y is a canvas point of the control's own fill. SHAPE is "round",
"rounded" or "square".

On each of the four rays from the control's middle out through its edges,
some ring pixel must stand out by at least 3:1 both against what lies
there without the ring and against the control's fill. A round control's
ring stays within a band around its circle; a rounded one leaves the
corners of its bounding box clear. Prints the weakest ray's contrast; exits
1 with the reason when a check fails.
"""
import math
import subprocess
import sys

RING_REACH = 14  # pixels beyond the control's edge that the ring may take


def read(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return w, h, raw


def luminance(rgb):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main():
    if len(sys.argv) != 10:
        sys.exit(__doc__)
    ringed, plain = sys.argv[1], sys.argv[2]
    x, y, w, h, sx, sy = (float(v) for v in sys.argv[3:9])
    shape = sys.argv[9]
    width, height, a = read(ringed)
    width2, height2, b = read(plain)
    if (width, height) != (width2, height2):
        sys.exit(f"the pictures differ in size: {width}x{height} and {width2}x{height2}")
    scale = width / 1080.0

    def at(data, px, py):
        i = (py * width + px) * 3
        return tuple(data[i:i + 3])

    def ringed_at(px, py):
        return 0 <= px < width and 0 <= py < height and \
            max(abs(p - q) for p, q in zip(at(a, px, py), at(b, px, py))) > 24

    fill = at(a, int(sx * scale), int(sy * scale))
    left, top = x * scale, y * scale
    right, bottom = (x + w) * scale, (y + h) * scale
    mx, my = int((left + right) / 2), int((top + bottom) / 2)
    rays = {
        "left": [(px, my) for px in range(int(left) - RING_REACH, int(left) + 3)],
        "right": [(px, my) for px in range(int(right) - 3, int(right) + RING_REACH)],
        "top": [(mx, py) for py in range(int(top) - RING_REACH, int(top) + 3)],
        "bottom": [(mx, py) for py in range(int(bottom) - 3, int(bottom) + RING_REACH)],
    }
    weakest = math.inf
    for name, points in rays.items():
        best = 0.0
        for px, py in points:
            if ringed_at(px, py):
                ring = at(a, px, py)
                best = max(best, min(contrast(ring, at(b, px, py)), contrast(ring, fill)))
        if best < 3.0:
            sys.exit(f"on the {name} side the ring stands out by {best:.2f}:1 at most")
        weakest = min(weakest, best)

    if shape == "round":
        radius = min(right - left, bottom - top) / 2
        for py in range(int(top) - RING_REACH, int(bottom) + RING_REACH):
            for px in range(int(left) - RING_REACH, int(right) + RING_REACH):
                distance = math.hypot(px - mx, py - my)
                if distance > radius + RING_REACH and ringed_at(px, py):
                    sys.exit(f"a ring pixel at ({px},{py}) lies {distance - radius:.0f} px "
                             "off the round control")
    if shape == "rounded":
        for px, py in ((left, top), (right, top), (left, bottom), (right, bottom)):
            cx = int(px - 5 if px == left else px + 4)
            cy = int(py - 5 if py == top else py + 4)
            if ringed_at(cx, cy):
                sys.exit(f"the ring takes the corner ({cx},{cy}) of a rounded control")
    print(f"{weakest:.2f}")


if __name__ == "__main__":
    main()
