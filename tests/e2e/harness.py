"""Runs the real brimble in a fresh home directory on its own Xvfb display,
presses keys with xdotool and reads what the game prints and writes."""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SCREEN_W, SCREEN_H = 1280, 1024


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(probe, timeout=10, every=0.1):
    """Asks probe again and again until it answers something true or the time is up;
    returns its last answer for the caller to check."""
    deadline = time.time() + timeout
    while True:
        found = probe()
        if found or time.time() >= deadline:
            return found
        time.sleep(every)


class Display:
    """An Xvfb server on a free display number, for one test."""

    def __init__(self):
        read_fd, write_fd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             f"{SCREEN_W}x{SCREEN_H}x24", "-wr", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        check(number, "Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()


class Game:
    """One run of the game. Use as a context manager so everything is torn down."""

    def __init__(self, exe, display=True, home=None, audio_conf=None):
        self.exe = os.path.abspath(exe)
        self.home = home or tempfile.mkdtemp(prefix="brimble-e2e-")
        self.display = Display() if display else None
        self.lines = []
        self.err_lines = []
        self.audio_conf = audio_conf
        self.proc = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        if self.display:
            self.display.close()
        shutil.rmtree(self.home, ignore_errors=True)

    def env(self):
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        if self.display:
            env["DISPLAY"] = self.display.name
        conf = os.path.join(self.home, "alsoft.conf")
        with open(conf, "w") as f:
            f.write(self.audio_conf or "[general]\ndrivers=null\n")
        env["ALSOFT_CONF"] = conf
        # Tests run side by side: two drawing threads each keep them from starving one another.
        env.setdefault("LP_NUM_THREADS", "2")
        return env

    def start(self):
        """Link the executable and its data into the home directory and run it from there."""
        link = os.path.join(self.home, "brimble")
        if not os.path.exists(link):
            os.symlink(self.exe, link)
        data = os.path.join(os.path.dirname(self.exe), "Data")
        if os.path.isdir(data) and not os.path.exists(os.path.join(self.home, "Data")):
            os.symlink(data, os.path.join(self.home, "Data"))
        # The game buffers standard output as a program does into a pipe; line buffering
        # lets the test follow it as a player at a terminal would.
        self.proc = subprocess.Popen(["stdbuf", "-oL", link], cwd="/", env=self.env(), stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     bufsize=0, start_new_session=True)
        threading.Thread(target=self._pump, args=(self.proc.stdout, self.lines), daemon=True).start()
        threading.Thread(target=self._pump, args=(self.proc.stderr, self.err_lines), daemon=True).start()
        return self

    @staticmethod
    def _pump(stream, into):
        for raw in iter(stream.readline, b""):
            into.append(raw.decode("latin-1").rstrip("\n"))

    def start_focused(self):
        """Starts the game, waits for its final window and gives it the keyboard focus."""
        self.start()
        self.wait_for("Opened Window", count=2)
        wid = self.window()
        self.xdotool("windowfocus", "--sync", wid)
        return wid

    def stdout(self):
        return "\n".join(self.lines)

    def stderr(self):
        return "\n".join(self.err_lines)

    def wait_for(self, text, timeout=20, count=1):
        """Waits until text has appeared in standard output count times."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if sum(text in line for line in self.lines) >= count:
                return
            check(self.proc.poll() is None or self._drained(),
                  f"game exited while waiting for {text!r}:\n{self.stdout()}\n{self.stderr()}")
            time.sleep(0.05)
        raise Failure(f"timed out waiting for {text!r}; output so far:\n{self.stdout()}")

    def _drained(self):
        time.sleep(0.2)
        return False

    def wait_exit(self, timeout=20):
        try:
            code = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"game still running after {timeout}s:\n{self.stdout()}")
        time.sleep(0.2)  # let the readers drain the pipes
        return code

    def stop(self):
        if self.proc and self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGKILL)
            self.proc.wait()

    def xdotool(self, *args):
        out = subprocess.run(["xdotool", *args], env=self.env(), capture_output=True,
                             text=True, timeout=10)
        return out.stdout.strip()

    def window(self, timeout=10):
        """The id of the game's window once it is mapped at its final size."""
        ids = wait_until(lambda: self.xdotool("search", "--onlyvisible", "--name", "^Brimble$").split(),
                         timeout)
        check(ids, "no Brimble window appeared")
        return ids[-1]

    def geometry(self, wid):
        out = self.xdotool("getwindowgeometry", "--shell", wid)
        return {k: int(v) for k, v in (line.split("=") for line in out.splitlines())
                if k in ("X", "Y", "WIDTH", "HEIGHT")}

    def press(self, key, hold=0.3):
        self.xdotool("keydown", key)
        time.sleep(hold)
        self.xdotool("keyup", key)

    def full_screen_then_back(self):
        """After full screen was asked for: checks it fills the screen, then F11 gives the
        800 by 600 window back with the focus; returns its id and geometry."""
        time.sleep(1.0)
        wid = self.window()
        full = self.geometry(wid)
        check((full["WIDTH"], full["HEIGHT"]) == (SCREEN_W, SCREEN_H), f"not full screen: {full}")
        self.xdotool("windowfocus", "--sync", wid)
        keys(self, "F11")
        time.sleep(1.0)
        wid = self.window()
        self.xdotool("windowfocus", "--sync", wid)
        geo = self.geometry(wid)
        check((geo["WIDTH"], geo["HEIGHT"]) == (800, 600), f"not back in a window: {geo}")
        return wid, geo

    def capture(self, name="shot.png"):
        path = os.path.join(self.home, name)
        subprocess.run(["import", "-window", "root", path], env=self.env(), check=True,
                       capture_output=True, timeout=20)
        keep = os.environ.get("BRIMBLE_E2E_SHOTS")
        if keep:
            os.makedirs(keep, exist_ok=True)
            shutil.copy(path, os.path.join(keep, name))
        return path

    def region_stats(self, png, x, y, w, h):
        """Mean and standard deviation (0..1) of a rectangle of a capture."""
        out = subprocess.run(["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                              "-format", "%[fx:mean] %[fx:standard_deviation]", "info:"],
                             capture_output=True, text=True, check=True, timeout=20).stdout
        mean, dev = out.split()
        return float(mean), float(dev)

    def cpu_share(self, seconds=1.0, main_thread=False):
        """The share of one core the game (or only its main thread, leaving out the
        software renderer's own threads) used over the next few seconds."""
        stat = f"/proc/{self.proc.pid}/task/{self.proc.pid}/stat" if main_thread \
            else f"/proc/{self.proc.pid}/stat"

        def ticks():
            with open(stat) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])
        start = ticks()
        time.sleep(seconds)
        return (ticks() - start) / os.sysconf("SC_CLK_TCK") / seconds

    def unfocus(self):
        """Takes the keyboard focus away from every window, as switching to another program would."""
        x11 = self._x11()
        dpy = x11.XOpenDisplay(self.display.name.encode())
        check(dpy, "cannot open the test display")
        x11.XSetInputFocus(dpy, 0, 0, 0)
        x11.XFlush(dpy)
        x11.XCloseDisplay(dpy)

    @staticmethod
    def _x11():
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.c_void_p]
        x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        return x11

    def request_close(self, wid):
        """Sends the window manager's close request (WM_DELETE_WINDOW), as a title-bar X would."""
        x11 = self._x11()
        dpy = x11.XOpenDisplay(self.display.name.encode())
        check(dpy, "cannot open the test display")

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                        ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                        ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                        ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                        ("pad", ctypes.c_long * 12)]

        ev = ClientMessage()
        ev.type = 33  # ClientMessage
        ev.window = int(wid)
        ev.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        ev.format = 32
        ev.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        ev.data[1] = 0
        x11.XSendEvent(dpy, int(wid), 0, 0, ctypes.byref(ev))
        x11.XFlush(dpy)
        x11.XCloseDisplay(dpy)


def colour_at(shot, x, y, w, h):
    """Mean red, green and blue (0..1) of a rectangle of a capture."""
    out = subprocess.run(["convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-scale", "1x1!",
                          "-format", "%[fx:r] %[fx:g] %[fx:b]", "info:"],
                         capture_output=True, text=True, check=True, timeout=20).stdout
    return [float(v) for v in out.split()]


def pixels(shot, x, y, w, h):
    """Every pixel of a rectangle of a capture as (r, g, b) from 0 to 255."""
    out = subprocess.run(["convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8",
                          "RGB:-"], capture_output=True, check=True, timeout=20).stdout
    return [tuple(out[i:i + 3]) for i in range(0, len(out), 3)]


def keys(game, *names):
    """Taps each key in turn, briefly, as a player typing."""
    for name in names:
        game.press(name, hold=0.1)
        time.sleep(0.2)  # a menu steps once per press: the game must see the key up between


def run(test):
    """Runs one test function with the executable given on the command line."""
    exe = sys.argv[1] if len(sys.argv) > 1 else "build/brimble"
    try:
        test(exe)
    except Failure as failure:
        print("FAILED:", failure)
        sys.exit(1)
    print("passed")
