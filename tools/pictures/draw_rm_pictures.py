#!/usr/bin/env python3
"""Draws the key pages' pictures of the RM property window as 8-bit RLE BMP files.

Run from the repository root; writes src/settings/rm/pictures/TeronRM*.bmp. The pictures are
committed; this script documents how they were drawn. Every key is drawn under the place
where the window puts its button, and a label plate under each name box and LED label, so
the places below follow the window's key layout tables (twips, 15 to a pixel)."""
import struct

from draw_device_pictures import Picture, WHITE, BLACK, GREY, DARK, LIGHT, RED, BLUE

BODY, PLATE, CYAN = (214, 214, 206), (250, 250, 244), (60, 190, 200)

# (left, top, width, height, colour) of the keys, and (left, top, height) of the plates.
RM_KEYS = [(1680, 1200, 975, 375, RED), (2160, 1800, 615, 255, BLUE), (2160, 2160, 615, 255, BLUE),
           (2160, 2490, 615, 255, BLUE), (4680, 3720, 615, 300, CYAN)] + \
          [(5280, t, 735, 255, BLUE) for t in (200, 530, 860, 1190, 1520, 1850, 2180, 2510, 2840, 3170)]
RM_PLATES = [(240, 1200, 375), (240, 1800, 270), (240, 2160, 270), (240, 2520, 270)] + \
            [(3480, t, 270) for t in (200, 530, 860, 1190, 1520, 1850, 2180, 2520, 2850, 3170)] + \
            [(240, 180, 270), (240, 510, 270)]
FM_KEYS = [(2840, 280, 520, 375, RED), (3360, 2280, 615, 255, BLUE), (3360, 2760, 615, 255, BLUE),
           (3360, 3240, 615, 255, BLUE), (240, 1920, 255, 660, GREY)]
FM_PLATES = [(2180, t, 270) for t in (2280, 2760, 3240, 3600, 1260, 1590, 1920)]
EXP_KEYS = [(2050, t, 600, 255, BLUE) for t in (200, 530, 860, 1190, 1520, 1850, 2180, 2510, 2840, 3170)]
EXP_PLATES = [(240, t, 375 if i == 0 else 270) for i, t in
              enumerate((200, 530, 860, 1190, 1520, 1850, 2180, 2520, 2850, 3170))]


def px(twips):
    return twips // 15


def device(width_twips, keys, plates, mic):
    p = Picture(px(width_twips), px(4095))
    p.rect(0, 0, p.w - 1, p.h - 1, BODY)
    p.rect(0, 0, p.w - 1, p.h - 1, DARK, fill=False)
    p.rect(1, 1, p.w - 2, p.h - 2, GREY, fill=False)
    for left, top, height in plates:
        x, y = px(left), px(top)
        p.rect(x - 1, y - 1, x + px(1095), y + px(height), PLATE)
        p.rect(x - 2, y - 2, x + px(1095) + 1, y + px(height) + 1, GREY, fill=False)
    for left, top, width, height, colour in keys:
        x, y, w, h = px(left), px(top), px(width), px(height)
        p.rect(x - 3, y - 3, x + w + 2, y + h + 2, DARK)
        p.rect(x - 2, y - 2, x + w + 1, y + h + 1, LIGHT)
        p.rect(x, y, x + w - 1, y + h - 1, colour)
    if mic:
        mx, my = mic
        p.rect(mx - 2, my, mx + 2, my + 40, DARK)  # gooseneck
        p.disc(mx, my, 10, DARK)
        p.disc(mx, my, 7, GREY)
    return p


def save_rle8(p, path):
    colours = sorted({c for row in p.px for c in row})
    index = {c: i for i, c in enumerate(colours)}
    data = b""
    for y in range(p.h - 1, -1, -1):
        row = [index[c] for c in p.px[y]]
        x = 0
        while x < len(row):
            n = 1
            while x + n < len(row) and n < 255 and row[x + n] == row[x]:
                n += 1
            data += bytes((n, row[x]))
            x += n
        data += b"\0\0"  # end of line
    data += b"\0\1"  # end of bitmap
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for (r, g, b) in colours)
    offset = 54 + len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, p.w, p.h, 1, 8, 1, len(data), 2835, 2835,
                       len(colours), 0)
    with open(path, "wb") as f:
        f.write(head + info + palette + data)


if __name__ == "__main__":
    out = "src/settings/rm/pictures/"
    save_rle8(device(6375, RM_KEYS, RM_PLATES, (150, 40)), out + "TeronRM650A.bmp")
    save_rle8(device(4335, FM_KEYS, FM_PLATES, (100, 40)), out + "TeronRM650AF.bmp")
    save_rle8(device(3135, EXP_KEYS, EXP_PLATES, None), out + "TeronRM660.bmp")
