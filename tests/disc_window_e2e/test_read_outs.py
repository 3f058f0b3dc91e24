"""The read-outs after the control's status events, with the simulated disc."""

import re
import unittest

import disc_app
import e2e

DISC = "tracks 4:05 3:30 5:12.01"  # a drive reads one frame less: 12:47.00


def painted(process, text):
    """How often the program drew this text (Wine's +font trace of ExtTextOutW)."""
    return len(re.findall(r'ExtTextOutW .*L"%s"' % re.escape(text), process.stderr_text()))


class ReadOuts(unittest.TestCase):
    def start(self, session, description=DISC):
        disc = disc_app.Disc(session, description)
        process, window = disc_app.start(session, disc, env={"WINEDEBUG": "-all,+font"})
        return disc, process, window

    def length_text(self, session):
        return session.probe("Orvanel").child(class_name="Edit").text

    def test_read_outs_show_the_discs_length_track_and_track_count_and_follow_next(self):
        with e2e.Session() as session:
            disc, process, window = self.start(session)
            e2e.wait_until(lambda: self.length_text(session) == "12:47", timeout=5)
            e2e.wait_until(lambda: painted(process, "3") and painted(process, "1"), timeout=5)
            # Play, then Next: the track read-out follows.
            session.click(*disc_app.screen_point(window, disc_app.transport_button(2)))
            e2e.wait_until(lambda: disc.requests(r"^play"), timeout=5)
            session.click(*disc_app.screen_point(window, disc_app.transport_button(1)))
            e2e.wait_until(lambda: painted(process, "2"), timeout=5)
            self.assertEqual(self.length_text(session), "12:47")

    def test_typed_text_is_replaced_at_the_next_status_event(self):
        with e2e.Session() as session:
            _, _, window = self.start(session)
            e2e.wait_until(lambda: self.length_text(session) == "12:47", timeout=5)
            session.click(*disc_app.screen_point(window, disc_app.centre("Text1")))
            session.key("End", "x", "y", "z")
            e2e.wait_until(lambda: self.length_text(session) == "12:47", timeout=5)

    def test_with_no_disc_the_read_outs_show_what_the_control_gives(self):
        with e2e.Session() as session:
            _, process, _ = self.start(session, "media absent")
            e2e.wait_until(lambda: self.length_text(session) == "00:00", timeout=5)
            e2e.wait_until(lambda: painted(process, "0"), timeout=5)
            self.assertTrue(process.running())

    def test_length_reads_the_same_under_a_24_hour_locale(self):
        for lang in ("en_US.UTF-8", "en_GB.UTF-8"):
            with self.subTest(lang=lang), e2e.Session(lang=lang) as session:
                self.start(session, "tracks 45:30 20:00.01")  # 1:05:30 less a frame
                e2e.wait_until(lambda: self.length_text(session) == "1:05:30", timeout=5)


if __name__ == "__main__":
    unittest.main()
