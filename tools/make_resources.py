#!/usr/bin/env python3
"""Draws Orvanel's pictures and icon and writes them into resources/.

Writes background.bmp (the window's background), banner.gif (the title banner),
orvanel.ico (the window and program icon) and the raw pieces the resource script
stores: icon_32.bin and icon_16.bin (the two icon images) and icon_group.bin (the
group directory that names them as resources 30001 and 30002).

Standard library only and deterministic: every run writes the same bytes.

    python3 tools/make_resources.py [--out DIR]
"""

import argparse
import math
import os
import struct
import sys

ICON_IMAGE_IDS = {32: 30001, 16: 30002}

# ---------------------------------------------------------------------------
# Drawing helpers

def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def inside_polygon(x, y, points):
    """Even-odd rule."""
    inside = False
    n = len(points)
    for i in range(n):
        x1, y1 = points[i]
        x2, y2 = points[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                inside = not inside
    return inside


def inside_rounded_rect(x, y, left, top, right, bottom, radius):
    """Pixel centre (x, y) inside [left, right) x [top, bottom) with rounded corners."""
    if not (left <= x < right and top <= y < bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    qx, qy = ax + t * dx - px, ay + t * dy - py
    return math.sqrt(qx * qx + qy * qy)


def distance_field(width, height, polylines, reach):
    """Distance from each pixel centre to the nearest polyline, up to reach."""
    field = [[reach] * width for _ in range(height)]
    for line in polylines:
        for (ax, ay), (bx, by) in zip(line, line[1:]):
            x0 = max(0, int(math.floor(min(ax, bx) - reach)))
            x1 = min(width - 1, int(math.ceil(max(ax, bx) + reach)))
            y0 = max(0, int(math.floor(min(ay, by) - reach)))
            y1 = min(height - 1, int(math.ceil(max(ay, by) + reach)))
            for y in range(y0, y1 + 1):
                row = field[y]
                for x in range(x0, x1 + 1):
                    d = segment_distance(x + 0.5, y + 0.5, ax, ay, bx, by)
                    if d < row[x]:
                        row[x] = d
    return field


def arc(cx, cy, rx, ry, start_deg, end_deg, steps=24):
    """Points of an elliptic arc; angles counter-clockwise with y pointing up."""
    points = []
    for i in range(steps + 1):
        a = math.radians(lerp(start_deg, end_deg, i / steps))
        points.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return points


# ---------------------------------------------------------------------------
# Background: 500 x 200, 24 bits per pixel

BACKGROUND_WIDTH, BACKGROUND_HEIGHT = 500, 200

# Panels laid around the window's controls (left, top, right, bottom in pixels): the
# captions and read-outs (x 328 to 481, y 96 to 185), the transport bar (152, 128, 158 x 41)
# and the "-" and "X" labels (456 to 489, y 8 to 25). The banner stands at 40, 8 over the
# header band.
CAPTION_PANEL = (322, 88, 493, 194)
TRANSPORT_WELL = (146, 122, 316, 175)
WINDOW_BUTTONS_PLATE = (453, 5, 492, 28)
HEADER_RULE_Y = 84
DISC_CENTRE, DISC_RADIUS, DISC_HUB, DISC_HOLE = (76.0, 142.0), 50.0, 17.0, 6.5

FRAME_DARK = (92, 100, 116)
RULE_DARK = (134, 144, 160)
HIGHLIGHT = (244, 246, 250)
EDGE = (128, 138, 154)


def draw_background():
    w, h = BACKGROUND_WIDTH, BACKGROUND_HEIGHT
    px = [[(0, 0, 0)] * w for _ in range(h)]

    # Calm blue-grey ground: a lighter header band over the banner, a soft gradient below.
    for y in range(h):
        if y < HEADER_RULE_Y:
            c = mix((224, 229, 237), (202, 209, 220), y / HEADER_RULE_Y)
        else:
            c = mix((196, 203, 214), (172, 180, 194), (y - HEADER_RULE_Y) / (h - HEADER_RULE_Y))
        px[y] = [c] * w
    px[HEADER_RULE_Y] = [RULE_DARK] * w
    px[HEADER_RULE_Y + 1] = [HIGHLIGHT] * w

    def panel(box, radius, fill_top, fill_bottom, top_left_edge, bottom_right_edge):
        left, top, right, bottom = box
        for y in range(top, bottom):
            fill = mix(fill_top, fill_bottom, (y - top) / max(1, bottom - top - 1))
            for x in range(left, right):
                cx, cy = x + 0.5, y + 0.5
                if not inside_rounded_rect(cx, cy, left, top, right, bottom, radius):
                    continue
                if not inside_rounded_rect(cx, cy, left + 1, top + 1, right - 1, bottom - 1,
                                           max(0, radius - 1)):
                    # The 1-pixel rim: lit or shaded by which half it lies in.
                    lit = min(x - left, y - top) < min(right - 1 - x, bottom - 1 - y)
                    px[y][x] = top_left_edge if lit else bottom_right_edge
                else:
                    px[y][x] = fill

    # A disc, faint, at the left: silver rings with a cool sheen that turns with the angle.
    dcx, dcy = DISC_CENTRE
    for y in range(int(dcy - DISC_RADIUS) - 1, int(dcy + DISC_RADIUS) + 2):
        for x in range(int(dcx - DISC_RADIUS) - 1, int(dcx + DISC_RADIUS) + 2):
            r = math.hypot(x + 0.5 - dcx, y + 0.5 - dcy)
            if r > DISC_RADIUS or r < DISC_HOLE:
                continue
            base = px[y][x]
            if r > DISC_RADIUS - 1.2 or r < DISC_HOLE + 1.0:
                px[y][x] = mix(base, EDGE, 0.8)
            elif r < DISC_HUB:
                px[y][x] = mix(base, (226, 230, 236), 0.55 if r > DISC_HUB - 1.2 else 0.35)
            else:
                angle = math.atan2(y + 0.5 - dcy, x + 0.5 - dcx)
                sheen = 0.5 + 0.5 * math.cos(2 * angle - 0.9)
                ring = 0.06 if int(r) % 6 == 0 else 0.0
                tint = mix((214, 220, 232), (240, 243, 248), sheen)
                px[y][x] = mix(base, tint, 0.55 + ring)

    # The well the transport bar sits in, sunk into the ground.
    panel(TRANSPORT_WELL, 4, (160, 169, 184), (176, 184, 198), (112, 122, 138), HIGHLIGHT)
    # The light, quiet panel behind the captions and read-outs, raised a little.
    panel(CAPTION_PANEL, 6, (244, 246, 249), (230, 234, 240), HIGHLIGHT, EDGE)
    # A small plate behind "-" and "X".
    panel(WINDOW_BUTTONS_PLATE, 4, (238, 241, 246), (226, 230, 237), HIGHLIGHT, EDGE)

    # A frame, since the window has none: a dark edge with a highlight inside it.
    for x in range(w):
        px[0][x] = px[h - 1][x] = FRAME_DARK
        px[1][x] = mix(px[1][x], HIGHLIGHT, 0.7)
    for y in range(h):
        px[y][0] = px[y][w - 1] = FRAME_DARK
        if 0 < y < h - 1:
            px[y][1] = mix(px[y][1], HIGHLIGHT, 0.7)
    return px


def encode_bmp(px):
    height, width = len(px), len(px[0])
    row_size = (width * 3 + 3) & ~3
    pixels = bytearray()
    for row in reversed(px):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(row_size - len(line))
        pixels += line
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 3780, 3780, 0, 0)
    offset = 14 + len(info)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    return header + info + bytes(pixels)


# ---------------------------------------------------------------------------
# Banner: GIF89a, 417 x 69, 64 colours, entry 12 transparent

BANNER_WIDTH, BANNER_HEIGHT = 417, 69
TRANSPARENT_INDEX = 12
TRANSPARENT_RGB = (192, 192, 192)

# Palette layout: 0 black, 1 the letters' outline, 2..3 shadow, 12 transparent silver,
# 16..47 the letters' fill from top to bottom, 48..63 a grey ramp; the rest a cool ramp.
OUTLINE_INDEX = 1
SHADOW_INDEX = 2
FILL_FIRST, FILL_COUNT = 16, 32


def banner_palette():
    palette = [mix((40, 48, 64), (200, 208, 224), i / 15) for i in range(16)]
    palette[0] = (0, 0, 0)
    palette[OUTLINE_INDEX] = (250, 251, 255)
    palette[SHADOW_INDEX] = (70, 78, 96)
    palette[3] = (110, 118, 136)
    palette[TRANSPARENT_INDEX] = TRANSPARENT_RGB
    for i in range(FILL_COUNT):
        t = i / (FILL_COUNT - 1)
        # Deep navy at the top of the letters, a brighter blue in the middle, navy again.
        palette.append(mix((22, 42, 104), (58, 112, 196), 1 - abs(2 * t - 1) ** 1.5))
    palette += [mix((0, 0, 0), (255, 255, 255), i / 15) for i in range(16)]
    assert len(palette) == 64
    return palette


# Letters as strokes in units of the x-height, baseline at y 0, y pointing up.
def glyph_strokes():
    o = [arc(0.62, 0.72, 0.62, 0.72, 0, 360, 48)]
    r = [[(0.0, 0.0), (0.0, 1.0)], arc(0.62, 0.45, 0.62, 0.52, 180, 80, 16)]
    v = [[(0.0, 1.0), (0.38, 0.0), (0.76, 1.0)]]
    a = [arc(0.4, 0.5, 0.4, 0.5, 0, 360, 32), [(0.8, 1.0), (0.8, 0.0)]]
    n = [[(0.0, 0.0), (0.0, 1.0)], arc(0.4, 0.55, 0.4, 0.45, 180, 0, 16) + [(0.8, 0.0)]]
    e = [[(0.04, 0.5), (0.84, 0.5)], arc(0.44, 0.5, 0.42, 0.5, 0, 315, 32)]
    l = [[(0.0, 0.0), (0.0, 1.5)]]
    # (strokes, advance) in x-height units
    return [(o, 1.24), (r, 0.62), (v, 0.76), (a, 0.8), (n, 0.8), (e, 0.86), (l, 0.0)]


BANNER_X_HEIGHT = 27.0
BANNER_BASELINE = 55.0
BANNER_LETTER_GAP = 0.42  # between letters, x-height units
BANNER_SLANT = 0.18
BANNER_STROKE = 6.0
BANNER_OUTLINE = 2.0
BANNER_SHADOW = (4, 3)


def banner_polylines():
    glyphs = glyph_strokes()
    unit = BANNER_X_HEIGHT
    total = sum(adv for _, adv in glyphs) + BANNER_LETTER_GAP * (len(glyphs) - 1)
    # Centre the word (its slant leans the top to the right).
    x_origin = (BANNER_WIDTH - total * unit) / 2 - BANNER_SLANT * unit * 0.7
    polylines = []
    pen = 0.0
    for strokes, advance in glyphs:
        for stroke in strokes:
            line = []
            for gx, gy in stroke:
                x = x_origin + (pen + gx + BANNER_SLANT * gy) * unit
                y = BANNER_BASELINE - gy * unit
                line.append((x, y))
            polylines.append(line)
        pen += advance + BANNER_LETTER_GAP
    # A thin rule under the word.
    polylines.append([(x_origin - 0.6 * unit, BANNER_BASELINE + 8.5),
                      (x_origin + (total + 0.4) * unit, BANNER_BASELINE + 8.5)])
    return polylines


def draw_banner():
    w, h = BANNER_WIDTH, BANNER_HEIGHT
    polylines = banner_polylines()
    word, underline = polylines[:-1], polylines[-1:]
    fill_r = BANNER_STROKE / 2
    out_r = fill_r + BANNER_OUTLINE
    reach = out_r + 1
    letters = distance_field(w, h, word, reach)
    rule = distance_field(w, h, underline, reach)
    sx, sy = BANNER_SHADOW
    top = BANNER_BASELINE - 1.5 * BANNER_X_HEIGHT - fill_r
    bottom = BANNER_BASELINE + fill_r

    index = [[TRANSPARENT_INDEX] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            d = letters[y][x]
            if d <= fill_r:
                t = min(1.0, max(0.0, (y + 0.5 - top) / (bottom - top)))
                index[y][x] = FILL_FIRST + int(round(t * (FILL_COUNT - 1)))
            elif d <= out_r:
                index[y][x] = OUTLINE_INDEX
            elif 0 <= y - sy and 0 <= x - sx and letters[y - sy][x - sx] <= out_r:
                index[y][x] = SHADOW_INDEX
            elif rule[y][x] <= 1.0:
                index[y][x] = SHADOW_INDEX if rule[y][x] <= 0.5 else 3
    return index


def lzw_encode(indices, min_code_size):
    """GIF flavour of LZW: variable code width from min_code_size + 1 up to 12 bits."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out = bytearray()
    bit_buffer, bit_count = 0, 0

    def emit(code, width):
        nonlocal bit_buffer, bit_count
        bit_buffer |= code << bit_count
        bit_count += width
        while bit_count >= 8:
            out.append(bit_buffer & 0xFF)
            bit_buffer >>= 8
            bit_count -= 8

    def fresh_table():
        return {(i,): i for i in range(clear)}

    width = min_code_size + 1
    table = fresh_table()
    next_code = end + 1
    emit(clear, width)
    current = (indices[0],)
    for k in indices[1:]:
        candidate = current + (k,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current], width)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table = fresh_table()
            next_code = end + 1
            width = min_code_size + 1
        current = (k,)
    emit(table[current], width)
    emit(end, width)
    if bit_count:
        out.append(bit_buffer & 0xFF)
    return bytes(out)


def encode_gif(index, palette, transparent_index=TRANSPARENT_INDEX):
    """A one-frame GIF89a; palette holds 4, 8, ... or 256 colours."""
    height, width = len(index), len(index[0])
    bits = max(2, (len(palette) - 1).bit_length())
    assert len(palette) == 1 << bits, 'the global colour table holds a power of two colours'
    min_code_size = bits
    flat = [i for row in index for i in row]
    data = lzw_encode(flat, min_code_size)
    gif = bytearray(b'GIF89a')
    # Logical screen: global table present, 8-bit colour resolution, 2^bits entries.
    gif += struct.pack('<HHBBB', width, height, 0x80 | (7 << 4) | (bits - 1), transparent_index,
                       0)
    for r, g, b in palette:
        gif += bytes((r, g, b))
    # Graphic control extension: no disposal, no delay, transparent colour index.
    gif += struct.pack('<BBBBHBB', 0x21, 0xF9, 4, 0x01, 0, transparent_index, 0)
    # Image descriptor: the whole screen, no local table, not interlaced.
    gif += struct.pack('<BHHHHB', 0x2C, 0, 0, width, height, 0)
    gif.append(min_code_size)
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        gif.append(len(chunk))
        gif += chunk
    gif.append(0)
    gif.append(0x3B)
    return bytes(gif)


# ---------------------------------------------------------------------------
# Icon: the contiguous United States filled with the flag, 32 x 32 and 16 x 16, 16 colours

VGA_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, NAVY, GREY, RED, WHITE = 0, 4, 8, 9, 15

# The 48 contiguous states, clockwise from Cape Flattery: (longitude, latitude), roughly.
US_OUTLINE = [
    (-124.7, 48.4), (-123.0, 49.0), (-95.2, 49.0), (-95.2, 49.4), (-94.6, 48.7),
    (-89.6, 48.0), (-88.0, 48.2), (-84.6, 46.5), (-82.5, 45.3), (-82.4, 43.0),
    (-83.1, 42.0), (-78.9, 42.9), (-79.2, 43.4), (-76.3, 44.2), (-74.7, 45.0),
    (-71.5, 45.0), (-70.8, 45.4), (-70.0, 46.7), (-69.2, 47.45), (-68.2, 47.35),
    (-67.8, 47.1), (-67.8, 45.7), (-67.0, 44.8), (-68.8, 44.3), (-70.2, 43.6),
    (-70.8, 42.9), (-71.0, 42.3), (-70.0, 42.05), (-70.6, 41.5), (-71.9, 41.3),
    (-74.0, 40.6), (-74.0, 40.0), (-74.9, 38.9), (-75.1, 38.4), (-76.0, 36.9),
    (-75.5, 35.2), (-76.5, 34.7), (-77.9, 33.9), (-79.2, 33.2), (-80.9, 32.1),
    (-81.4, 30.7), (-80.6, 28.4), (-80.1, 26.5), (-80.4, 25.2), (-81.1, 25.1),
    (-81.8, 26.1), (-82.7, 27.7), (-82.7, 28.9), (-83.7, 29.9), (-84.9, 29.7),
    (-86.5, 30.4), (-88.0, 30.7), (-89.6, 30.2), (-89.4, 29.0), (-90.5, 29.1),
    (-91.8, 29.5), (-93.8, 29.7), (-95.0, 29.3), (-96.6, 28.1), (-97.4, 27.0),
    (-97.2, 25.95), (-99.1, 26.4), (-99.5, 27.5), (-100.9, 29.4), (-102.4, 29.8),
    (-103.2, 28.97), (-104.5, 29.7), (-106.5, 31.8), (-108.2, 31.78), (-108.2, 31.33),
    (-111.1, 31.33), (-114.8, 32.5), (-117.1, 32.5), (-118.4, 33.8), (-120.6, 34.55),
    (-121.9, 36.6), (-122.5, 37.8), (-123.8, 39.8), (-124.4, 40.4), (-124.2, 42.0),
    (-124.5, 42.8), (-124.0, 46.2),
]


def albers(lon, lat):
    """Albers equal-area conic for the United States (parallels 29.5 and 45.5, meridian 96 W);
    x to the east, y to the south."""
    p1, p2, lat0, lon0 = (math.radians(v) for v in (29.5, 45.5, 23.0, -96.0))
    n = (math.sin(p1) + math.sin(p2)) / 2
    c = math.cos(p1) ** 2 + 2 * n * math.sin(p1)
    rho0 = math.sqrt(c - 2 * n * math.sin(lat0)) / n
    rho = math.sqrt(c - 2 * n * math.sin(math.radians(lat))) / n
    theta = n * (math.radians(lon) - lon0)
    return rho * math.sin(theta), -(rho0 - rho * math.cos(theta))


def us_outline_in_pixels(size):
    """The outline projected and fitted into the icon, leaving room for the shadow below and
    to the right."""
    projected = [albers(lon, lat) for lon, lat in US_OUTLINE]
    xs, ys = [p[0] for p in projected], [p[1] for p in projected]
    margin = 0.5
    shadow = size / 16
    fit = (size - 2 * margin - shadow) / (max(xs) - min(xs))
    map_height = (max(ys) - min(ys)) * fit
    top = (size - map_height - shadow) / 2
    return [(margin + (x - min(xs)) * fit, top + (y - min(ys)) * fit) for x, y in projected]


def draw_icon(size):
    """Colour indices, None where transparent."""
    outline = us_outline_in_pixels(size)
    inside = [[inside_polygon(x + 0.5, y + 0.5, outline) for x in range(size)] for y in range(size)]
    rows = [y for y in range(size) if any(inside[y])]
    cols = [x for x in range(size) if any(inside[y][x] for y in range(size))]
    top, height = rows[0], len(rows)
    left, width = cols[0], len(cols)

    stripe = 2 if size >= 32 else 1
    canton_w = int(round(width * 0.42))
    canton_h = stripe * ((height // stripe + 1) // 2) if size >= 32 else (height + 1) // 2
    shadow = max(1, size // 16)

    image = [[None] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if inside[y][x]:
                fy, fx = y - top, x - left
                if fy < canton_h and fx < canton_w:
                    # The starred field: stars on a staggered grid.
                    if size >= 32:
                        star = fy % 2 == 1 and (fx + (fy // 2) % 2 * 2) % 4 == 1
                    else:
                        star = fy % 2 == 1 and fx % 3 == 1
                    image[y][x] = WHITE if star else NAVY
                else:
                    image[y][x] = RED if (fy // stripe) % 2 == 0 else WHITE
            elif y >= shadow and x >= shadow and inside[y - shadow][x - shadow]:
                image[y][x] = GREY
            elif y >= 1 and inside[y - 1][x]:
                image[y][x] = GREY
    return image


def encode_icon_image(image):
    """BITMAPINFOHEADER (height doubled) + 16-entry palette + 4-bit colours + 1-bit mask."""
    size = len(image)
    xor_row = ((size * 4 + 31) // 32) * 4
    and_row = ((size + 31) // 32) * 4
    xor_bits, and_bits = bytearray(), bytearray()
    for row in reversed(image):  # bottom-up
        line = bytearray(xor_row)
        mask = bytearray(and_row)
        for x, colour in enumerate(row):
            if colour is None:
                mask[x // 8] |= 0x80 >> (x % 8)
                colour = BLACK
            line[x // 2] |= colour << (4 if x % 2 == 0 else 0)
        xor_bits += line
        and_bits += mask
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0,
                         len(xor_bits) + len(and_bits), 0, 0, 16, 0)
    palette = b''.join(bytes((b, g, r, 0)) for r, g, b in VGA_PALETTE)
    return header + palette + bytes(xor_bits) + bytes(and_bits)


def encode_ico(images):
    """images: list of (size, image bytes)."""
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    return bytes(out)


def encode_icon_group(images):
    """The RT_GROUP_ICON directory: like the file's, with resource ids instead of offsets."""
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    for size, data in images:
        out += struct.pack('<BBBBHHIH', size, size, 16, 0, 1, 4, len(data), ICON_IMAGE_IDS[size])
    return bytes(out)


# ---------------------------------------------------------------------------

def build_all():
    """File name -> bytes."""
    icons = [(size, encode_icon_image(draw_icon(size))) for size in (32, 16)]
    return {
        'background.bmp': encode_bmp(draw_background()),
        'banner.gif': encode_gif(draw_banner(), banner_palette()),
        'orvanel.ico': encode_ico(icons),
        'icon_32.bin': icons[0][1],
        'icon_16.bin': icons[1][1],
        'icon_group.bin': encode_icon_group(icons),
    }


def main(argv):
    default_out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources')
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--out', default=os.path.normpath(default_out),
                        help='folder to write into (default: resources/)')
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    for name, data in build_all().items():
        with open(os.path.join(args.out, name), 'wb') as f:
            f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
