"""Dragging the borderless window by its surface, "-" and "X", with real pointer input."""

import time
import unittest

import disc_app
import e2e

DISC = "tracks 4:05 3:30 5:12"


def drag(session, start, offset, button=1):
    """Presses a button at start, moves by offset in steps and ends the press."""
    x, y = start
    session.move(x, y)
    session.press(button)
    for step in range(1, 6):
        session.move(x + offset[0] * step // 5, y + offset[1] * step // 5)
    session.release(button)
    if button != 1:
        # The system's move loop ends only on a left-button release.
        session.click(x + offset[0], y + offset[1], button=1)
    time.sleep(0.3)


class Drag(unittest.TestCase):
    def test_any_button_on_the_surface_drags_the_window_with_the_mouse(self):
        with e2e.Session() as session:
            disc_app.start(session)
            for button, offset in ((1, (60, 40)), (3, (-50, 30)), (2, (40, -70))):
                with self.subTest(button=button):
                    before = session.probe("Orvanel").rect
                    drag(session, disc_app.screen_point(session.probe("Orvanel"),
                                                        disc_app.SURFACE), offset, button)
                    after = e2e.wait_until(
                        lambda: session.probe("Orvanel").rect != before and
                        session.probe("Orvanel").rect, timeout=5)
                    self.assertEqual((after.left - before.left, after.top - before.top), offset)
                    self.assertEqual((after.width, after.height), (500, 200))

    def test_a_press_on_a_control_starts_no_drag(self):
        with e2e.Session() as session:
            disc_app.start(session)
            before = session.probe("Orvanel").rect
            points = {name: disc_app.centre(name) for name in
                      ("Image1", "Label1", "lblTrack", "Label2", "lblTrackNum", "lblNumTracks",
                       "Text1", "Label4", "Label3", "mmcCD")}
            points["banner corner"] = (41, 9)  # a transparent part of the banner's box
            for name, point in points.items():
                with self.subTest(control=name):
                    drag(session, disc_app.screen_point(session.probe("Orvanel"), point),
                         (40, 30))
                    window = session.probe("Orvanel")
                    self.assertEqual(window.rect, before)
                    self.assertFalse(window.iconic)

    def test_status_events_go_on_while_a_drag_is_held(self):
        with e2e.Session() as session:
            disc = disc_app.Disc(session, DISC)
            _, window = disc_app.start(session, disc)
            x, y = disc_app.screen_point(window, disc_app.SURFACE)
            session.move(x, y)
            session.press(1)
            session.move(x + 20, y + 20)
            held = len(disc.requests(r"^status length"))
            time.sleep(3)
            during = len(disc.requests(r"^status length"))
            session.release(1)
            self.assertGreaterEqual(during - held, 2)


class MinimiseAndClose(unittest.TestCase):
    def test_minus_minimises_and_the_program_keeps_running(self):
        with e2e.Session() as session:
            process, window = disc_app.start(session)
            session.click(*disc_app.screen_point(window, disc_app.centre("Label4")))
            e2e.wait_until(lambda: session.probe("Orvanel", wait=1).iconic, timeout=5)
            time.sleep(1)
            self.assertTrue(process.running())

    def close(self, session, process, window, disc):
        session.click(*disc_app.screen_point(window, disc_app.centre("Label3")))
        process.wait(timeout=10)
        if disc is not None:
            self.assertTrue(disc.requests(r"^close"), disc.log())

    def test_x_closes_the_device_and_ends_the_program(self):
        with e2e.Session() as session:
            disc = disc_app.Disc(session, DISC)
            process, window = disc_app.start(session, disc)
            e2e.wait_until(lambda: disc.requests(r"^open"), timeout=5)
            self.close(session, process, window, disc)

    def test_x_while_the_disc_plays_gives_close_with_no_stop_before_it(self):
        with e2e.Session() as session:
            disc = disc_app.Disc(session, DISC)
            process, window = disc_app.start(session, disc)
            session.click(*disc_app.screen_point(window, disc_app.transport_button(2)))
            e2e.wait_until(lambda: disc.requests(r"^play"), timeout=5)
            self.close(session, process, window, disc)
            self.assertFalse(disc.requests(r"^stop"), disc.log())

    def test_x_when_the_device_never_opened_still_ends_the_program(self):
        with e2e.Session() as session:
            process, window = disc_app.start(session)  # no disc described: the open fails
            self.close(session, process, window, None)


if __name__ == "__main__":
    unittest.main()
