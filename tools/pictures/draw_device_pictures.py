#!/usr/bin/env python3
"""Draws the device pictures of the system diagram as small 24-bit BMP files.

Run from the repository root; writes src/diagram/pictures/Teron*.bmp. The pictures are
committed; this script documents how they were drawn and redraws them after a change."""
import struct

WHITE, BLACK, GREY, DARK, LIGHT = (255, 255, 255), (0, 0, 0), (128, 128, 128), (64, 64, 64), (200, 200, 200)
BLUE, RED, GREEN, ORANGE = (40, 80, 200), (210, 30, 30), (40, 160, 60), (230, 140, 30)


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[WHITE] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c, fill=True):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if fill or x in (x0, x1) or y in (y0, y1):
                    self.put(x, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def save(self, path):
        row = (self.w * 3 + 3) & ~3
        data = b""
        for y in range(self.h - 1, -1, -1):
            line = b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in self.px[y])
            data += line + b"\0" * (row - len(line))
        head = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(path, "wb") as f:
            f.write(head + info + data)


def microphone():
    p = Picture(32, 32)
    p.rect(6, 26, 25, 30, DARK)          # desk base
    p.rect(8, 24, 23, 25, GREY)
    p.rect(15, 12, 16, 23, DARK)          # stem
    p.disc(16, 7, 5, GREY)                # head
    p.disc(16, 7, 3, LIGHT)
    p.rect(10, 27, 12, 28, GREEN)         # talk key
    return p


def music(contact):
    p = Picture(32, 23)
    p.rect(1, 3, 30, 20, DARK)
    p.rect(3, 5, 28, 14, LIGHT)
    p.disc(10, 10, 3, DARK)
    p.disc(21, 10, 3, DARK)
    p.rect(10, 16, 21, 18, GREY)
    if contact:
        p.rect(23, 0, 31, 8, RED)
        p.rect(25, 2, 29, 6, WHITE)
        p.rect(26, 3, 28, 5, RED)
    return p


def amplifier(w, h, stripe):
    p = Picture(w, h)
    p.rect(0, 0, w - 1, h - 1, DARK, fill=False)
    p.rect(1, 1, w - 2, h - 2, LIGHT)
    p.rect(2, 2, 6, h - 3, stripe)
    for i in range(4):
        p.disc(14 + i * 8, h // 2, 2, DARK)
    p.rect(w - 30, h // 2 - 2, w - 8, h // 2 + 1, GREEN)
    return p


def loudspeaker():
    p = Picture(32, 23)
    p.rect(6, 8, 12, 14, DARK)
    for i in range(9):
        p.rect(13 + i, 8 - i // 2 - 1, 13 + i, 14 + i // 2 + 1, GREY)
    for r, x in ((3, 25), (5, 27)):
        for dy in range(-r, r + 1):
            p.put(x + int((r * r - dy * dy) ** 0.5) // 2, 11 + dy, BLUE)
    return p


if __name__ == "__main__":
    out = "src/diagram/pictures/"
    microphone().save(out + "TeronRM.bmp")
    music(False).save(out + "TeronMusic.bmp")
    music(True).save(out + "TeronCMusic.bmp")
    amplifier(104, 15, ORANGE).save(out + "TeronSAmp.bmp")
    amplifier(100, 21, BLUE).save(out + "TeronAmp.bmp")
    loudspeaker().save(out + "TeronZone.bmp")
