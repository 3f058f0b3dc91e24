"""Checks the built Orvanel.exe: its headers, imports, icon group, version record, manifest
and pictures, read back with pe_reader.

    python3 test_orvanel_exe.py path/to/Orvanel.exe [unittest options]
"""

import os
import re
import struct
import sys
import unittest
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # leave no cache in the source tree
import pe_reader
from pe_reader import (RT_BITMAP, RT_GROUP_ICON, RT_ICON, RT_MANIFEST, RT_RCDATA, RT_VERSION)

RESOURCES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources')
EXE_PATH = None

LANG_NEUTRAL = 0
LANG_EN_US = 1033

# Windows' own DLLs the program may import. Anything else (the MinGW run-time DLLs above
# all) means the program would not start on a plain Windows.
SYSTEM_DLLS = {
    'kernel32.dll', 'user32.dll', 'gdi32.dll', 'winmm.dll', 'ole32.dll', 'oleaut32.dll',
    'windowscodecs.dll', 'comctl32.dll', 'msimg32.dll', 'uxtheme.dll', 'shell32.dll',
    'advapi32.dll', 'msvcrt.dll', 'shlwapi.dll', 'comdlg32.dll', 'version.dll', 'imm32.dll',
    'ntdll.dll', 'ucrtbase.dll',
}


def foreign_dlls(names):
    """The names that are not Windows' own DLLs."""
    return [n for n in names
            if n.lower() not in SYSTEM_DLLS and not n.lower().startswith('api-ms-win-crt-')]


def resource_id(name):
    """A number from resources/resource_ids.h, the one place the ids are kept."""
    with open(os.path.join(RESOURCES_DIR, 'resource_ids.h')) as f:
        match = re.search(r'#define\s+%s\s+(\d+)' % name, f.read())
    return int(match.group(1))


def committed(name):
    with open(os.path.join(RESOURCES_DIR, name), 'rb') as f:
        return f.read()


class OrvanelExeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.image = pe_reader.PeImage.from_file(EXE_PATH)
        cls.resources = cls.image.resources()

    def of_type(self, type_id):
        return {(name, lang): data for (t, name, lang), data in self.resources.items()
                if t == type_id}

    def test_is_a_32_bit_gui_program_with_image_version_1_0(self):
        self.assertEqual(self.image.magic, pe_reader.PE32_MAGIC)
        self.assertEqual(self.image.machine, pe_reader.IMAGE_FILE_MACHINE_I386)
        self.assertEqual(self.image.subsystem, pe_reader.IMAGE_SUBSYSTEM_WINDOWS_GUI)
        self.assertEqual((self.image.major_image_version, self.image.minor_image_version), (1, 0))

    def test_imports_only_windows_own_dlls(self):
        names = self.image.imported_dlls()
        self.assertIn('kernel32.dll', [n.lower() for n in names])
        self.assertEqual(foreign_dlls(names), [])

    def test_allow_list_rejects_the_mingw_run_time(self):
        cases = [
            (['KERNEL32.dll', 'USER32.dll', 'msvcrt.dll'], []),
            (['api-ms-win-crt-runtime-l1-1-0.dll'], []),
            (['kernel32.dll', 'libstdc++-6.dll'], ['libstdc++-6.dll']),
            (['libgcc_s_dw2-1.dll', 'libwinpthread-1.dll'],
             ['libgcc_s_dw2-1.dll', 'libwinpthread-1.dll']),
            (['kernel32.dll.evil', 'mci32.ocx'], ['kernel32.dll.evil', 'mci32.ocx']),
        ]
        for names, expected in cases:
            with self.subTest(names=names):
                self.assertEqual(foreign_dlls(names), expected)

    def test_icon_group_1_is_language_neutral_and_names_30001_and_30002(self):
        groups = self.of_type(RT_GROUP_ICON)
        self.assertEqual(list(groups), [(1, LANG_NEUTRAL)])
        entries = pe_reader.icon_group_entries(groups[(1, LANG_NEUTRAL)])
        # (width, height, bits per pixel, bytes, resource id)
        self.assertEqual([(w, h, bits, size, rid) for w, h, _, _, bits, size, rid in entries],
                         [(32, 32, 4, 744, 30001), (16, 16, 4, 296, 30002)])

    def test_icon_images_are_the_committed_4_bit_images(self):
        icons = self.of_type(RT_ICON)
        self.assertEqual(sorted(icons), [(30001, LANG_NEUTRAL), (30002, LANG_NEUTRAL)])
        for rid, size, name in [(30001, 32, 'icon_32.bin'), (30002, 16, 'icon_16.bin')]:
            with self.subTest(rid=rid):
                data = icons[(rid, LANG_NEUTRAL)]
                header_size, width, height, _, bits = struct.unpack_from('<IiiHH', data)
                self.assertEqual((header_size, width, height, bits), (40, size, 2 * size, 4))
                self.assertEqual(data, committed(name))

    def test_version_record(self):
        versions = self.of_type(RT_VERSION)
        self.assertEqual(list(versions), [(1, LANG_EN_US)])
        root, _ = pe_reader.parse_version_node(versions[(1, LANG_EN_US)])
        self.assertEqual(root.key, 'VS_VERSION_INFO')
        fixed = pe_reader.fixed_file_info(root)
        self.assertEqual(fixed, {
            'signature': 0xFEEF04BD, 'struct_version': 0x00010000,
            'file_version_ms': 0x00010000, 'file_version_ls': 0,
            'product_version_ms': 0x00010000, 'product_version_ls': 0,
            'file_flags_mask': 0, 'file_flags': 0, 'file_os': 4, 'file_type': 1,
            'file_subtype': 0, 'file_date_ms': 0, 'file_date_ls': 0})

        # The translation block comes first, then the string table.
        self.assertEqual([c.key for c in root.children], ['VarFileInfo', 'StringFileInfo'])
        var_file_info, string_file_info = root.children
        self.assertEqual([c.key for c in var_file_info.children], ['Translation'])
        self.assertEqual(var_file_info.children[0].value, struct.pack('<HH', 0x0409, 0x04B0))

        self.assertEqual([c.key for c in string_file_info.children], ['040904B0'])
        strings = [(s.key, s.text()) for s in string_file_info.children[0].children]
        self.assertEqual(strings, [
            ('ProductName', 'Orvanel'),
            ('FileVersion', '1.00'),
            ('ProductVersion', '1.00'),
            ('InternalName', 'Orvanel'),
            ('OriginalFilename', 'Orvanel.exe'),
        ])

    def test_manifest_asks_for_dpi_awareness_and_common_controls_6(self):
        manifests = self.of_type(RT_MANIFEST)
        self.assertEqual([name for name, _ in manifests], [1])
        root = ElementTree.fromstring(next(iter(manifests.values())))
        by_tag = {}
        for element in root.iter():
            by_tag.setdefault(element.tag.split('}')[-1], []).append(element)
        self.assertEqual([e.text.strip().lower() for e in by_tag['dpiAware']], ['true'])
        self.assertIn(('Microsoft.Windows.Common-Controls', '6.0.0.0'),
                      [(e.get('name'), e.get('version')) for e in by_tag['assemblyIdentity']])
        self.assertEqual([e.get('level') for e in by_tag['requestedExecutionLevel']],
                         ['asInvoker'])

    def test_background_bitmap_is_500_by_200_24_bit_bottom_up(self):
        bitmaps = self.of_type(RT_BITMAP)
        rid = resource_id('ORVANEL_BACKGROUND_BITMAP_ID')
        self.assertEqual([name for name, _ in bitmaps], [rid])
        data = next(iter(bitmaps.values()))
        _, width, height, _, bits, compression = struct.unpack_from('<IiiHHI', data)
        self.assertEqual((width, height, bits, compression), (500, 200, 24, 0))
        self.assertEqual(data, committed('background.bmp')[14:])  # less the file header

    def test_banner_is_a_gif_with_palette_entry_12_transparent(self):
        rid = resource_id('ORVANEL_BANNER_IMAGE_ID')
        gif = self.of_type(RT_RCDATA)[(rid, LANG_NEUTRAL)]
        self.assertEqual(gif[:6], b'GIF89a')
        width, height, flags = struct.unpack_from('<HHB', gif, 6)
        self.assertEqual((width, height), (417, 69))
        self.assertTrue(flags & 0x80, 'no global colour table')
        self.assertEqual(2 << (flags & 7), 64)
        self.assertEqual(tuple(gif[13 + 3 * 12:13 + 3 * 13]), (192, 192, 192))
        gce = 13 + 3 * 64
        self.assertEqual(gif[gce:gce + 3], b'\x21\xF9\x04')
        self.assertTrue(gif[gce + 3] & 1, 'no transparent colour')
        self.assertEqual(gif[gce + 6], 12)
        self.assertEqual(gif, committed('banner.gif'))


if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit('usage: test_orvanel_exe.py Orvanel.exe [unittest options]')
    EXE_PATH = sys.argv.pop(1)
    unittest.main()
