"""The disc window as it first shows: place, styles, pictures, read-outs, Tab order, DPI."""

import unittest

import disc_app
import e2e


class WindowAtStart(unittest.TestCase):
    def check_window(self, session, window, scale=1.0):
        self.assertEqual(window.caption, "Orvanel")
        self.assertEqual((window.rect.width, window.rect.height),
                         (round(500 * scale), round(200 * scale)))
        self.assertEqual(window.client, window.rect, "no frame: the client area is the window")
        self.assertTrue(window.has_style(e2e.WS_POPUP))
        for bit in (e2e.WS_CAPTION, e2e.WS_THICKFRAME, e2e.WS_SYSMENU, e2e.WS_MINIMIZEBOX,
                    e2e.WS_MAXIMIZEBOX):
            self.assertFalse(window.style & bit, "style bit 0x%x" % bit)
        # No taskbar button: not an app window, and owned or a tool window.
        self.assertFalse(window.exstyle & e2e.WS_EX_APPWINDOW)
        self.assertTrue(window.owner or window.exstyle & e2e.WS_EX_TOOLWINDOW)

    def test_borderless_window_is_centred_on_screens_of_two_sizes(self):
        for width, height in ((1024, 768), (1280, 1024)):
            with self.subTest(screen=(width, height)), \
                    e2e.Session(screen="%dx%dx24" % (width, height)) as session:
                _, window = disc_app.start(session)
                self.check_window(session, window)
                self.assertEqual((window.rect.left, window.rect.top),
                                 ((width - 500) // 2, (height - 200) // 2))

    def test_pictures_show_and_read_outs_are_empty_white_boxes(self):
        with e2e.Session() as session:
            _, window = disc_app.start(session)
            edit = window.child(class_name="Edit")
            self.assertIsNotNone(edit, window.children)
            self.assertEqual(edit.text, "")
            self.assertEqual(
                (edit.rect.left - window.client.left, edit.rect.top - window.client.top,
                 edit.rect.width, edit.rect.height), disc_app.BOXES["Text1"])
            e2e.wait_until(lambda: session.screenshot().pixel(
                *disc_app.screen_point(window, (5, 190))) == disc_app.bitmap_pixel(5, 190))
            shot = session.screenshot("start")

            def at(x, y):
                return shot.pixel(*disc_app.screen_point(window, (x, y)))

            # The background bitmap, where nothing covers it.
            for x, y in ((5, 190), (120, 100), (495, 195), (330, 40 + 69 + 5)):
                self.assertEqual(at(x, y), disc_app.bitmap_pixel(x, y), (x, y))
            # Where the banner is transparent, the background shows through.
            transparent = [(x, y) for x, y in ((41, 9), (45, 75), (450, 10), (455, 70))
                           if disc_app.banner_alpha(x - 40, y - 8) == 0]
            self.assertTrue(transparent)
            for x, y in transparent:
                self.assertEqual(at(x, y), disc_app.bitmap_pixel(x, y), (x, y))
            # The two label read-outs: white inside, a border that is not.
            for name in ("lblTrackNum", "lblNumTracks"):
                left, top, width, height = disc_app.BOXES[name]
                self.assertEqual(at(left + width // 2, top + height // 2), (255, 255, 255), name)
                self.assertNotEqual(at(left, top + height // 2), (255, 255, 255), name)
            # The text box is white and empty.
            left, top, width, height = disc_app.BOXES["Text1"]
            self.assertEqual(at(left + width // 2, top + height // 2), (255, 255, 255))

    def test_tab_moves_the_focus_between_the_transport_bar_and_the_text_box(self):
        with e2e.Session() as session:
            _, window = disc_app.start(session)
            bar = [c for c in window.children if c.class_name != "Edit"]
            edit = window.child(class_name="Edit")
            self.assertEqual(len(bar), 1, window.children)
            e2e.wait_until(lambda: session.probe("Orvanel").focus == bar[0].hwnd, timeout=5,
                           message="the transport bar does not have the focus at start")
            focus = []
            for _ in range(3):
                focus.append(session.probe("Orvanel").focus)
                session.key("Tab")
                e2e.wait_until(lambda: session.probe("Orvanel").focus != focus[-1], timeout=5)
            self.assertEqual(focus, [bar[0].hwnd, edit.hwnd, bar[0].hwnd])

    def test_at_120_dpi_the_window_keeps_its_twips_and_the_pictures_their_pixels(self):
        with e2e.Session(dpi=120) as session:
            _, window = disc_app.start(session)
            self.check_window(session, window, scale=1.25)
            edit = window.child(class_name="Edit")
            self.assertEqual((edit.rect.left - window.client.left,
                              edit.rect.top - window.client.top), (540, 120))
            shot = session.screenshot()
            # Right of and below the 500 x 200 bitmap the grey background colour shows.
            for point in ((615, 245), (300, 240), (560, 100)):
                self.assertEqual(shot.pixel(*disc_app.screen_point(window, point)),
                                 (192, 192, 192), point)
            self.assertEqual(shot.pixel(*disc_app.screen_point(window, (5, 195))),
                             disc_app.bitmap_pixel(5, 195))


if __name__ == "__main__":
    unittest.main()
