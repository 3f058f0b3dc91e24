"""Starts a Windows program for a person to see (tools/run.sh): waits for its window, saves a
screenshot of it, prints the path, then ends the program.

run_program.py --program EXE --prefix DIR --probe PROBE.exe --shot FILE.png
               [--caption TEXT] [--driver DLL --disc FILE]
"""

import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import e2e  # noqa: E402

SAMPLE_DISC = """# A sample disc for the simulated CD drive: four audio tracks.
tracks 4:05 3:30.20 5:12.40 2:58
"""


def usable_display():
    display = os.environ.get("DISPLAY")
    if not display:
        return None
    probe = subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    return display if probe.returncode == 0 else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--shot", required=True)
    parser.add_argument("--caption", default="Orvanel")
    parser.add_argument("--driver")
    parser.add_argument("--disc")
    options = parser.parse_args()

    setup = [os.path.join(HERE, "wine_prefix.sh"), options.prefix]
    if options.driver:
        setup.append(options.driver)
    subprocess.run(setup, check=True)

    env = {}
    if options.driver:
        if not os.path.exists(options.disc):
            with open(options.disc, "w") as f:
                f.write(SAMPLE_DISC)
        env["FAKECD_DISC"] = e2e.windows_path(os.path.abspath(options.disc))
        env["FAKECD_LOG"] = e2e.windows_path(os.path.abspath(options.disc) + ".log")

    os.environ["ORVANEL_TARGET_probe"] = options.probe
    os.environ.setdefault("ORVANEL_E2E_WORK", os.path.join(os.path.dirname(options.shot),
                                                           "run-logs"))
    display = usable_display()
    with e2e.Session(prefix=options.prefix, display=display, name="run") as session:
        print("Starting %s on %s" % (options.program,
                                     display or "a private Xvfb (%s)" % session.display))
        app = session.start(options.program, env=env)

        def window_or_exit():
            if not app.running():
                return "exited"
            return session.probe(options.caption)

        found = e2e.wait_until(window_or_exit, 60, interval=0.5,
                               message="no window %r within 60 s" % options.caption)
        if found == "exited":
            sys.exit("%s ended with code %s before showing its window; see %s"
                     % (options.program, app.exit_code, app.stderr_path))
        time.sleep(1)  # let it finish painting
        screen = session.screenshot("screen")
        rect = found.rect
        subprocess.run(["convert", screen.path, "-crop",
                        "%dx%d+%d+%d" % (rect.width, rect.height, max(rect.left, 0),
                                         max(rect.top, 0)), "+repage", options.shot], check=True)
        print("Window %r at %s; screenshot: %s" % (found.caption, tuple(rect), options.shot))
    print("Ended the program%s." % ("" if display else " and the Xvfb"))


if __name__ == "__main__":
    main()
