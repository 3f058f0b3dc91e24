"""A small reader of 32-bit PE executables: headers, imported DLLs, resources and the
version record. Standard library only."""

import struct

RT_ICON = 3
RT_BITMAP = 2
RT_RCDATA = 10
RT_GROUP_ICON = 14
RT_VERSION = 16
RT_MANIFEST = 24

IMAGE_FILE_MACHINE_I386 = 0x14C
PE32_MAGIC = 0x10B
IMAGE_SUBSYSTEM_WINDOWS_GUI = 2


class PeFormatError(Exception):
    pass


class Section:
    def __init__(self, name, virtual_address, virtual_size, raw_offset, raw_size):
        self.name = name
        self.virtual_address = virtual_address
        self.virtual_size = virtual_size
        self.raw_offset = raw_offset
        self.raw_size = raw_size


class PeImage:
    def __init__(self, data):
        self.data = data
        if data[:2] != b'MZ':
            raise PeFormatError('no MZ header')
        pe_offset = self._u32(0x3C)
        if data[pe_offset:pe_offset + 4] != b'PE\0\0':
            raise PeFormatError('no PE signature')
        coff = pe_offset + 4
        (self.machine, section_count, _, _, _, optional_size,
         self.characteristics) = struct.unpack_from('<HHIIIHH', data, coff)
        optional = coff + 20
        self.magic = self._u16(optional)
        if self.magic != PE32_MAGIC:
            raise PeFormatError('not PE32: optional header magic 0x%X' % self.magic)
        self.major_image_version, self.minor_image_version = struct.unpack_from(
            '<HH', data, optional + 44)
        self.subsystem = self._u16(optional + 68)
        directory_count = self._u32(optional + 92)
        self.directories = [struct.unpack_from('<II', data, optional + 96 + 8 * i)
                            for i in range(directory_count)]
        self.sections = []
        table = optional + optional_size
        for i in range(section_count):
            entry = table + 40 * i
            name = data[entry:entry + 8].rstrip(b'\0').decode('ascii', 'replace')
            vsize, vaddr, rsize, roffset = struct.unpack_from('<IIII', data, entry + 8)
            self.sections.append(Section(name, vaddr, vsize, roffset, rsize))

    @classmethod
    def from_file(cls, path):
        with open(path, 'rb') as f:
            return cls(f.read())

    def _u16(self, offset):
        return struct.unpack_from('<H', self.data, offset)[0]

    def _u32(self, offset):
        return struct.unpack_from('<I', self.data, offset)[0]

    def offset_of(self, rva):
        for s in self.sections:
            if s.virtual_address <= rva < s.virtual_address + max(s.virtual_size, s.raw_size):
                delta = rva - s.virtual_address
                if delta >= s.raw_size:
                    raise PeFormatError('RVA 0x%X lies past the raw data of %s' % (rva, s.name))
                return s.raw_offset + delta
        raise PeFormatError('RVA 0x%X is in no section' % rva)

    def _c_string(self, rva):
        start = self.offset_of(rva)
        end = self.data.index(b'\0', start)
        return self.data[start:end].decode('ascii')

    def imported_dlls(self):
        """Names of the DLLs in the import directory, as written."""
        rva, size = self.directories[1] if len(self.directories) > 1 else (0, 0)
        if not rva:
            return []
        names = []
        entry = self.offset_of(rva)
        while True:
            fields = struct.unpack_from('<IIIII', self.data, entry)
            if not any(fields):
                return names
            names.append(self._c_string(fields[3]))
            entry += 20

    def resources(self):
        """{(type, name, language): bytes}; names and types are ints or strings."""
        rva, _ = self.directories[2] if len(self.directories) > 2 else (0, 0)
        if not rva:
            return {}
        base = self.offset_of(rva)
        found = {}

        def entries(directory):
            named, numbered = struct.unpack_from('<HH', self.data, base + directory + 12)
            for i in range(named + numbered):
                key, target = struct.unpack_from('<II', self.data, base + directory + 16 + 8 * i)
                if key & 0x80000000:
                    at = base + (key & 0x7FFFFFFF)
                    length = self._u16(at)
                    key = self.data[at + 2:at + 2 + 2 * length].decode('utf-16-le')
                yield key, target

        for type_id, types in entries(0):
            for name, names in entries(types & 0x7FFFFFFF):
                for language, leaf in entries(names & 0x7FFFFFFF):
                    if leaf & 0x80000000:
                        raise PeFormatError('resource tree deeper than three levels')
                    data_rva, data_size = struct.unpack_from('<II', self.data, base + leaf)
                    start = self.offset_of(data_rva)
                    found[(type_id, name, language)] = self.data[start:start + data_size]
        return found


# ---------------------------------------------------------------------------
# Resource formats

def icon_group_entries(data):
    """[(width, height, colour count, planes, bits per pixel, bytes, resource id)]."""
    reserved, kind, count = struct.unpack_from('<HHH', data, 0)
    if reserved != 0 or kind != 1:
        raise PeFormatError('not an icon group directory')
    if len(data) != 6 + 14 * count:
        raise PeFormatError('icon group of %d bytes for %d entries' % (len(data), count))
    result = []
    for i in range(count):
        w, h, colours, _, planes, bits, size, rid = struct.unpack_from('<BBBBHHIH', data,
                                                                       6 + 14 * i)
        result.append((w or 256, h or 256, colours, planes, bits, size, rid))
    return result


class VersionNode:
    def __init__(self, key, value_type, value, children):
        self.key = key
        self.value_type = value_type  # 1: text, 0: binary
        self.value = value  # bytes as stored
        self.children = children

    def text(self):
        """A text value without its terminating NUL."""
        text = self.value.decode('utf-16-le')
        if not text.endswith('\0'):
            raise PeFormatError('text value of %s has no terminating NUL' % self.key)
        return text[:-1]


def _align4(offset):
    return (offset + 3) & ~3


def parse_version_node(data, offset=0):
    """One node of a version record (VS_VERSIONINFO and its children)."""
    length, value_length, value_type = struct.unpack_from('<HHH', data, offset)
    if length < 6 or offset + length > len(data):
        raise PeFormatError('version node of length %d at %d' % (length, offset))
    end = offset + length
    key_start = offset + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b'\0\0':
        key_end += 2
    key = data[key_start:key_end].decode('utf-16-le')
    value_start = _align4(key_end + 2)
    # Text values count characters; binary ones count bytes.
    value_bytes = value_length * 2 if value_type == 1 else value_length
    value = data[value_start:value_start + value_bytes]
    if value_start + value_bytes > end:
        raise PeFormatError('value of %s runs past its node' % key)
    children = []
    child = _align4(value_start + value_bytes)
    while child < end:
        node, child_end = parse_version_node(data, child)
        children.append(node)
        child = _align4(child_end)
    return VersionNode(key, value_type, value, children), end


FIXED_FILE_INFO_FIELDS = ('signature', 'struct_version', 'file_version_ms', 'file_version_ls',
                          'product_version_ms', 'product_version_ls', 'file_flags_mask',
                          'file_flags', 'file_os', 'file_type', 'file_subtype',
                          'file_date_ms', 'file_date_ls')


def fixed_file_info(node):
    if len(node.value) != 52:
        raise PeFormatError('fixed part of %d bytes' % len(node.value))
    return dict(zip(FIXED_FILE_INFO_FIELDS, struct.unpack('<13I', node.value)))
