"""The transport bar under real pointer input, against the simulated CD drive."""

import os
import subprocess
import unittest

import e2e

CAPTION_PREFIX = "Transport bar test"
BAR_LEFT, BAR_TOP, BAR_WIDTH, BAR_HEIGHT = 20, 30, 158, 41
BUTTONS = ["Prev", "Next", "Play", "Pause", "Back", "Step", "Stop", "Record", "Eject"]
BLACK = (0, 0, 0)


def button_centre(window, name):
    i = BUTTONS.index(name)
    left = BAR_LEFT + i * BAR_WIDTH // 9
    right = BAR_LEFT + (i + 1) * BAR_WIDTH // 9
    return window.client.left + (left + right) // 2, window.client.top + BAR_TOP + BAR_HEIGHT // 2


def button_face(window, name):
    """The inside of a button, its 3-D edge and focus rectangle left out, in screen pixels."""
    i = BUTTONS.index(name)
    left = window.client.left + BAR_LEFT + i * BAR_WIDTH // 9
    right = window.client.left + BAR_LEFT + (i + 1) * BAR_WIDTH // 9
    top = window.client.top + BAR_TOP
    return range(left + 4, right - 4), range(top + 4, top + BAR_HEIGHT - 4)


def event_count(session):
    for w in session.windows():
        if w["caption"].startswith(CAPTION_PREFIX):
            return int(w["caption"].rsplit(" ", 1)[1])
    return 0


def requests(log_path, words):
    if not os.path.exists(log_path):
        return []
    found = []
    with open(log_path) as log:
        for line in log:
            line = line.rstrip("\r\n")
            if line.split(" ", 1)[0] in words:
                found.append(line.replace(" wait", ""))
    return found


class TransportBarTest(unittest.TestCase):
    def start(self, session, disc):
        work = session.artifacts
        self.disc_path = os.path.join(work, "disc.txt")
        self.log_path = os.path.join(work, "fakecd.log")
        with open(self.disc_path, "w") as f:
            f.write(disc + "\n")
        env = {"FAKECD_DISC": e2e.windows_path(self.disc_path),
               "FAKECD_LOG": e2e.windows_path(self.log_path)}
        session.start(e2e.target("transport_bar_host"), env=env)
        # The caption counts status events: wait for the first, so the bar has been drawn.
        return session.wait_window(CAPTION_PREFIX + " 1")

    def wait_requests(self, expected):
        words = {line.split(" ", 1)[0] for line in expected}
        e2e.wait_until(lambda: requests(self.log_path, words) == expected, 10,
                       message="driver log %r, expected %r" % (requests(self.log_path, words),
                                                               expected))

    def test_pointer_presses_drive_the_disc(self):
        with e2e.Session(name="presses") as session:
            window = self.start(session, "tracks 4:05 3:30.20 5:12")
            transport = ["open", "play", "pause", "stop", "seek", "close"]

            session.click(*button_centre(window, "Play"))
            self.wait_requests(["open", "play"])
            session.click(*button_centre(window, "Next"))
            self.wait_requests(["open", "play", "play from=0x00000002"])
            session.click(*button_centre(window, "Stop"))
            self.wait_requests(["open", "play", "play from=0x00000002", "stop"])

            # A press that leaves the button before the release does nothing.
            x, y = button_centre(window, "Play")
            session.move(x, y)
            session.press()
            session.move(*button_centre(window, "Eject"))
            session.release()
            seen = event_count(session)
            e2e.wait_until(lambda: event_count(session) >= seen + 2, 10)
            self.assertEqual(requests(self.log_path, set(transport)),
                             ["open", "play", "play from=0x00000002", "stop"])

    def test_screenshot_of_the_bar(self):
        with e2e.Session(name="screenshot") as session:
            window = self.start(session, "tracks 4:05 3:30.20 5:12")
            shot = session.screenshot("bar")
            left, top = window.client.left + BAR_LEFT, window.client.top + BAR_TOP
            # Stopped with a disc: Play's triangle is dark, Pause's bars greyed.
            px, py = button_centre(window, "Play")
            self.assertEqual(shot.pixel(px, py), BLACK)
            qx, qy = button_centre(window, "Pause")
            self.assertNotEqual(shot.pixel(qx - 3, qy), BLACK)
            self.assertNotEqual(shot.pixel(qx - 3, qy), shot.pixel(left + 8, top + 3))
            # The raised edge: light at the top left, dark at the bottom right of each button.
            self.assertNotEqual(shot.pixel(left, top), shot.pixel(left + 16, top + 40))
            # For a look by eye: the bar alone, four times its size.
            subprocess.run(["convert", shot.path, "-crop", "%dx%d+%d+%d" % (
                BAR_WIDTH + 8, BAR_HEIGHT + 8, left - 4, top - 4), "+repage", "-scale", "400%",
                os.path.join(session.artifacts, "bar_only.png")], check=True)

    def test_no_disc_shows_every_button_disabled(self):
        with e2e.Session(name="no_disc") as session:
            window = self.start(session, "media absent")
            shot = session.screenshot("no_disc")
            for name in BUTTONS:
                xs, ys = button_face(window, name)
                dark = [(x, y) for y in ys for x in xs if shot.pixel(x, y) == BLACK]
                self.assertEqual(dark, [], name)


if __name__ == "__main__":
    unittest.main()
