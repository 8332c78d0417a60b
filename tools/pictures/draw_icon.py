#!/usr/bin/env python3
"""Draws the program's desktop icon: a horn loudspeaker wired to a main unit on a blue tile; and
the icon of its project files: the same tile, smaller, on a sheet with a folded corner.

Run from the repository root; writes desktop/icons/teron-<size>.png for the sizes the desktop
entry is installed with, and desktop/icons/teron.svg with the same shapes; and the project
file's icon as desktop/icons/teron-project-<size>.png and desktop/icons/teron-project.svg. The icons are
committed; this script documents how they were drawn and redraws them after a change. The PNG
files are written with zlib alone; each pixel is the mean of 4 x 4 samples, so edges are smooth."""
import math
import struct
import zlib

SIZES = (48, 64, 128, 256)
SAMPLES = 4

TILE, UNIT, FACE, SLOT = (30, 70, 140), (222, 226, 232), (70, 78, 92), (24, 28, 36)
HORN, CABLE, SOUND = (250, 250, 250), (170, 178, 190), (250, 200, 60)
LED_ON, LED_FAULT = (70, 200, 90), (240, 150, 40)
SHEET, SHEET_EDGE, FOLD = (250, 250, 250), (150, 156, 166), (205, 210, 218)


class RoundedRect:
    def __init__(self, x0, y0, x1, y1, r, colour):
        self.box, self.r, self.colour = (x0, y0, x1, y1), r, colour

    def covers(self, x, y):
        x0, y0, x1, y1 = self.box
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        dx = max(x0 + self.r - x, 0, x - (x1 - self.r))
        dy = max(y0 + self.r - y, 0, y - (y1 - self.r))
        return dx * dx + dy * dy <= self.r * self.r

    def moved(self, k, dx, dy):
        x0, y0, x1, y1 = self.box
        return RoundedRect(x0 * k + dx, y0 * k + dy, x1 * k + dx, y1 * k + dy, self.r * k, self.colour)

    def svg(self, s):
        x0, y0, x1, y1 = (v * s for v in self.box)
        return (f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" '
                f'rx="{self.r * s:g}" fill="{hex_colour(self.colour)}"/>')


class Disc:
    def __init__(self, cx, cy, r, colour):
        self.cx, self.cy, self.r, self.colour = cx, cy, r, colour

    def covers(self, x, y):
        return (x - self.cx) ** 2 + (y - self.cy) ** 2 <= self.r * self.r

    def moved(self, k, dx, dy):
        return Disc(self.cx * k + dx, self.cy * k + dy, self.r * k, self.colour)

    def svg(self, s):
        return (f'<circle cx="{self.cx * s:g}" cy="{self.cy * s:g}" r="{self.r * s:g}" '
                f'fill="{hex_colour(self.colour)}"/>')


class Polygon:
    def __init__(self, points, colour):
        self.points, self.colour = points, colour

    def covers(self, x, y):
        inside = False
        n = len(self.points)
        for i in range(n):
            (xa, ya), (xb, yb) = self.points[i], self.points[(i + 1) % n]
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                inside = not inside
        return inside

    def moved(self, k, dx, dy):
        return Polygon([(x * k + dx, y * k + dy) for x, y in self.points], self.colour)

    def svg(self, s):
        pts = " ".join(f"{x * s:g},{y * s:g}" for x, y in self.points)
        return f'<polygon points="{pts}" fill="{hex_colour(self.colour)}"/>'


class Arc:
    """A band of the given width around a circle, within half_angle degrees of the +x axis."""

    def __init__(self, cx, cy, r, width, half_angle, colour):
        self.cx, self.cy, self.r, self.width = cx, cy, r, width
        self.half, self.colour = math.radians(half_angle), colour

    def covers(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return abs(math.hypot(dx, dy) - self.r) <= self.width / 2 and abs(math.atan2(dy, dx)) <= self.half

    def moved(self, k, dx, dy):
        moved = Arc(self.cx * k + dx, self.cy * k + dy, self.r * k, self.width * k, 0, self.colour)
        moved.half = self.half
        return moved

    def svg(self, s):
        ends = [((self.cx + self.r * math.cos(a)) * s, (self.cy + self.r * math.sin(a)) * s)
                for a in (-self.half, self.half)]
        (xa, ya), (xb, yb) = ends
        return (f'<path d="M {xa:.3f} {ya:.3f} A {self.r * s:g} {self.r * s:g} 0 0 1 {xb:.3f} {yb:.3f}" '
                f'fill="none" stroke="{hex_colour(self.colour)}" stroke-width="{self.width * s:g}"/>')


def hex_colour(c):
    return "#%02x%02x%02x" % c


# The emblem in a unit square, drawn in this order: the tile, the cable from the unit up to the
# loudspeaker, the loudspeaker (driver and horn), its sound, and the main unit with its lamps.
SHAPES = [
    RoundedRect(0.06, 0.06, 0.94, 0.94, 0.16, TILE),
    RoundedRect(0.265, 0.40, 0.305, 0.62, 0.0, CABLE),
    RoundedRect(0.20, 0.26, 0.34, 0.42, 0.02, HORN),
    Polygon([(0.33, 0.30), (0.58, 0.15), (0.58, 0.53), (0.33, 0.38)], HORN),
    Arc(0.54, 0.34, 0.14, 0.045, 45, SOUND),
    Arc(0.54, 0.34, 0.24, 0.045, 45, SOUND),
    RoundedRect(0.14, 0.60, 0.86, 0.84, 0.03, UNIT),
    RoundedRect(0.18, 0.64, 0.82, 0.80, 0.02, FACE),
    Disc(0.25, 0.72, 0.03, LED_ON),
    Disc(0.34, 0.72, 0.03, LED_ON),
    Disc(0.43, 0.72, 0.03, LED_FAULT),
    RoundedRect(0.54, 0.69, 0.77, 0.75, 0.01, SLOT),
]


# The project file: a sheet with its top right corner folded over, edged in grey so that it
# shows on a white background, and the emblem on its lower half.
def sheet(inset, colour):
    return Polygon([(0.16 + inset, 0.03 + inset), (0.62, 0.03 + inset), (0.84 - inset, 0.25),
                    (0.84 - inset, 0.97 - inset), (0.16 + inset, 0.97 - inset)], colour)


PROJECT_SHAPES = [sheet(0.0, SHEET_EDGE), sheet(0.015, SHEET),
                  Polygon([(0.62, 0.03), (0.62, 0.25), (0.84, 0.25)], FOLD)] + \
    [shape.moved(0.58, 0.21, 0.36) for shape in SHAPES]


def pixel(shapes, px, py, size):
    """The mean colour and coverage of one pixel, from SAMPLES x SAMPLES samples."""
    r = g = b = hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = (px + (sx + 0.5) / SAMPLES) / size
            y = (py + (sy + 0.5) / SAMPLES) / size
            colour = None
            for shape in shapes:
                if shape.covers(x, y):
                    colour = shape.colour
            if colour:
                r, g, b, hits = r + colour[0], g + colour[1], b + colour[2], hits + 1
    if not hits:
        return (0, 0, 0, 0)
    return (round(r / hits), round(g / hits), round(b / hits), round(255 * hits / SAMPLES ** 2))


def png(shapes, size):
    rows = b""
    for py in range(size):
        rows += b"\0" + b"".join(struct.pack("BBBB", *pixel(shapes, px, py, size))
                                 for px in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    head = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows, 9)) + \
        chunk(b"IEND", b"")


def svg(shapes, size=256):
    body = "\n  ".join(shape.svg(size) for shape in shapes)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n  {body}\n</svg>\n')


if __name__ == "__main__":
    out = "desktop/icons/"
    for name, shapes in (("teron", SHAPES), ("teron-project", PROJECT_SHAPES)):
        for size in SIZES:
            with open(f"{out}{name}-{size}.png", "wb") as f:
                f.write(png(shapes, size))
        with open(f"{out}{name}.svg", "w") as f:
            f.write(svg(shapes))
