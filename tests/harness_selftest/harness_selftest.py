"""The harness against its own test window: probe facts, screenshot pixels, real input."""

import os
import unittest

import e2e

CAPTION = "Orvanel harness window"
CLICKED_CAPTION = "Orvanel harness window clicked"
BLUE = (32, 128, 224)
ORANGE = (224, 96, 32)
EXIT_CODE = 3


def surface_point(window):
    # Free surface of the client area, away from the children and the painted text.
    return window.client.left + 200, window.client.top + 100


class HarnessSelfTest(unittest.TestCase):
    def test_probe_screenshot_click_and_exit_code(self):
        with e2e.Session(name="probe_click") as session:
            app = session.start(e2e.target("harness_window"))
            window = session.wait_window(CAPTION)

            self.assertEqual((window.client.width, window.client.height), (240, 120))
            self.assertEqual((window.rect.left, window.rect.top), (100, 80))
            self.assertTrue(window.rect.top < window.client.top, "a caption bar above the client")
            self.assertTrue(window.has_style(e2e.WS_CAPTION | e2e.WS_SYSMENU | e2e.WS_VISIBLE))
            self.assertFalse(window.style & (e2e.WS_THICKFRAME | e2e.WS_CHILD | e2e.WS_POPUP))
            self.assertEqual(window.owner, 0)
            self.assertFalse(window.iconic)

            children = [(c.class_name.upper(), c.id, c.text) for c in window.children]
            self.assertEqual(children, [("STATIC", 101, "dpi 96"), ("EDIT", 102, "edit"),
                                        ("BUTTON", 103, "OK")])
            edit = window.child(id=102)
            self.assertEqual((edit.rect.left, edit.rect.top), (window.client.left + 10,
                                                               window.client.top + 40))
            self.assertTrue(edit.style & e2e.WS_TABSTOP)
            e2e.wait_until(lambda: session.probe(CAPTION).focus == edit.hwnd, 10,
                           message="the edit control did not get the focus")

            x, y = surface_point(window)
            e2e.wait_until(lambda: session.screenshot().pixel(x, y) == BLUE, 10,
                           message="the surface was not painted blue")
            session.click(x, y)
            clicked = e2e.wait_until(lambda: session.probe(CLICKED_CAPTION), 10)
            self.assertEqual(clicked.hwnd, window.hwnd)
            e2e.wait_until(lambda: session.screenshot().pixel(x, y) == ORANGE, 10,
                           message="the click did not repaint the surface")

            self.assertTrue(app.running())
            self.assertIsNone(app.exit_code)
            session.key("Escape")
            app.wait(10)
            self.assertEqual(app.exit_code, EXIT_CODE)

    def test_dpi_setting_and_stderr_capture(self):
        with e2e.Session(name="dpi_font", dpi=120, screen="800x600x24") as session:
            app = session.start(e2e.target("harness_window"), env={"WINEDEBUG": "+font"})
            window = session.wait_window(CAPTION)
            self.assertEqual(window.child(id=101).text, "dpi 120")
            e2e.wait_until(lambda: "painted text" in app.stderr_text(), 10,
                           message="+font log has no painted text")
            self.assertEqual(session.screenshot().size, (800, 600))

    def test_close_ends_everything_it_started(self):
        session = e2e.Session(name="cleanup")
        with session:
            app = session.start(e2e.target("harness_window"))
            session.wait_window(CAPTION)
            started = [app.pid, session.xvfb_pid]
            prefix = session.prefix
        self.assertFalse(os.path.exists(prefix))
        for pid in started:
            e2e.wait_until(lambda: not _alive(pid), 10, message="process %d still runs" % pid)
        e2e.wait_until(lambda: not _processes_using(prefix), 10,
                       message="processes of the prefix still run")

    def test_close_after_a_failing_test_body(self):
        with self.assertRaises(ZeroDivisionError):
            with e2e.Session(name="failing") as session:
                session.start(e2e.target("harness_window"))
                session.wait_window(CAPTION)
                prefix = session.prefix
                1 / 0
        self.assertFalse(os.path.exists(prefix))
        e2e.wait_until(lambda: not _processes_using(prefix), 10,
                       message="processes of the prefix still run")


def _alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(")")[-1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def _processes_using(prefix):
    """Pids of processes whose environment names this prefix."""
    needle = ("WINEPREFIX=" + prefix).encode() + b"\0"
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                if needle in f.read() + b"\0" and _alive(int(entry)):
                    found.append(int(entry))
        except OSError:
            pass
    return found
