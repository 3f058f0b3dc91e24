#!/usr/bin/env python3
"""Writes the small pictures that the form tests link in: a two-colour background bitmap,
a GIF whose right half is transparent, and a two-image icon. Run it again after changing it;
the files are committed."""
import struct
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "tools"))
import make_resources  # noqa: E402  (the program's own picture encoders)

BACKGROUND_TOP = (10, 120, 200)     # RGB, rows 0-39
BACKGROUND_BOTTOM = (200, 60, 20)   # rows 40-79
BACKGROUND_SIZE = (160, 80)


def background_bmp():
    width, height = BACKGROUND_SIZE
    return make_resources.encode_bmp(
        [[BACKGROUND_TOP if y < height // 2 else BACKGROUND_BOTTOM] * width for y in range(height)])


def banner_gif():
    # 20 x 10: the left half red, the right half palette entry 1, which is transparent.
    width, height = 20, 10
    palette = [(255, 0, 0), (192, 192, 192), (0, 0, 255), (0, 255, 0)]
    index = [[0 if x < width // 2 else 1 for x in range(width)] for _ in range(height)]
    return make_resources.encode_gif(index, palette, transparent_index=1)


def icon_image(size):
    # 32-bit image with a 1-bit mask: a green square on a transparent ground.
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            inside = size // 4 <= x < 3 * size // 4 and size // 4 <= y < 3 * size // 4
            xor += bytes((0, 160, 0, 255)) if inside else bytes(4)
    mask_row = ((size + 31) // 32) * 4
    mask = bytes(mask_row * size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + mask


def icon_file():
    images = [icon_image(32), icon_image(16)]
    entries, offset = b"", 6 + 16 * len(images)
    for size, image in zip((32, 16), images):
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(images)


if __name__ == "__main__":
    (HERE / "test_background.bmp").write_bytes(background_bmp())
    (HERE / "test_banner.gif").write_bytes(banner_gif())
    (HERE / "test_icon.ico").write_bytes(icon_file())
