"""Checks tools/make_resources.py: it reproduces the committed pictures byte for byte, and
what it writes is well formed and looks as the window needs it to."""

import os
import random
import struct
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
RESOURCES_DIR = os.path.join(REPO, 'resources')
GENERATOR = os.path.join(REPO, 'tools', 'make_resources.py')
OUTPUTS = ['background.bmp', 'banner.gif', 'orvanel.ico', 'icon_32.bin', 'icon_16.bin',
           'icon_group.bin']

sys.dont_write_bytecode = True  # leave no cache in the source tree
sys.path.insert(0, os.path.dirname(GENERATOR))
import make_resources  # noqa: E402


def committed(name):
    with open(os.path.join(RESOURCES_DIR, name), 'rb') as f:
        return f.read()


# ---------------------------------------------------------------------------
# Decoders, written from the formats, not shared with the generator

def lzw_decode(data, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    pos, bits, nbits = 0, 0, 0
    width = min_code_size + 1
    table = None
    previous = None
    out = []
    while True:
        while nbits < width:
            if pos >= len(data):
                raise ValueError('code stream ends without an end code')
            bits |= data[pos] << nbits
            pos += 1
            nbits += 8
        code = bits & ((1 << width) - 1)
        bits >>= width
        nbits -= width
        if code == clear:
            table = [[i] for i in range(clear)] + [None, None]
            width = min_code_size + 1
            previous = None
            continue
        if table is None:
            raise ValueError('code stream does not start with a clear code')
        if code == end:
            return out
        if code < len(table) and table[code] is not None:
            entry = table[code]
            if previous is not None:
                table.append(previous + entry[:1])
        elif code == len(table) and previous is not None:
            entry = previous + previous[:1]
            table.append(entry)
        else:
            raise ValueError('code %d out of range' % code)
        out.extend(entry)
        previous = entry
        if len(table) == (1 << width) and width < 12:
            width += 1
        if len(table) > 4096:
            raise ValueError('table overflow: the encoder sent no clear code')


def decode_gif(gif):
    """(width, height, palette, transparent index, pixel indices); one frame."""
    assert gif[:6] == b'GIF89a'
    width, height, flags, _, _ = struct.unpack_from('<HHBBB', gif, 6)
    pos = 13
    palette = []
    if flags & 0x80:
        count = 2 << (flags & 7)
        palette = [tuple(gif[pos + 3 * i:pos + 3 * i + 3]) for i in range(count)]
        pos += 3 * count
    transparent = None
    frames = []
    while True:
        block = gif[pos]
        if block == 0x3B:
            pos += 1
            break
        if block == 0x21:
            label = gif[pos + 1]
            pos += 2
            if label == 0xF9 and gif[pos + 1] & 1:
                transparent = gif[pos + 4]
            while gif[pos]:
                pos += gif[pos] + 1
            pos += 1
        elif block == 0x2C:
            x, y, w, h, image_flags = struct.unpack_from('<HHHHB', gif, pos + 1)
            assert (x, y, w, h) == (0, 0, width, height)
            assert image_flags == 0, 'local table or interlacing'
            min_code_size = gif[pos + 10]
            pos += 11
            data = bytearray()
            while gif[pos]:
                data += gif[pos + 1:pos + 1 + gif[pos]]
                pos += gif[pos] + 1
            pos += 1
            frames.append(lzw_decode(bytes(data), min_code_size))
        else:
            raise ValueError('unknown block 0x%02X at %d' % (block, pos))
    assert pos == len(gif), 'bytes after the trailer'
    assert len(frames) == 1
    assert len(frames[0]) == width * height
    return width, height, palette, transparent, frames[0]


def decode_icon_image(data):
    """(size, [[colour index or None for transparent]], top row first)."""
    _, width, height, _, bits = struct.unpack_from('<IiiHH', data)
    assert height == 2 * width and bits == 4
    xor_row = ((width * 4 + 31) // 32) * 4
    and_row = ((width + 31) // 32) * 4
    xor_start = 40 + 16 * 4
    and_start = xor_start + xor_row * width
    assert len(data) == and_start + and_row * width
    rows = []
    for y in range(width):
        stored = width - 1 - y
        row = []
        for x in range(width):
            colour = data[xor_start + stored * xor_row + x // 2] >> (4 if x % 2 == 0 else 0) & 15
            masked = data[and_start + stored * and_row + x // 8] & (0x80 >> (x % 8))
            if masked:
                assert colour == 0, 'transparent pixel (%d, %d) would tint the screen' % (x, y)
                row.append(None)
            else:
                row.append(colour)
        rows.append(row)
    return width, rows


def read_bmp(data):
    """(header fields, rows of (r, g, b), top row first)."""
    magic, file_size, _, _, offset = struct.unpack_from('<2sIHHI', data)
    (info_size, width, height, planes, bits, compression, image_size, x_ppm, y_ppm, _,
     _) = struct.unpack_from('<IiiHHIIiiII', data, 14)
    fields = dict(magic=magic, file_size=file_size, offset=offset, info_size=info_size,
                  width=width, height=height, planes=planes, bits=bits,
                  compression=compression, image_size=image_size, x_ppm=x_ppm, y_ppm=y_ppm)
    row_size = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * row_size
        rows.append([tuple(reversed(data[start + 3 * x:start + 3 * x + 3]))
                     for x in range(width)])
    return fields, rows


NAVY, GREY, RED, WHITE = 4, 8, 9, 15


class GeneratorOutputTest(unittest.TestCase):
    def test_writes_exactly_the_committed_files(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([sys.executable, GENERATOR, '--out', out], check=True)
            self.assertEqual(sorted(os.listdir(out)), sorted(OUTPUTS))
            for name in OUTPUTS:
                with self.subTest(name=name), open(os.path.join(out, name), 'rb') as f:
                    self.assertEqual(f.read(), committed(name),
                                     '%s differs: run tools/make_resources.py' % name)


class BackgroundTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.fields, cls.rows = read_bmp(committed('background.bmp'))

    def test_is_an_uncompressed_bottom_up_24_bit_bitmap_at_96_dpi(self):
        f = self.fields
        self.assertEqual((f['magic'], f['offset'], f['info_size'], f['planes']),
                         (b'BM', 54, 40, 1))
        self.assertEqual((f['width'], f['height'], f['bits'], f['compression']),
                         (500, 200, 24, 0))
        self.assertEqual((f['x_ppm'], f['y_ppm']), (3780, 3780))
        self.assertEqual(f['image_size'], 500 * 3 * 200)
        self.assertEqual(f['file_size'], 54 + 500 * 3 * 200)

    def test_ground_behind_the_captions_is_light_and_quiet(self):
        # Black bold captions must read: no dark pixel and no busy pattern behind them.
        captions = {'CD Length:': (344, 96, 89, 25), 'Track #:': (368, 128, 65, 25),
                    'Num. ofTracks:': (328, 160, 105, 25)}
        for name, (x, y, w, h) in captions.items():
            with self.subTest(caption=name):
                luma = [0.299 * r + 0.587 * g + 0.114 * b
                        for row in self.rows[y:y + h] for r, g, b in row[x:x + w]]
                self.assertGreater(min(luma), 200)
                self.assertLess(max(luma) - min(luma), 24)


class BannerTest(unittest.TestCase):
    def test_decodes_to_417_by_69_about_three_quarters_transparent(self):
        width, height, palette, transparent, pixels = decode_gif(committed('banner.gif'))
        self.assertEqual((width, height, len(palette)), (417, 69, 64))
        self.assertEqual(transparent, 12)
        self.assertEqual(palette[12], (192, 192, 192))
        share = pixels.count(12) / len(pixels)
        self.assertGreater(share, 0.70)
        self.assertLess(share, 0.80)
        # The frame's edges are clear: the lettering stands inside the banner.
        rows = [pixels[y * width:(y + 1) * width] for y in range(height)]
        edges = rows[0] + rows[-1] + [row[0] for row in rows] + [row[-1] for row in rows]
        self.assertEqual(set(edges), {12})

    def test_lzw_round_trips(self):
        rng = random.Random(7)
        cases = {
            'one pixel': [5],
            'one colour': [3] * 5000,
            'two colours alternating': [0, 63] * 3000,
            # Noise fills the 4096-entry table several times over: clear codes mid-stream.
            'noise': [rng.randrange(64) for _ in range(40000)],
            'noise then runs': [rng.randrange(64) for _ in range(9000)] + [12] * 9000,
        }
        for name, pixels in cases.items():
            with self.subTest(case=name):
                encoded = make_resources.lzw_encode(pixels, 6)
                self.assertEqual(lzw_decode(encoded, 6), pixels)


class IconTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.images = {}
        for name in ('icon_32.bin', 'icon_16.bin'):
            size, rows = decode_icon_image(committed(name))
            cls.images[size] = rows

    def test_images_are_744_and_296_bytes_with_the_standard_16_colour_palette(self):
        vga = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
               (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
               (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
        for name, size in [('icon_32.bin', 744), ('icon_16.bin', 296)]:
            with self.subTest(name=name):
                data = committed(name)
                self.assertEqual(len(data), size)
                palette = [(data[40 + 4 * i + 2], data[40 + 4 * i + 1], data[40 + 4 * i])
                           for i in range(16)]
                self.assertEqual(palette, vga)

    def test_ico_file_and_group_directory_hold_the_same_two_images(self):
        ico = committed('orvanel.ico')
        group = committed('icon_group.bin')
        self.assertEqual(struct.unpack_from('<HHH', ico), (0, 1, 2))
        self.assertEqual(group[:6], ico[:6])
        for i, (name, size, rid) in enumerate([('icon_32.bin', 32, 30001),
                                              ('icon_16.bin', 16, 30002)]):
            with self.subTest(name=name):
                image = committed(name)
                w, h, colours, _, planes, bits, length, offset = struct.unpack_from(
                    '<BBBBHHII', ico, 6 + 16 * i)
                self.assertEqual((w, h, colours, planes, bits, length),
                                 (size, size, 16, 1, 4, len(image)))
                self.assertEqual(ico[offset:offset + length], image)
                self.assertEqual(struct.unpack_from('<BBBBHHIH', group, 6 + 14 * i),
                                 (size, size, 16, 0, 1, 4, len(image), rid))

    def test_mask_leaves_the_ground_transparent_around_the_map(self):
        for size, rows in self.images.items():
            with self.subTest(size=size):
                corners = [rows[0][0], rows[0][-1], rows[-1][0], rows[-1][-1]]
                self.assertEqual(corners, [None] * 4)
                self.assertEqual(set(rows[0] + rows[-1]), {None})
                self.assertIsNotNone(rows[size // 2][size // 2])
                share = sum(p is None for row in rows for p in row) / (size * size)
                self.assertGreater(share, 0.3)
                self.assertLess(share, 0.75)

    def test_map_shows_the_flag_with_a_grey_shadow_below(self):
        for size, rows in self.images.items():
            with self.subTest(size=size):
                used = {p for row in rows for p in row if p is not None}
                self.assertEqual(used, {NAVY, RED, WHITE, GREY})
                # The starred field sits in the north-west, the stripes fill the rest.
                flag_rows = [y for y in range(size) if any(p in (NAVY, RED, WHITE)
                                                           for p in rows[y])]
                top = flag_rows[0]
                self.assertIn(NAVY, rows[top + 1][:size // 2])
                self.assertNotIn(NAVY, rows[top + 1][size // 2:])
                # Under the lowest flag pixel of each column comes shadow or ground, and
                # along most of the lower edge it is shadow.
                shadowed = columns = 0
                for x in range(size):
                    ys = [y for y in range(size) if rows[y][x] in (NAVY, RED, WHITE)]
                    if not ys:
                        continue
                    columns += 1
                    below = rows[ys[-1] + 1][x]
                    self.assertIn(below, (GREY, None))
                    shadowed += below == GREY
                self.assertGreater(shadowed / columns, 0.8)


if __name__ == '__main__':
    unittest.main()
