"""Starting Orvanel in an end-to-end session, and where its controls stand."""

import os
import re
import subprocess

import e2e

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RESOURCES = os.path.join(SOURCE_DIR, "resources")

# Control boxes in client pixels at 96 dpi: left, top, width, height.
BOXES = {
    "Text1": (432, 96, 49, 25),
    "mmcCD": (152, 128, 158, 41),
    "Label4": (456, 8, 17, 17),
    "Label3": (472, 8, 17, 17),
    "Label2": (328, 160, 105, 25),
    "lblNumTracks": (432, 160, 41, 25),
    "Image1": (40, 8, 417, 69),
    "Label1": (344, 96, 89, 25),
    "lblTrackNum": (432, 128, 41, 25),
    "lblTrack": (368, 128, 65, 25),
}

# A point of the window's own surface, covered by no control.
SURFACE = (20, 150)


def centre(name):
    left, top, width, height = BOXES[name]
    return left + width // 2, top + height // 2


def transport_button(index):
    """Centre of button index (0 Prev, 1 Next, 2 Play, ... 8 Eject) of the transport bar."""
    left, top, width, height = BOXES["mmcCD"]
    return left + (2 * index + 1) * width // 18, top + height // 2


class Disc:
    """A disc for the simulated CD driver: a description file and the driver's request log."""

    def __init__(self, session, description):
        self.path = os.path.join(session.artifacts, "disc.txt")
        self.log_path = os.path.join(session.artifacts, "cdaudio.log")
        self.describe(description)
        open(self.log_path, "w").close()

    def describe(self, description):
        with open(self.path, "w") as f:
            f.write(description + "\n")

    def env(self):
        return {"FAKECD_DISC": "Z:" + self.path.replace("/", "\\"),
                "FAKECD_LOG": "Z:" + self.log_path.replace("/", "\\")}

    def log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read().splitlines()

    def requests(self, pattern):
        return [line for line in self.log() if re.search(pattern, line)]


def start(session, disc=None, env=None):
    """Starts Orvanel and waits for its window; returns (process, window)."""
    extra = dict(env or {})
    if disc is not None:
        extra.update(disc.env())
    process = session.start(e2e.target("Orvanel"), env=extra)
    window = session.wait_window("Orvanel", timeout=30)
    return process, window


def screen_point(window, point):
    return window.client.left + point[0], window.client.top + point[1]


def bitmap_pixel(x, y):
    """RGB of the background bitmap at (x, y), from the file itself."""
    with open(os.path.join(RESOURCES, "background.bmp"), "rb") as f:
        data = f.read()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little", signed=True)
    height = int.from_bytes(data[22:26], "little", signed=True)
    stride = (width * 3 + 3) & ~3
    row = height - 1 - y  # rows stored bottom-up
    i = offset + row * stride + x * 3
    b, g, r = data[i:i + 3]
    return r, g, b


def banner_alpha(x, y):
    """Alpha (0 or 255) of the banner image at (x, y), read through ImageMagick."""
    out = subprocess.run(["convert", os.path.join(RESOURCES, "banner.gif"), "-alpha", "on",
                          "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "txt:-"],
                         check=True, stdout=subprocess.PIPE).stdout.decode()
    match = re.search(r"srgba\((\d+),(\d+),(\d+),([\d.]+)\)", out)
    if match:
        return 255 if float(match.group(4)) > 0.5 else 0
    return 0 if "none" in out else 255
