#!/usr/bin/env python3
"""Writes the small pictures that the form tests link in: a two-colour background bitmap,
a GIF whose right half is transparent, and a two-image icon. Run it again after changing it;
the files are committed."""
import struct
from pathlib import Path

HERE = Path(__file__).resolve().parent

BACKGROUND_TOP = (10, 120, 200)     # RGB, rows 0-39
BACKGROUND_BOTTOM = (200, 60, 20)   # rows 40-79
BACKGROUND_SIZE = (160, 80)


def background_bmp():
    width, height = BACKGROUND_SIZE
    row_bytes = (width * 3 + 3) & ~3
    rows = []
    for y in range(height - 1, -1, -1):  # bottom-up
        r, g, b = BACKGROUND_TOP if y < height // 2 else BACKGROUND_BOTTOM
        row = bytes((b, g, r)) * width
        rows.append(row + b"\0" * (row_bytes - len(row)))
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def gif_lzw(indices, min_code_size):
    """LZW with a clear code before every few codes, so the code width never grows."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    width = min_code_size + 1
    codes = []
    for i, index in enumerate(indices):
        if i % ((1 << width) - end - 2) == 0:
            codes.append(clear)
        codes.append(index)
    codes.append(end)
    out, bits, count = bytearray(), 0, 0
    for code in codes:
        bits |= code << count
        count += width
        while count >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        out.append(bits & 0xFF)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks += bytes((len(chunk),)) + chunk
    return bytes(blocks) + b"\0"


def banner_gif():
    # 20 x 10: the left half red, the right half palette entry 1, which is transparent.
    width, height = 20, 10
    palette = [(255, 0, 0), (192, 192, 192), (0, 0, 255), (0, 255, 0)]
    indices = [0 if x < width // 2 else 1 for y in range(height) for x in range(width)]
    data = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | 0x01, 0, 0)
    data += b"".join(bytes(c) for c in palette)
    data += b"\x21\xF9\x04\x01\x00\x00\x01\x00"  # graphic control: transparent index 1
    data += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
    data += b"\x02" + gif_lzw(indices, 2)
    return data + b"\x3B"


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
