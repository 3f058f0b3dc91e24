"""End-to-end tests of Windows programs under Wine, on a private Xvfb.

    import e2e, unittest

    class WindowTest(unittest.TestCase):
        def test_caption(self):
            with e2e.Session(dpi=120) as session:
                app = session.start(e2e.target("Orvanel"))
                window = session.wait_window("Orvanel")
                session.click(window.client.left + 10, window.client.top + 10)
                self.assertEqual(session.screenshot().pixel(20, 20), (255, 255, 255))

A session owns a copy of the build tree's template prefix (so its own wineserver) and its own
Xvfb; leaving it ends exactly what it started, also when the test fails or is interrupted.
CTest runs such files through run_e2e.py (orvanel_add_e2e_test in cmake/OrvanelTesting.cmake).
"""

import atexit
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
from collections import namedtuple

WS_POPUP = 0x80000000
WS_CHILD = 0x40000000
WS_MINIMIZE = 0x20000000
WS_VISIBLE = 0x10000000
WS_DISABLED = 0x08000000
WS_CLIPSIBLINGS = 0x04000000
WS_CLIPCHILDREN = 0x02000000
WS_MAXIMIZE = 0x01000000
WS_CAPTION = 0x00C00000
WS_BORDER = 0x00800000
WS_DLGFRAME = 0x00400000
WS_SYSMENU = 0x00080000
WS_THICKFRAME = 0x00040000
WS_MINIMIZEBOX = 0x00020000
WS_MAXIMIZEBOX = 0x00010000
WS_TABSTOP = 0x00010000
WS_EX_TOPMOST = 0x00000008
WS_EX_TOOLWINDOW = 0x00000080
WS_EX_CLIENTEDGE = 0x00000200
WS_EX_APPWINDOW = 0x00040000


class WaitTimeout(AssertionError):
    pass


def wait_until(predicate, timeout=10.0, interval=0.1, message=None):
    """Polls predicate until it returns something true, and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise WaitTimeout(message or "condition not met within %.1f s" % timeout)
        time.sleep(interval)


def windows_path(path):
    """A Linux path as Wine's Z: drive sees it, for programs that read a path from the environment."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def target(name):
    """Path of a built program named in orvanel_add_e2e_test's DEPENDS (or "probe")."""
    path = os.environ.get("ORVANEL_TARGET_" + name)
    if not path:
        raise KeyError("no ORVANEL_TARGET_%s: add %s to DEPENDS" % (name, name))
    return path


class Rect(namedtuple("Rect", "left top right bottom")):
    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    def contains(self, x, y):
        return self.left <= x < self.right and self.top <= y < self.bottom


def _rect(facts):
    return Rect(facts["left"], facts["top"], facts["right"], facts["bottom"])


class Child:
    """A child window as the probe saw it; rect is in screen coordinates."""

    def __init__(self, facts):
        self.facts = facts
        self.hwnd = facts["hwnd"]
        self.parent = facts["parent"]
        self.class_name = facts["class"]
        self.id = facts["id"]
        self.rect = _rect(facts["rect"])
        self.style = facts["style"]
        self.exstyle = facts["exstyle"]
        self.text = facts["text"]
        self.visible = facts["visible"]
        self.enabled = facts["enabled"]

    def __repr__(self):
        return "Child(%s id=%d %r %s)" % (self.class_name, self.id, self.text, tuple(self.rect))


class Window:
    """A top-level window as the probe saw it; rect and client are in screen coordinates."""

    def __init__(self, facts):
        self.facts = facts
        self.hwnd = facts["hwnd"]
        self.caption = facts["caption"]
        self.class_name = facts["class"]
        self.rect = _rect(facts["rect"])
        self.client = _rect(facts["client"])
        self.style = facts["style"]
        self.exstyle = facts["exstyle"]
        self.owner = facts["owner"]
        self.visible = facts["visible"]
        self.iconic = facts["iconic"]
        self.enabled = facts["enabled"]
        self.pid = facts["pid"]
        self.focus = facts["focus"]
        self.active = facts["active"]
        self.capture = facts["capture"]
        self.foreground = facts["foreground"]
        self.children = [Child(c) for c in facts["children"]]

    def has_style(self, bits):
        return self.style & bits == bits

    def has_exstyle(self, bits):
        return self.exstyle & bits == bits

    def child(self, id=None, class_name=None, text=None):
        """The first child matching every given field, or None."""
        for c in self.children:
            if ((id is None or c.id == id) and (class_name is None or c.class_name == class_name)
                    and (text is None or c.text == text)):
                return c
        return None

    def __repr__(self):
        return "Window(%r %s)" % (self.caption, tuple(self.rect))


class Screenshot:
    """A PNG of the whole screen; pixel() reads it through ImageMagick."""

    def __init__(self, path):
        self.path = path
        self._pixels = None

    def _load(self):
        if self._pixels is None:
            data = subprocess.run(["convert", self.path, "-depth", "8", "ppm:-"],
                                  check=True, stdout=subprocess.PIPE).stdout
            fields, offset = [], 0
            while len(fields) < 4:  # P6 width height maxval, with optional comments
                while data[offset:offset + 1].isspace():
                    offset += 1
                if data[offset:offset + 1] == b"#":
                    offset = data.index(b"\n", offset) + 1
                    continue
                end = offset
                while not data[end:end + 1].isspace():
                    end += 1
                fields.append(data[offset:end])
                offset = end
            self._width, self._height = int(fields[1]), int(fields[2])
            self._pixels = data[offset + 1:]
        return self._pixels

    @property
    def size(self):
        self._load()
        return self._width, self._height

    def pixel(self, x, y):
        pixels = self._load()
        if not (0 <= x < self._width and 0 <= y < self._height):
            raise IndexError("pixel (%d, %d) outside %dx%d" % (x, y, self._width, self._height))
        i = (y * self._width + x) * 3
        return tuple(pixels[i:i + 3])


class Process:
    """A Windows program started in a session. pid is the Linux process id."""

    def __init__(self, popen, stderr_path, stdout_path):
        self._popen = popen
        self.pid = popen.pid
        self.stderr_path = stderr_path
        self.stdout_path = stdout_path

    def running(self):
        return self._popen.poll() is None

    @property
    def exit_code(self):
        """The exit code, or None while it runs."""
        return self._popen.poll()

    def wait(self, timeout=10.0):
        return self._popen.wait(timeout)

    def stderr_text(self):
        with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def stdout_text(self):
        with open(self.stdout_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def _end(self):
        if self._popen.poll() is None:
            self._popen.terminate()
            try:
                self._popen.wait(3)
            except subprocess.TimeoutExpired:
                self._popen.kill()
                self._popen.wait()


_live_sessions = []


def _close_live_sessions():
    for session in list(_live_sessions):
        session.close()


def _exit_on_signal(signum, frame):
    raise SystemExit(128 + signum)  # unwinds through every session's __exit__


atexit.register(_close_live_sessions)
for _signal in (signal.SIGTERM, signal.SIGHUP):
    signal.signal(_signal, _exit_on_signal)


class Session:
    """A private Wine prefix and X display for one test.

    screen: Xvfb's screen, "WIDTHxHEIGHTxDEPTH". dpi: LogPixels for the prefix (96 by default).
    lang: LANG of the programs (Wine takes the user's locale from it). env: more variables.
    prefix: use this prefix as it is instead of a copy of the template (it is kept).
    display: use this X display instead of a private Xvfb.
    name: folder for logs and screenshots under ORVANEL_E2E_WORK.
    """

    _count = 0

    def __init__(self, screen="1024x768x24", dpi=None, lang=None, env=None, prefix=None,
                 display=None, name=None):
        Session._count += 1
        self.screen = screen
        self.dpi = dpi
        self.lang = lang
        self.extra_env = dict(env or {})
        self._own_prefix = prefix is None
        self.prefix = os.path.abspath(prefix) if prefix else None
        self.display = display
        base = os.environ.get("ORVANEL_E2E_WORK") or tempfile.mkdtemp(prefix="orvanel-e2e-")
        self.artifacts = os.path.join(base, name or "session%d.%d" % (os.getpid(), Session._count))
        self.xvfb_pid = None
        self._xvfb = None
        self._processes = []
        self._shots = 0
        self._open = False

    # -- life cycle --------------------------------------------------------------------

    def __enter__(self):
        self.open()
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def open(self):
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)
        _live_sessions.append(self)
        self._open = True
        try:
            if self._own_prefix:
                template = os.environ.get("ORVANEL_WINE_TEMPLATE")
                if not template or not os.path.isfile(os.path.join(template, ".orvanel-ready")):
                    raise RuntimeError("no template prefix (ORVANEL_WINE_TEMPLATE=%r)" % template)
                self.prefix = os.path.join(self.artifacts, "prefix")
                subprocess.run(["cp", "-a", template, self.prefix], check=True)
            if self.display is None:
                self._start_xvfb()
            if self.dpi is not None:
                self.reg_add(r"HKCU\Control Panel\Desktop", "LogPixels", "REG_DWORD", self.dpi)
        except BaseException:
            self.close()
            raise

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.artifacts, "xvfb.log"), "wb")
        try:
            self._xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        finally:
            os.close(write_end)
            log.close()
        self.xvfb_pid = self._xvfb.pid
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()  # written once the server accepts clients
        if not number.isdigit():
            raise RuntimeError("Xvfb did not start; see %s" % os.path.join(self.artifacts,
                                                                          "xvfb.log"))
        self.display = ":" + number.decode()

    def close(self):
        """Ends every program started here, the prefix's wineserver and the Xvfb."""
        if not self._open:
            return
        self._open = False
        for process in self._processes:
            process._end()
        if self.prefix and os.path.isdir(self.prefix):
            subprocess.run(["wineserver", "-k"], env=self.environment(),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if self._xvfb is not None:
            self._xvfb.terminate()
            try:
                self._xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self._xvfb.kill()
                self._xvfb.wait()
            self._xvfb = None
        if self._own_prefix and self.prefix:
            shutil.rmtree(self.prefix, ignore_errors=True)
        if self in _live_sessions:
            _live_sessions.remove(self)

    # -- programs ----------------------------------------------------------------------

    def environment(self, extra=None):
        env = dict(os.environ)
        env.update({"WINEPREFIX": self.prefix, "WINEARCH": "win32", "WINEDEBUG": "-all",
                    "WINEDLLOVERRIDES": "mscoree,mshtml="})
        if self.display:
            env["DISPLAY"] = self.display
        if self.lang:
            for name in [n for n in env if n.startswith("LC_")]:
                del env[name]
            env["LANG"] = self.lang
        env.update(self.extra_env)
        env.update(extra or {})
        return env

    def start(self, program, *args, env=None, name=None):
        """Starts a Windows program; its stdout and stderr go to files in artifacts."""
        program = os.path.abspath(program)
        if not os.path.isfile(program):
            raise FileNotFoundError("no program %s (not built?)" % program)
        name = name or "%s.%d" % (os.path.basename(program), len(self._processes))
        stdout_path = os.path.join(self.artifacts, name + ".stdout")
        stderr_path = os.path.join(self.artifacts, name + ".stderr")
        with open(stdout_path, "wb") as out, open(stderr_path, "wb") as err:
            popen = subprocess.Popen(["wine", program] + [str(a) for a in args],
                                     env=self.environment(env), stdin=subprocess.DEVNULL,
                                     stdout=out, stderr=err, cwd=os.path.dirname(program) or None)
        process = Process(popen, stderr_path, stdout_path)
        self._processes.append(process)
        return process

    def run(self, program, *args, env=None, timeout=60):
        """Runs a Windows program to its end; returns (exit code, stdout text)."""
        result = subprocess.run(["wine", program] + [str(a) for a in args],
                                env=self.environment(env), stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=timeout)
        return result.returncode, result.stdout.decode("utf-8", errors="replace")

    def reg_add(self, key, name, kind, data):
        """Sets a registry value in this session's prefix (kind e.g. REG_SZ, REG_DWORD)."""
        code, _ = self.run("reg", "add", key, "/v", name, "/t", kind, "/d", str(data), "/f")
        if code != 0:
            raise RuntimeError("reg add %s %s failed (%d)" % (key, name, code))

    # -- window facts ------------------------------------------------------------------

    def probe(self, caption=None, hwnd=None, wait=0.0):
        """The window with this caption (or handle), or None when there is none."""
        args = ["--hwnd", hwnd] if hwnd is not None else ["--caption", caption]
        code, out = self.run(target("probe"), *args, "--wait", int(wait * 1000),
                             timeout=wait + 60)
        facts = json.loads(out.strip().splitlines()[-1]) if out.strip() else {"found": False}
        if code not in (0, 1):
            raise RuntimeError("probe failed (%d): %s" % (code, out))
        return Window(facts) if facts.get("found") else None

    def wait_window(self, caption, timeout=20.0, visible=True):
        """Waits until a window with this caption exists (and is visible), and returns it."""
        def found():
            window = self.probe(caption, wait=min(timeout, 2.0))
            return window if window and (window.visible or not visible) else None
        return wait_until(found, timeout, message="no window %r within %.0f s" % (caption, timeout))

    def windows(self):
        """Every top-level window: a list of dicts with hwnd, caption, class, pid, visible."""
        _, out = self.run(target("probe"), "--list")
        return json.loads(out.strip().splitlines()[-1])["windows"]

    # -- input and screen --------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.environment(),
                       check=True, stdout=subprocess.DEVNULL)

    def move(self, x, y):
        self.xdotool("mousemove", x, y)
        time.sleep(0.05)  # let Wine see the motion before a button event

    def press(self, button=1):
        self.xdotool("mousedown", button)

    def release(self, button=1):
        self.xdotool("mouseup", button)

    def click(self, x, y, button=1):
        self.move(x, y)
        self.press(button)
        time.sleep(0.05)
        self.release(button)

    def key(self, *keys):
        """Keys by X name ("Return", "Escape", "Tab", "shift+Tab", "space")."""
        self.xdotool("key", *keys)

    def screenshot(self, name=None):
        """Saves the whole screen as PNG in artifacts and returns it."""
        self._shots += 1
        path = os.path.join(self.artifacts, (name or "screen%d" % self._shots) + ".png")
        subprocess.run(["import", "-window", "root", path], env=self.environment(), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return Screenshot(path)
