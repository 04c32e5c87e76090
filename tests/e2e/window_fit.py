#!/usr/bin/env python3
"""The game's window, frame included, fits the usable area of a small screen.

On a private Xvfb screen of 1280x720 with openbox as the window manager, the game is started
in a window, once with no panel and once each with a 30-pixel panel at the top and at the
bottom (a dock window that reserves its rows with _NET_WM_STRUT_PARTIAL, as desktop panels
do). Each time the frame openbox draws round the window (_NET_FRAME_EXTENTS: title bar and
edges) together with the window must lie inside the usable area openbox announces
(_NET_WORKAREA) and stay there, and the window must not have shrunk below two thirds of the
area to get there. Every start has a data folder of its own, so no kept place helps.

usage: window_fit.py --game BUILD/twelve-heroes
Exits 0 when the window fits every time, 1 when it does not (the message names the case and
the rectangles), 77 when Xvfb, openbox, xdotool, xprop, xwininfo or libX11 is missing.
"""
import argparse
import ctypes
import ctypes.util
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from window_playthrough import CANVAS_H, CANVAS_W, SKIP, Failure, Game, Xvfb, log, poll  # noqa: E402

PANEL = 30
CASES = [("no panel", None), ("a panel at the top", "top"), ("a panel at the bottom", "bottom")]


class Panel:
    """A dock window along one edge of the screen that reserves PANEL rows (libX11 through ctypes).
    With no edge, a small plain window that only shows when the window manager has started."""

    def __init__(self, x11, display, edge):
        self.x11, self.edge = x11, edge
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise Failure(f"cannot open display {display} for the panel")
        root = x11.XDefaultRootWindow(self.dpy)
        y = CANVAS_H - PANEL if edge == "bottom" else 0
        width, height = (CANVAS_W, PANEL) if edge else (8, 8)
        self.window = x11.XCreateSimpleWindow(self.dpy, root, 0, y, width, height, 0, 0, 0x303030)
        atom = lambda name: x11.XInternAtom(self.dpy, name.encode(), False)  # noqa: E731
        xa_atom, xa_cardinal, wm_size_hints = 4, 6, 41

        def put(name, kind, values):
            data = (ctypes.c_ulong * len(values))(*values)
            x11.XChangeProperty(self.dpy, self.window, atom(name), kind, 32, 0, data, len(values))

        # Its place and size are the user's (USPosition, USSize, PPosition, PSize): kept where it is.
        put("WM_NORMAL_HINTS", wm_size_hints, [1 | 2 | 4 | 8, 0, y, width, height] + [0] * 13)
        if edge:
            put("_NET_WM_WINDOW_TYPE", xa_atom, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
            # left, right, top, bottom, then the start and end of each edge's span.
            strut = [0, 0, PANEL, 0] if edge == "top" else [0, 0, 0, PANEL]
            span = [0, 0, 0, 0, 0, CANVAS_W - 1, 0, 0] if edge == "top" else [0, 0, 0, 0, 0, 0, 0, CANVAS_W - 1]
            put("_NET_WM_STRUT", xa_cardinal, strut)
            put("_NET_WM_STRUT_PARTIAL", xa_cardinal, strut + span)
        x11.XMapWindow(self.dpy, self.window)
        x11.XFlush(self.dpy)

    def close(self):
        self.x11.XCloseDisplay(self.dpy)


def load_x11():
    name = ctypes.util.find_library("X11")
    if not name:
        return None
    x11 = ctypes.CDLL(name)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


def run(env, *args):
    done = subprocess.run(list(args), env=env, capture_output=True, text=True, timeout=30)
    return done.stdout if done.returncode == 0 else ""


def numbers(text):
    return [int(n) for n in re.findall(r"-?\d+", text)]


def workarea(env):
    """The usable area openbox announces, as (x, y, w, h); None before it has."""
    values = numbers(run(env, "xprop", "-root", "_NET_WORKAREA").partition("=")[2])
    return tuple(values[:4]) if len(values) >= 4 else None


def game_window(env, pid):
    """The game's largest visible window, or None before it has one."""
    best = None
    for window in run(env, "xdotool", "search", "--onlyvisible", "--pid", str(pid)).split():
        box = client_box(env, window)
        if box and (best is None or box[2] * box[3] > best[1][2] * best[1][3]):
            best = (window, box)
    return best[0] if best else None


def client_box(env, window):
    info = run(env, "xwininfo", "-id", window)
    fields = {key: int(value) for key, value in re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)",
                                                           info, re.M)}
    if len(fields) < 4:
        return None
    return fields["Absolute upper-left X"], fields["Absolute upper-left Y"], fields["Width"], fields["Height"]


def frame_box(env, window):
    """The window with the frame the window manager drew round it; None before it has one."""
    box = client_box(env, window)
    extents = numbers(run(env, "xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2])
    if not box or len(extents) != 4:
        return None
    left, right, top, bottom = extents
    x, y, w, h = box
    return x - left, y - top, w + left + right, h + top + bottom, top


def inside(frame, area):
    fx, fy, fw, fh = frame[:4]
    ax, ay, aw, ah = area
    return fx >= ax and fy >= ay and fx + fw <= ax + aw and fy + fh <= ay + ah


def check_case(args, x11, scratch, name, edge):
    with Xvfb() as x:
        env = dict(os.environ, DISPLAY=x.display, SDL_AUDIODRIVER="dummy", HOME=scratch)
        for var in ("SDL_VIDEODRIVER", "WAYLAND_DISPLAY"):
            env.pop(var, None)
        # The panel is there before openbox: a window mapped while openbox starts may slip past
        # it unmanaged, one mapped before is taken in by its first look at the screen. Once
        # openbox has taken the panel (WM_STATE), it manages every window mapped after it.
        panel = Panel(x11, x.display, edge)
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        game = Game(args.game, os.path.join(scratch, edge or "none"), env, "software")
        try:
            poll("openbox to manage the panel",
                 lambda: "window state" in run(env, "xprop", "-id", str(panel.window), "WM_STATE"), 30)
            want = (0, 0, CANVAS_W, CANVAS_H)
            if edge:
                want = (0, PANEL, CANVAS_W, CANVAS_H - PANEL) if edge == "top" else (0, 0, CANVAS_W, CANVAS_H - PANEL)
            else:
                panel.close()
                panel = None
            try:
                poll(f"the usable area {want}", lambda: workarea(env) == want, 30)
            except Failure:
                raise Failure(f"{name}: openbox's usable area is {workarea(env)}, not {want}")
            game.start(os.path.join(scratch, "game-output.txt"))
            window = poll("the game's window", lambda: game_window(env, game.proc.pid), 60, 0.2)

            def fits():
                frame = frame_box(env, window)
                return frame if frame and frame[4] > 0 and inside(frame, want) else None

            try:
                poll("the framed window to fit", fits, 30, 0.2)
            except Failure:
                raise Failure(f"{name}: the window with its frame {frame_box(env, window)} (x, y, w, h, title bar) "
                              f"does not fit the usable area {want}")
            time.sleep(1)  # and it stays there
            frame = fits()
            if not frame:
                raise Failure(f"{name}: the window fitted, then left the usable area: {frame_box(env, window)}")
            if frame[2] < want[2] * 2 // 3 and frame[3] < want[3] * 2 // 3:
                raise Failure(f"{name}: the window shrank to {frame[2]}x{frame[3]} in a usable area of "
                              f"{want[2]}x{want[3]}")
            log(f"{name}: window {client_box(env, window)[2:]}, with its frame {frame[:4]} (title bar {frame[4]} px), "
                f"inside the usable area {want}")
            if game.stop() != 0:
                raise Failure(f"{name}: the game did not end cleanly on SIGTERM")
        finally:
            if game.alive():
                game.proc.kill()
                game.proc.wait()
            if panel:
                panel.close()
            wm.terminate()
            wm.wait(10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the twelve-heroes binary")
    args = parser.parse_args()
    args.game = os.path.abspath(args.game)
    missing = [tool for tool in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo") if shutil.which(tool) is None]
    x11 = load_x11()
    if x11 is None:
        missing.append("libX11")
    if missing:
        print(f"SKIPPED: the window fit check needs {', '.join(missing)} (scripts/install-deps.sh installs them)",
              flush=True)
        return SKIP
    for name, edge in CASES:
        scratch = tempfile.mkdtemp(prefix="th-fit-")
        try:
            check_case(args, x11, scratch, name, edge)
        except Exception as e:
            what = str(e) if isinstance(e, Failure) else f"{type(e).__name__}: {e}"
            print(f"FAILED: {what}", file=sys.stderr, flush=True)
            out = os.path.join(scratch, "game-output.txt")
            if os.path.exists(out):
                with open(out, encoding="utf-8", errors="replace") as f:
                    print(f"--- the game's output (last lines)\n{f.read()[-2000:]}", file=sys.stderr)
            return 1
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
    print("window fit: the framed window fits the usable area in every case")
    return 0


if __name__ == "__main__":
    sys.exit(main())
