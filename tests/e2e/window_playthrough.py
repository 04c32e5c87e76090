#!/usr/bin/env python3
"""The game played through in a real window, with real mouse and keyboard events.

Starts a private Xvfb server, starts twelve-heroes in window mode there with the desktop
host (which answers registration and login by itself, and asks before it charges in the
game's own question panel, which the play-through answers by key) and a data folder of
its own, and plays as a player would: it looks at the screen and clicks and types where the
buttons and fields are. Where they are comes from the game itself (the harness's "center"
property, read by a headless run of the same binary); their sizes and the scene files they
belong to come from game/scenes.

Every wait polls: the analytics lines the desktop host writes (analytics.jsonl), the
preference store (read-only, while the game runs), the game's log (twelve-heroes.log), or
the screen, for a button drawn in its own colour at its place (which also means nothing
covers it). A screenshot of every screen goes to the --shots folder. What shows only for a
moment (the battle's "Fight!", the wild search's animation, the training's target flashes)
is kept from the very frame in which it was seen; a machine too slow to see it in time says
so in the output and goes on. Course 1 is lost once on purpose (the lose panel names the
missed target and the shortfall) and then won.

The game is closed with SIGTERM, the store is checked with `twelve-heroes prefs get`, then
the game is started again, the user deleted after the countdown, and the store checked once
more.

With --capture-audio DIR the game plays through SDL's disk audio driver, the sound of each
start is kept in DIR, and no sample of it may be at full scale (clipped), as sox measures.

The game's log must name the renderer it took (--renderer, default auto), and FFmpeg's
libraries must not be mapped into the game (its /proc/PID/maps) until the training video
starts.

usage: window_playthrough.py --game BUILD/twelve-heroes [--renderer auto|gl|software]
                             [--shots DIR] [--keep] [--capture-audio DIR]
Exits 0 when the play-through passes, 1 when it fails (the message names the step; a
screenshot of that moment is kept as failure.png), 77 when Xvfb, xdotool, xprop or ffmpeg
is missing.
"""
import argparse
import json
import os
import re
import select
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SKIP = 77
CANVAS_W, CANVAS_H = 1280, 720
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES_DIR = os.path.join(SOURCE_DIR, "game", "scenes")
GAME_ARGS = ["--date", "20261229", "--network", "lan", "--seed", "1"]


class Failure(Exception):
    pass


def log(message):
    print(f"[{time.strftime('%H:%M:%S')}] {message}", flush=True)


def poll(what, check, timeout=60.0, interval=0.1):
    """Calls check() until it returns something true; returns it. Fails after `timeout`."""
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


# ---- where things are ----------------------------------------------------------------------

class Target:
    """An object of a scene: its centre (canvas units), size and plain colour, if it has one."""

    def __init__(self, scene, path, center, size, color):
        self.scene, self.path, self.center, self.size, self.color = scene, path, center, size, color

    def __repr__(self):
        return f"{self.scene}:{self.path}"

    def sample_points(self):
        """Canvas points inside the object near the middles of its edges: clear of a centred
        label or picture and of round corners."""
        (x, y), (w, h) = self.center, self.size
        return [p for f in (0.40, 0.45) for p in ((x - f * w, y), (x + f * w, y), (x, y - f * h), (x, y + f * h))]


def scene_size(scene, path):
    """The size of the object at `path` in the scene file (the hub's objects are in UiScene)."""
    for name in (scene, "UiScene"):
        with open(os.path.join(SCENES_DIR, name + ".json"), encoding="utf-8") as f:
            level = json.load(f)["objects"]
        node = None
        for part in path.split("/"):
            node = next((o for o in level if o.get("name") == part), None)
            if node is None:
                break
            level = node.get("children", [])
        if node is not None:
            return tuple(node.get("size", (100, 100)))
    raise Failure(f"no object {path} in the scene file of {scene} or UiScene")


def read_layout(game, wanted, scratch):
    """Asks the game where the objects are: one headless run that loads each scene and prints them."""
    lines = []
    for scene, paths in wanted.items():
        lines.append(f"load {scene}")
        lines += [f"print {p}" for p in paths]
    run = subprocess.run([game, "--headless", "--script", "-", "--data-dir", os.path.join(scratch, "layout")] + GAME_ARGS,
                         input="\n".join(lines) + "\n", capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        raise Failure(f"the layout run failed ({run.returncode}): {run.stderr.strip()}")
    printed = iter(run.stdout.splitlines())
    layout = {}
    for scene, paths in wanted.items():
        for path in paths:
            line = next(printed, "")
            if not line.startswith(path + ":") or "center=" not in line:
                raise Failure(f"the layout run printed {line!r} for {scene}:{path}")
            props = dict(p.split("=", 1) for p in line[len(path) + 1:].split() if "=" in p and not p.startswith('"'))
            cx, cy = (float(v) for v in props["center"].split(","))
            color = None
            if props.get("picture", "x") == "" and props.get("color", "").endswith("ff"):
                hexrgb = props["color"][1:7]
                color = tuple(int(hexrgb[i:i + 2], 16) for i in (0, 2, 4))
            layout[(scene, path)] = Target(scene, path, (cx, cy), scene_size(scene, path), color)
    return layout


# ---- the X server, the screen and the input --------------------------------------------------

class Xvfb:
    def __init__(self):
        self.proc = None
        self.display = None

    def __enter__(self):
        r, w = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", f"{CANVAS_W}x{CANVAS_H}x24",
                                      "-nolisten", "tcp"], pass_fds=(w,), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.proc.poll() is not None:
                os.close(r)
                raise Failure("Xvfb did not start (no display number within 30 s)")
            ready, _, _ = select.select([r], [], [], 0.5)
            if ready:
                chunk = os.read(r, 16)
                if not chunk:
                    break
                number += chunk
        os.close(r)
        self.display = ":" + number.decode().strip()
        log(f"Xvfb on display {self.display}")
        return self

    def __exit__(self, *exc):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()


class Frame:
    """One grab of the whole screen, RGB."""

    def __init__(self, data):
        self.data = data

    def pixel(self, x, y):
        x = min(max(int(x), 0), CANVAS_W - 1)
        y = min(max(int(y), 0), CANVAS_H - 1)
        i = (y * CANVAS_W + x) * 3
        return tuple(self.data[i:i + 3])


class Screen:
    def __init__(self, display, env):
        self.display, self.env = display, env
        self.window = None
        self.origin, self.scale = (0.0, 0.0), 1.0

    def xdotool(self, *args, check=True):
        run = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=30)
        if check and run.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)} failed: {run.stderr.strip()}")
        return run.stdout

    def find_window(self, pid):
        """The game's visible window and where the canvas lies in it. SDL may make and drop
        helper windows while it starts, so a window counts once its geometry reads the same
        twice in a row."""
        seen = {}

        def search():
            out = self.xdotool("search", "--onlyvisible", "--pid", str(pid), check=False).split()
            for window in reversed(out):
                run = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=self.env,
                                     capture_output=True, text=True, timeout=30)
                if run.returncode != 0:
                    continue
                geometry = {}
                for line in run.stdout.splitlines():
                    key, _, value = line.partition("=")
                    if value.lstrip("-").isdigit():
                        geometry[key] = int(value)
                box = tuple(geometry.get(k, 0) for k in ("X", "Y", "WIDTH", "HEIGHT"))
                if box[2] < 320 or box[3] < 180:
                    continue
                if seen.get(window) == box:
                    return window, box
                seen[window] = box
            return None

        self.window, (x, y, w, h) = poll("the game's window", search, timeout=60, interval=0.2)
        # The canvas is scaled to fit the window and letterboxed.
        self.scale = min(w / CANVAS_W, h / CANVAS_H)
        self.origin = (x + (w - CANVAS_W * self.scale) / 2, y + (h - CANVAS_H * self.scale) / 2)
        log(f"window {self.window} at {x},{y} size {w}x{h}: canvas scale {self.scale:.4f}")
        self.xdotool("windowfocus", self.window, check=False)

    def to_screen(self, point):
        x, y = point
        return (self.origin[0] + (x + CANVAS_W / 2) * self.scale, self.origin[1] + (CANVAS_H / 2 - y) * self.scale)

    def grab(self):
        run = subprocess.run(["ffmpeg", "-loglevel", "error", "-f", "x11grab", "-draw_mouse", "0", "-video_size",
                              f"{CANVAS_W}x{CANVAS_H}", "-i", self.display, "-frames:v", "1", "-f", "rawvideo",
                              "-pix_fmt", "rgb24", "pipe:1"], env=self.env, capture_output=True, timeout=60)
        if run.returncode != 0 or len(run.stdout) != CANVAS_W * CANVAS_H * 3:
            raise Failure(f"ffmpeg could not grab the screen: {run.stderr.decode(errors='replace').strip()}")
        return Frame(run.stdout)

    def screenshot(self, path):
        run = subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "x11grab", "-draw_mouse", "0",
                              "-video_size", f"{CANVAS_W}x{CANVAS_H}", "-i", self.display, "-frames:v", "1", path],
                             env=self.env, capture_output=True, timeout=60)
        if run.returncode != 0:
            raise Failure(f"ffmpeg could not save {path}: {run.stderr.decode(errors='replace').strip()}")

    def save(self, frame, path):
        """A frame grabbed before, as a PNG: the very moment that was looked at."""
        run = subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24",
                              "-video_size", f"{CANVAS_W}x{CANVAS_H}", "-i", "pipe:0", "-frames:v", "1", path],
                             input=frame.data, capture_output=True, timeout=60)
        if run.returncode != 0:
            raise Failure(f"ffmpeg could not save {path}: {run.stderr.decode(errors='replace').strip()}")

    def shows(self, frame, target, tolerance=14, needed=3):
        """The target is drawn in its own colour at (at least `needed` of) its sample points:
        a label, a picture or an icon on it may cover some of them."""
        hits = 0
        for p in target.sample_points():
            px = frame.pixel(*self.to_screen(p))
            if all(abs(a - b) <= tolerance for a, b in zip(px, target.color)):
                hits += 1
        return hits >= needed

    def click(self, target):
        x, y = self.to_screen(target.center)
        self.xdotool("mousemove", str(round(x)), str(round(y)))
        self.xdotool("click", "1")
        # Out of the window again, so that no button is drawn in its hover colour.
        self.xdotool("mousemove", "0", "0")

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def keys(self, *names):
        self.xdotool("key", "--delay", "30", *names)


# ---- the game and what it leaves behind ---------------------------------------------------

class Game:
    def __init__(self, binary, data, env, renderer="auto", capture=None):
        self.binary, self.data, self.env, self.renderer = binary, data, env, renderer
        self.capture, self.captured = capture, []
        self.proc = None

    def start(self, out_path):
        self.out = open(out_path, "ab")
        env = self.env
        if self.capture:
            # SDL's disk driver writes the mixed sound, as the game plays it, to a file.
            self.captured.append(os.path.join(self.capture, f"start-{len(self.captured) + 1}.raw"))
            env = dict(env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=self.captured[-1])
        self.proc = subprocess.Popen([self.binary, "--data-dir", self.data, "--renderer", self.renderer] + GAME_ARGS,
                                     env=env,
                                     stdout=self.out, stderr=subprocess.STDOUT)
        log(f"game started (pid {self.proc.pid})")

    def alive(self):
        return self.proc is not None and self.proc.poll() is None

    def stop(self):
        """SIGTERM, as the desktop sends when it logs out; returns the exit code."""
        self.proc.send_signal(signal.SIGTERM)
        try:
            code = self.proc.wait(30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise Failure("the game did not end within 30 s of SIGTERM")
        self.out.close()
        return code

    def events(self):
        """The analytics lines so far, as (name, value)."""
        try:
            with open(os.path.join(self.data, "analytics.jsonl"), encoding="utf-8") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        out = []
        for line in text.splitlines():
            if line.endswith("}"):  # a line still being written is taken next time
                entry = json.loads(line)
                out.append((entry["name"], entry["value"]))
        return out

    def stored(self, key):
        """A value of the running game's store, read-only; None when absent. A read that
        meets the game's write (busy, or the file not made yet) is tried again."""
        problem = None
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            try:
                db = sqlite3.connect(f"file:{os.path.join(self.data, 'prefs.sqlite')}?mode=ro", uri=True, timeout=5)
                try:
                    row = db.execute("SELECT kind, int_value, text_value FROM prefs WHERE key = ?", (key,)).fetchone()
                finally:
                    db.close()
            except sqlite3.Error as e:
                problem = e
                time.sleep(0.1)
                continue
            if row is None:
                return None
            return str(row[1]) if row[0] == 0 else row[2]
        raise Failure(f"the store could not be read for {key}: {problem}")

    def log_count(self, line):
        try:
            with open(os.path.join(self.data, "twelve-heroes.log"), encoding="utf-8", errors="replace") as f:
                return sum(1 for l in f if l.rstrip("\n").endswith("] " + line))
        except FileNotFoundError:
            return 0

    def log_lines_with(self, text):
        try:
            with open(os.path.join(self.data, "twelve-heroes.log"), encoding="utf-8", errors="replace") as f:
                return [l.rstrip("\n") for l in f if text in l]
        except FileNotFoundError:
            return []

    def ffmpeg_mapped(self):
        """FFmpeg's libraries in the running game's memory map."""
        with open(f"/proc/{self.proc.pid}/maps", encoding="utf-8", errors="replace") as f:
            found = {os.path.basename(l.split()[-1]) for l in f if re.search(r"/lib(avformat|avcodec|swscale)", l)}
        return sorted(found)

    def prefs_get(self, key):
        run = subprocess.run([self.binary, "prefs", "get", key, "--data-dir", self.data], capture_output=True,
                             text=True, timeout=60)
        return run.stdout.rstrip("\n")


# ---- the play-through ----------------------------------------------------------------------

WANTED = {
    "StartScene": ["Canvas/ChooseLoginPanel/RegisterBtn", "Canvas/RegisterForm/Account", "Canvas/RegisterForm/Password",
                   "Canvas/RegisterForm/PasswordAgain", "Canvas/RegisterForm/ConfirmBtn", "Canvas/LoginForm/Account",
                   "Canvas/LoginForm/Password", "Canvas/LoginForm/ConfirmBtn", "Canvas/FirstInPanel/NameField",
                   "Canvas/FirstInPanel/StartBtn", "Canvas/SecondInPanel/StartBtn",
                   "Canvas/DeleteUserEntry/DeleteUserBtn", "Canvas/DeleteDialog/Box/ConfirmDelBtn",
                   "Canvas/DeleteDialog/Box/CancelBtn"],
    "AdvScene": ["Canvas/ChallengeBtn", "Canvas/Preview", "UiCanvas/NavBar/TrainBtn", "UiCanvas/NavBar/WildBtn",
                 "UiCanvas/NavBar/NinjaBtn", "UiCanvas/NavBar/BagBtn", "UiCanvas/TipPanel/TipBackBtn",
                 "UiCanvas/TopBar/CoinChargeBtn", "UiCanvas/CoinRechargePanel/CoinTier1",
                 "UiCanvas/CoinRechargePanel/CoinTier2", "UiCanvas/CoinRechargePanel/CloseBtn",
                 "UiCanvas/ConfirmPanel/Box/BuyBtn", "UiCanvas/ConfirmPanel/Box/CancelBtn"],
    "BattleScene": ["Canvas/TopBar/TimeBtn", "Canvas/WinPanel/Box/GameOverBtn"],
    "HeroScene": ["UiCanvas/Toast", "HeroCanvas/Roster/Box1", "HeroCanvas/DetailPanel/Card/HeroCoinLevelUpBtn",
                  "HeroCanvas/DetailPanel/Card/Equips/Eqp1", "HeroCanvas/EquipPanel/Card/EquipCoinLevelUpBtn",
                  "HeroCanvas/EquipPanel/Card/CloseBtn", "HeroCanvas/DetailPanel/Card/TeamSetBtn",
                  "HeroCanvas/TeamPanel/Card/Slots/Pos3", "HeroCanvas/TeamPanel/Card/CloseBtn"],
    "BagScene": ["UiCanvas/Toast", "BagCanvas/Shelf/Box1", "BagCanvas/BagDetail/Panel/UseBtn",
                 "BagCanvas/BagDetail/Panel/BagDetailCloseBtn"],
    "WildScene": ["WildCanvas/SearchBtn", "WildCanvas/RewardsPanel/Box/ConfirmBtn"],
    "TrainScene": ["Canvas/Courses/Train1", "Canvas/TrainVideoRoot/RoadChooseBtnRoot/LeftRoad",
                   "Canvas/TrainVideoRoot/RoadChooseBtnRoot/RightRoad", "Canvas/WinPanel/Box/QuitBtn",
                   "Canvas/TrainVideoRoot/Video"],
}

# The short cues and the marks of the screens, looked for by their colours (see look()).
for _scene, _paths in {
    "BattleScene": ["Canvas/FightCue"],
    "WildScene": ["WildCanvas/RewardsPanel/Box/IconFrame", "WildCanvas/NextSearch", "WildCanvas/SearchLabel"],
    "TrainScene": ["Canvas/TrainVideoRoot/CheckFlash", "Canvas/LosePanel/Box/ReplayBtn", "Canvas/Courses/Train2"],
}.items():
    WANTED.setdefault(_scene, []).extend(_paths)


def look(target, color):
    """The target as drawn in `color`: a colour the game sets as it runs, or the colour of a
    see-through face over what lies behind it."""
    return Target(target.scene, target.path, target.center, target.size, color)


class Player:
    def __init__(self, layout, screen, game, shots):
        self.layout, self.screen, self.game, self.shots = layout, screen, game, shots
        self.shot_number = 0
        self.step = "start"

    def t(self, scene, path):
        return self.layout[(scene, path)]

    # -- looking
    def wait_shown(self, *targets, timeout=60, since=None):
        """Until every target is drawn in its colour; with `since`, also changed from that frame."""
        def check():
            frame = self.screen.grab()
            if since is not None and all(self.screen.shows(since, t) for t in targets):
                return None
            return frame if all(self.screen.shows(frame, t) for t in targets) else None
        return poll(" and ".join(map(repr, targets)) + " on screen", check, timeout, interval=0.2)

    def wait_road_taken(self, buttons, video, frozen, timeout=60):
        """Until the road buttons are gone, or the video, which stands still while the game
        waits for a road, shows another picture than `frozen`: on a slow machine the video
        may reach the next fork, and show the buttons again, between two looks."""
        def check():
            frame = self.screen.grab()
            return not any(self.screen.shows(frame, b) for b in buttons) or self.changed(frozen, frame, video)
        poll(" and ".join(map(repr, buttons)) + " taken", check, timeout, interval=0.2)

    def wait_gone(self, *targets, timeout=60):
        poll(" and ".join(map(repr, targets)) + " gone", lambda: not any(
            self.screen.shows(self.screen.grab(), t) for t in targets), timeout, interval=0.2)

    def shot(self, name, frame=None):
        """The next numbered screenshot: the screen now, or `frame` when one was grabbed before."""
        self.shot_number += 1
        path = os.path.join(self.shots, f"{self.shot_number:02d}-{name}.png")
        if frame is None:
            self.screen.screenshot(path)
        else:
            self.screen.save(frame, path)
        log(f"screenshot {path}")

    def catch(self, name, what, seen, within, over=None):
        """Looks for up to `within` seconds (or until over(frame)) for something shown only for
        a moment (a cue, a flash) and keeps the first frame where seen(frame) holds as the
        screenshot `name`. A slow machine may look too late: that is logged, not failed (the
        screen tests check the state itself). Returns whether it was seen."""
        deadline = time.monotonic() + within
        while time.monotonic() < deadline:
            frame = self.screen.grab()
            if seen(frame):
                self.shot(name, frame)
                return True
            if over and over(frame):
                break
        log(f"not seen in time (no screenshot {name}): {what}")
        return False

    # -- what the game says
    def mark(self):
        return len(self.game.events())

    def wait_event(self, name, value="1", since=0, timeout=60, refused=()):
        """Until the analytics line (name, value) is written after line `since`. A line named
        in `refused`, or one of the same name whose value gives a reason, fails at once."""
        def check():
            new = self.game.events()[since:]
            for e in new:
                if e[0] in refused or (e[0] == name and e[1].startswith("Reason_")):
                    raise Failure(f"{self.step}: the game sent {e[0]} = {e[1]} instead of {name} = {value}")
            return (name, value) in new
        poll(f"the analytics line {name} = {value}", check, timeout)

    def wait_stored(self, key, value, timeout=60):
        poll(f"the store to hold {key} = {value} (it holds {self.game.stored(key)})",
             lambda: self.game.stored(key) == value, timeout)

    def wait_log(self, line, count, timeout=60):
        poll(f"log line {line!r} number {count}", lambda: self.game.log_count(line) >= count, timeout)

    # -- doing
    def click(self, target):
        if not self.game.alive():
            raise Failure(f"{self.step}: the game is gone (exit code {self.game.proc.returncode})")
        self.screen.click(target)

    def click_and_event(self, target, name, value="1", timeout=60, refused=()):
        since = self.mark()
        self.click(target)
        self.wait_event(name, value, since, timeout, refused)

    def close_tip(self):
        tip = self.t("AdvScene", "UiCanvas/TipPanel/TipBackBtn")
        self.wait_shown(tip)
        closed = self.game.log_count("TipClose")
        self.click(tip)
        self.wait_log("TipClose", closed + 1)

    def fill(self, field, text, clear=0):
        """Clicks the field, waits for its focus ring, rubs out `clear` characters, types."""
        before = self.screen.grab()
        self.click(field)
        x, y = field.center
        w, h = field.size
        ring = Target(field.scene, field.path, (x, y + h / 2), (w, 2), None)
        # The focus outline is drawn along the edges of the field.
        poll(f"the focus outline of {field!r}", lambda: self.changed(before, self.screen.grab(), ring, band=4), 30, 0.1)
        if clear:
            self.screen.keys(*["BackSpace"] * clear)
        shown = self.screen.grab()
        self.screen.type(text)
        poll(f"the text typed into {field!r}", lambda: self.changed(shown, self.screen.grab(), field), 30, 0.1)

    def changed(self, a, b, target, band=0):
        """Some pixels along the middle line of the target (and `band` screen pixels above and
        below it) differ between two frames."""
        (x, y), (w, _) = target.center, target.size
        diff = 0
        steps = 60
        for i in range(steps + 1):
            px, py = self.screen.to_screen((x - w / 2 + w * i / steps, y))
            for dy in range(-band, band + 1):
                if max(abs(c - d) for c, d in zip(a.pixel(px, py + dy), b.pixel(px, py + dy))) > 40:
                    diff += 1
        return diff >= 2

    def wait_changed(self, target, since, timeout=60):
        poll(f"the screen to change at {target!r}", lambda: self.changed(since, self.screen.grab(), target), timeout, 0.2)


def check_equal(what, got, want):
    if got != want:
        raise Failure(f"{what}: expected {want!r}, got {got!r}")
    log(f"ok: {what} = {got!r}")


def map_after_first_win(p):
    """Back from the first win: level 1 carries the won mark, levels 3 to 10 the lock, and the
    preview beside the map shows level 2, its enemies against the team and its first-win pay."""
    p.step = "the level map after the first win"
    p.wait_shown(p.t("AdvScene", "Canvas/ChallengeBtn"), p.t("AdvScene", "Canvas/Preview"))
    p.shot("adventure-marks")


def defeat_shot(p):
    """The first enemy beaten, fading under its damage number (0.6 s at normal speed): the
    first frame grabbed after the game logs the killing blow."""
    logged = []

    def seen(frame):
        if logged:
            return True
        if p.game.log_count("Enemy1 beaten"):
            logged.append(True)
        return False
    p.catch("battle-defeat", "the first beaten enemy fading", seen, within=15)


def level_up_toast(p, name, scene="HeroScene"):
    """A change that went through is told by a toast that needs no tap: it shows, and goes
    by itself."""
    toast = p.t(scene, "UiCanvas/Toast")
    p.wait_shown(toast, timeout=30)
    p.shot(name + "-toast")
    p.wait_gone(toast, timeout=30)


def first_run(p, game):
    S = "StartScene"
    p.step = "the login choice"
    p.wait_event("Login_Panel_Show")
    register_btn = p.t(S, "Canvas/ChooseLoginPanel/RegisterBtn")
    p.wait_shown(register_btn)
    p.shot("login-choice")

    p.step = "registration"
    before = p.screen.grab()
    p.click(register_btn)
    confirm = p.t(S, "Canvas/RegisterForm/ConfirmBtn")
    p.wait_shown(confirm, since=before)
    p.fill(p.t(S, "Canvas/RegisterForm/Account"), "hero01")
    p.fill(p.t(S, "Canvas/RegisterForm/Password"), "secret1")
    p.fill(p.t(S, "Canvas/RegisterForm/PasswordAgain"), "secret1")
    p.shot("register-form")
    since = p.mark()
    p.click(confirm)
    p.wait_event("Register_Btn_Click", since=since, refused=("Register_Btn_Click_Failure",))
    p.wait_event("Regiter_Success", since=since, refused=("Register_Failure",))

    p.step = "login"
    login_confirm = p.t(S, "Canvas/LoginForm/ConfirmBtn")
    p.wait_shown(login_confirm)
    # Registering filled in the account: typed over, as a player may.
    p.fill(p.t(S, "Canvas/LoginForm/Account"), "hero01", clear=6)
    p.fill(p.t(S, "Canvas/LoginForm/Password"), "secret1")
    p.shot("login-form")
    since = p.mark()
    p.click(login_confirm)
    p.wait_event("Login_Btn_Click", since=since)
    p.wait_event("Login_Success", since=since)
    p.wait_stored("PlayerNum", "1")

    p.step = "the first start"
    start = p.t(S, "Canvas/FirstInPanel/StartBtn")
    p.wait_shown(start)
    p.fill(p.t(S, "Canvas/FirstInPanel/NameField"), "Aria", clear=12)
    p.shot("first-start")
    p.click_and_event(start, "First_Game_Start")
    p.wait_stored("myName", "Aria")
    p.wait_stored("LoginTime", "20261228")

    p.step = "the level map"
    challenge = p.t("AdvScene", "Canvas/ChallengeBtn")
    p.wait_shown(challenge, p.t("AdvScene", "UiCanvas/NavBar/NinjaBtn"))
    p.shot("adventure")

    p.step = "the battle of level 1"
    before = p.screen.grab()
    p.click_and_event(challenge, "Battle_Start", "Level1")
    time_btn = p.t("BattleScene", "Canvas/TopBar/TimeBtn")
    p.wait_shown(time_btn, since=before)
    # "Fight!" shows for a second as the battle starts, on a see-through dark plate.
    fight = look(p.t("BattleScene", "Canvas/FightCue"), (27, 35, 64))
    p.catch("battle-start", 'the "Fight!" cue', lambda f: p.screen.shows(f, fight, tolerance=32), within=1.5)
    defeat_shot(p)
    p.click_and_event(time_btn, "Change_Battle_Speed")
    p.shot("battle")
    p.wait_event("Event:Pass_Level", "Level1", timeout=240, refused=("Event:Lose_Level",))
    game_over = p.t("BattleScene", "Canvas/WinPanel/Box/GameOverBtn")
    p.wait_shown(game_over)
    p.shot("battle-won")
    p.wait_stored("Level1", "2")
    p.wait_stored("Level2", "1")
    p.wait_stored("Coin", "1500")
    p.wait_stored("Diamond", "25")
    reward = [(n, game.stored(f"Bag{n}")) for n in range(1, 15) if game.stored(f"Bag{n}") not in (None, "0")]
    if len(reward) != 1 or reward[0][1] not in ("50", "5"):
        raise Failure(f"the first win of level 1 should pay 50 hero pieces or 5 boxes, the bag holds {reward}")
    item, count = reward[0]
    log(f"ok: the battle paid {count} of bag item {item}")
    p.click_and_event(game_over, "Battle_Finished", "Go_To_Scene_Adv")
    map_after_first_win(p)

    p.step = "the hero screen"
    p.wait_shown(challenge)
    before = p.screen.grab()
    p.click_and_event(p.t("AdvScene", "UiCanvas/NavBar/NinjaBtn"), "Event:Load_Scene_Ninja")
    # The first box wears its hero's portrait: it is there when the screen has changed there.
    box1 = p.t("HeroScene", "HeroCanvas/Roster/Box1")
    p.wait_changed(box1, before)
    p.shot("heroes")
    p.click_and_event(box1, "Event:Open_Role_Box1")
    level_up = p.t("HeroScene", "HeroCanvas/DetailPanel/Card/HeroCoinLevelUpBtn")
    p.wait_shown(level_up)
    p.shot("hero-detail")
    p.click_and_event(level_up, "Event:Level_Up_Role_Coin_Success", refused=("Event:Level_Up_Role_Coin_Failure",))
    p.wait_stored("Hero1", "2_1_1_1_1_1")
    p.wait_stored("Coin", "1300")
    level_up_toast(p, "hero-levelled")

    p.step = "the equipment"
    p.click_and_event(p.t("HeroScene", "HeroCanvas/DetailPanel/Card/Equips/Eqp1"), "Event:Open_Equip_Box1")
    rank_up = p.t("HeroScene", "HeroCanvas/EquipPanel/Card/EquipCoinLevelUpBtn")
    p.wait_shown(rank_up)
    p.shot("equipment")
    p.click_and_event(rank_up, "Event:Level_Up_Equip_Coin_Success", refused=("Event:Level_Up_Equip_Coin_Failure",))
    p.wait_stored("Hero1", "2_2_1_1_1_1")
    p.wait_stored("Coin", "1220")
    level_up_toast(p, "equipment-levelled")
    close_equip = p.t("HeroScene", "HeroCanvas/EquipPanel/Card/CloseBtn")
    p.wait_shown(close_equip)
    p.click(close_equip)

    p.step = "the team"
    team = p.t("HeroScene", "HeroCanvas/DetailPanel/Card/TeamSetBtn")
    p.wait_shown(team)
    p.click_and_event(team, "Event:Open_Team_Set_Panel")
    slot3 = p.t("HeroScene", "HeroCanvas/TeamPanel/Card/Slots/Pos3")
    p.wait_shown(slot3)
    p.click_and_event(slot3, "Event:Change_Team_Role")
    p.wait_stored("Fighter1", "3")
    p.wait_stored("Fighter3", "1")
    p.shot("team")
    p.click(p.t("HeroScene", "HeroCanvas/TeamPanel/Card/CloseBtn"))

    p.step = "the bag"
    bag_btn = p.t("AdvScene", "UiCanvas/NavBar/BagBtn")
    p.wait_shown(bag_btn)
    before = p.screen.grab()
    p.click_and_event(bag_btn, "Event:Load_Scene_Bag")
    slot1 = p.t("BagScene", "BagCanvas/Shelf/Box1")
    p.wait_changed(slot1, before)
    p.shot("bag")
    p.click_and_event(slot1, "Event:Open_Bag_Item", f"Bag_{item}")
    use = p.t("BagScene", "BagCanvas/BagDetail/Panel/UseBtn")
    p.wait_shown(use)
    owned_before = (game.stored(f"Hero{item}") or "").endswith("1") if item <= 12 else None
    since = p.mark()
    p.click(use)
    if item <= 12:
        value = "Upgrade_Role" if owned_before else "Unlock_Role"
        p.wait_event(f"Use_Bag_Item{item}", value, since)
        p.wait_stored(f"Bag{item}", "40" if owned_before else "0")
        if not owned_before:
            p.wait_stored(f"Hero{item}", "1_1_1_1_1_1")
    else:
        p.wait_event(f"Use_Bag_Item{item}", "Get_Random_Coin" if item == 13 else "Get_Random_Dia", since)
        p.wait_stored(f"Bag{item}", "4")
    if item <= 12 and owned_before:
        level_up_toast(p, "bag-item-used", scene="BagScene")
    else:
        p.shot("bag-item-used")
        p.close_tip()
    p.click(p.t("BagScene", "BagCanvas/BagDetail/Panel/BagDetailCloseBtn"))

    p.step = "the wild"
    wild_btn = p.t("AdvScene", "UiCanvas/NavBar/WildBtn")
    p.wait_shown(wild_btn)
    before = p.screen.grab()
    p.click_and_event(wild_btn, "Event:Load_Scene_Wild")
    search = p.t("WildScene", "WildCanvas/SearchBtn")
    p.wait_changed(search, before)
    p.shot("wild")
    searched = {n: game.stored(f"Bag{n}") for n in range(1, 15)}
    unsearched = p.screen.grab()
    confirm_reward = p.t("WildScene", "WildCanvas/RewardsPanel/Box/ConfirmBtn")
    # The box searches for a moment (no picture frame yet), then shows the find: its
    # picture, its name and its amount.
    found = p.t("WildScene", "WildCanvas/RewardsPanel/Box/IconFrame")
    since = p.mark()
    p.click(search)
    p.catch("wild-searching", "the search animation",
            lambda f: p.screen.shows(f, confirm_reward) and not p.screen.shows(f, found), within=2.0,
            over=lambda f: p.screen.shows(f, found))
    p.wait_event("Event:Search_Wild_Btn_Click", since=since)
    p.wait_stored("LoginTime", "20261229")
    p.wait_shown(confirm_reward, found)
    p.shot("wild-reward")
    raised = [n for n in range(1, 15) if game.stored(f"Bag{n}") != searched[n]]
    if len(raised) != 1:
        raise Failure(f"one wild search should raise one bag counter, it raised {raised}")
    n = raised[0]
    check_equal(f"Bag{n} after the search", int(game.stored(f"Bag{n}")) - int(searched[n] or 0), 20 if n <= 12 else 5)
    p.wait_log(f"index:{n}", 1)
    p.click_and_event(confirm_reward, "Event:Receive_Wild_Search_Reward")
    # The box is gone once the Search plate under it shows; the day's search is used, so
    # "Next search in 12 h" stands where nothing stood before the search.
    p.wait_shown(p.t("WildScene", "WildCanvas/SearchLabel"))
    next_search = p.t("WildScene", "WildCanvas/NextSearch")
    p.wait_changed(next_search, unsearched)
    p.shot("wild-next-search")

    p.step = "training course 1"
    train_btn = p.t("AdvScene", "UiCanvas/NavBar/TrainBtn")
    p.wait_shown(train_btn)
    coins = int(game.stored("Coin"))
    check_equal("FFmpeg libraries mapped before any video", game.ffmpeg_mapped(), [])
    p.click_and_event(train_btn, "Event:Load_Scene_Train")
    course1 = p.t("TrainScene", "Canvas/Courses/Train1")
    p.wait_shown(course1)
    p.shot("training")
    p.click(course1)
    left = p.t("TrainScene", "Canvas/TrainVideoRoot/RoadChooseBtnRoot/LeftRoad")
    right = p.t("TrainScene", "Canvas/TrainVideoRoot/RoadChooseBtnRoot/RightRoad")
    video = p.t("TrainScene", "Canvas/TrainVideoRoot/Video")
    lose_course_once(p, game, left, right, video)
    for number, road in enumerate([left, left, left, right, left], 1):
        p.step = f"training course 1, fork {number}"
        frozen = p.wait_shown(left, right, timeout=120)
        if number == 1:
            p.shot("training-fork")
            mapped = game.ffmpeg_mapped()
            if not any(name.startswith("libavcodec") for name in mapped):
                raise Failure(f"the training video plays, but libavcodec is not mapped into the game: {mapped}")
            log(f"ok: FFmpeg mapped once the video plays: {', '.join(mapped)}")
        p.click(road)
        p.wait_road_taken((left, right), video, frozen)
        if number == 3:
            # 10 + 0, × 3, + 8 = 38 meets the first target, 25.
            p.catch("training-passed", 'the "Target 25 passed!" flash',
                    lambda f: p.screen.shows(f, look(p.t("TrainScene", "Canvas/TrainVideoRoot/CheckFlash"),
                                                     (33, 128, 56)), tolerance=24),
                    within=15, over=lambda f: p.screen.shows(f, left))
    p.step = "training course 1, the finish"
    p.wait_stored("Train1", "2", timeout=120)
    p.wait_stored("Train2", "1")
    p.wait_stored("Coin", str(coins + 500))
    p.wait_log("Win", 1)
    quit_btn = p.t("TrainScene", "Canvas/WinPanel/Box/QuitBtn")
    p.wait_shown(quit_btn)
    p.shot("training-won")
    p.click(quit_btn)
    # Back at the courses: course 1 won ("Won ✓"), course 2 open, course 3 "Win course 2 first".
    p.wait_shown(p.t("TrainScene", "Canvas/Courses/Train2"))
    p.shot("training-marks")

    p.step = "the coin shop"
    charge = p.t("AdvScene", "UiCanvas/TopBar/CoinChargeBtn")
    p.wait_shown(charge)
    p.click_and_event(charge, "Show_Coin_Charge_Panel")
    tier1 = p.t("AdvScene", "UiCanvas/CoinRechargePanel/CoinTier1")
    p.wait_shown(tier1)
    p.shot("coin-shop")  # each tier with the desktop host's price
    coins = int(game.stored("Coin"))
    since = p.mark()
    p.click(tier1)
    # The sale waits for the answer to the host's question.
    answer_purchase_question(p, "Return", "purchase-question")
    p.wait_event("Charge_Btn_Click", since=since)
    p.wait_event("Charge_Success", "Coin_400", since=since, refused=("Charge_Failure",))
    p.wait_stored("Coin", str(coins + 400))
    p.shot("purchase")
    p.close_tip()
    p.step = "the coin shop, a purchase cancelled"
    since = p.mark()
    p.click(p.t("AdvScene", "UiCanvas/CoinRechargePanel/CoinTier2"))
    answer_purchase_question(p, "Escape")
    p.wait_event("Charge_Failure", since=since, refused=("Charge_Success",))
    p.close_tip()
    check_equal("coins after the cancelled purchase", game.stored("Coin"), str(coins + 400))
    p.click_and_event(p.t("AdvScene", "UiCanvas/CoinRechargePanel/CloseBtn"), "Close_Charge_Panel")
    return {"Coin": str(coins + 400), "Hero1": game.stored("Hero1")}


def lose_course_once(p, game, left, right, video):
    """Course 1 lost on purpose before it is won: roads that leave the power under the first
    target (10 - 8, × 3, + 8 = 14 < 25), so the check flashes "missed" and the lose panel
    names the target and the shortfall; its Replay starts the course again."""
    missed = look(p.t("TrainScene", "Canvas/TrainVideoRoot/CheckFlash"), (184, 38, 33))
    for number, road in enumerate([right, left, left], 1):
        p.step = f"training course 1 lost, fork {number}"
        frozen = p.wait_shown(left, right, timeout=120)
        p.click(road)
        p.wait_road_taken((left, right), video, frozen)
    p.step = "training course 1 lost"
    p.catch("training-missed", 'the "Target 25 missed!" flash',
            lambda f: p.screen.shows(f, missed, tolerance=24), within=15,
            over=lambda f: game.log_count("Lose") >= 1)
    p.wait_log("Now PlayerPower:14,TrainTarget:25", 1, timeout=120)
    p.wait_log("Lose", 1, timeout=120)
    replay = p.t("TrainScene", "Canvas/LosePanel/Box/ReplayBtn")
    p.wait_shown(replay)
    p.shot("training-lost")
    p.click(replay)


def answer_purchase_question(p, key, shot=None):
    """The desktop host's question before it charges: the game's own panel over the shop
    ("Buy 400 coins for $0.99?", Cancel and Buy), seen by its two buttons drawn in their
    colours, kept in a screenshot, and answered with Enter (Buy) or Escape (Cancel) as a
    player at the keyboard would."""
    buy = p.t("AdvScene", "UiCanvas/ConfirmPanel/Box/BuyBtn")
    cancel = p.t("AdvScene", "UiCanvas/ConfirmPanel/Box/CancelBtn")
    p.wait_shown(buy, cancel, timeout=30)
    if shot:
        p.shot(shot)
    p.screen.keys(key)
    p.wait_gone(buy, cancel, timeout=30)


def second_run(p, game):
    S = "StartScene"
    p.step = "the returning player"
    p.wait_shown(p.t(S, "Canvas/SecondInPanel/StartBtn"))
    p.shot("returning-player")
    p.step = "deleting the user"
    p.click_and_event(p.t(S, "Canvas/DeleteUserEntry/DeleteUserBtn"), "Open_Delete_User_Panel")
    p.wait_shown(p.t(S, "Canvas/DeleteDialog/Box/CancelBtn"))
    p.shot("delete-countdown")
    confirm = p.t(S, "Canvas/DeleteDialog/Box/ConfirmDelBtn")
    # Drawn in its own colour only once the countdown has made it interactable.
    p.wait_shown(confirm, timeout=60)
    p.shot("delete-ready")
    p.click_and_event(confirm, "Delete_User")
    p.step = "the first-run profile"
    p.wait_shown(p.t(S, "Canvas/ChooseLoginPanel/RegisterBtn"))
    p.shot("fresh-start")


def check_renderer(game, asked):
    poll("the log line naming the renderer", lambda: game.log_lines_with("] renderer: "), 30)
    line = game.log_lines_with("] renderer: ")[0]
    if asked != "auto" and f"] renderer: {asked} (" not in line:
        raise Failure(f"--renderer {asked} was asked for, the log says: {line}")
    log(f"ok: {line[line.index('renderer: '):]}")


# The sound device as the game opens it (engine/platform/MixerAudioDevice.cpp).
MIX_RATE, MIX_CHANNELS = 22050, 1


def check_no_clipping(files):
    """No sample of the captured sound is at full scale: the mix has headroom (sox's stats)."""
    for path in files:
        run = subprocess.run(["sox", "-t", "raw", "-r", str(MIX_RATE), "-e", "signed", "-b", "16", "-c",
                              str(MIX_CHANNELS), path, "-n", "stats"], capture_output=True, text=True, timeout=120)
        stats = dict(re.split(r"\s{2,}", line.strip(), maxsplit=1) for line in run.stderr.splitlines()
                     if re.match(r"^(Pk lev dB|Pk count|Length s)\s", line))
        clipped = int(float(stats.get("Pk count", "0"))) if stats.get("Pk lev dB", "").strip() in ("0.00", "-0.00") else 0
        log(f"sound of {os.path.basename(path)}: {stats.get('Length s', '?')} s, peak {stats.get('Pk lev dB', '?')} dBFS")
        check_equal(f"clipped samples in {os.path.basename(path)}", clipped, 0)


def check_window_class(screen):
    """The window's class is the desktop entry's name, so a desktop can match the two."""
    run = subprocess.run(["xprop", "-id", screen.window, "WM_CLASS"], env=screen.env, capture_output=True,
                         text=True, timeout=30)
    check_equal("WM_CLASS", run.stdout.strip(),
                'WM_CLASS(STRING) = "org.twelveheroes.twelveheroes", "org.twelveheroes.twelveheroes"')


def play(args, scratch):
    layout = read_layout(args.game, WANTED, scratch)
    data = os.path.join(scratch, "data")
    os.makedirs(args.shots, exist_ok=True)
    for old in os.listdir(args.shots):
        if old.endswith(".png"):
            os.remove(os.path.join(args.shots, old))
    with Xvfb() as x:
        env = dict(os.environ, DISPLAY=x.display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        env.pop("WAYLAND_DISPLAY", None)
        screen = Screen(x.display, env)
        game = Game(args.game, data, env, args.renderer, args.capture_audio)
        player = Player(layout, screen, game, args.shots)
        out = os.path.join(scratch, "game-output.txt")
        try:
            game.start(out)
            screen.find_window(game.proc.pid)
            check_renderer(game, args.renderer)
            check_window_class(screen)
            played = first_run(player, game)
            player.step = "closing the game"
            check_equal("exit code after SIGTERM", game.stop(), 0)
            for key, want in [("myName", "Aria"), ("PlayerNum", "1"), ("Coin", played["Coin"]), ("Hero1", played["Hero1"]),
                              ("Fighter1", "3"), ("Fighter3", "1"), ("Level1", "2"), ("Level2", "1"),
                              ("Train1", "2"), ("Train2", "1"), ("LoginTime", "20261229")]:
                check_equal(f"prefs get {key}", game.prefs_get(key), want)

            game.start(out)
            screen.find_window(game.proc.pid)
            second_run(player, game)
            player.step = "closing the game again"
            check_equal("exit code after SIGTERM", game.stop(), 0)
            for key, want in [("myName", "(absent)"), ("PlayerNum", "(absent)"), ("Coin", "1000"),
                              ("Hero1", "1_1_1_1_1_1"), ("Level1", "1"), ("Train1", "1")]:
                check_equal(f"prefs get {key}", game.prefs_get(key), want)
            events = game.events()
            check_equal("start screens seen by the analytics", events.count(("Talvo_Start", "1")), 3)
            ledger = sqlite3.connect(f"file:{os.path.join(data, 'purchases.sqlite')}?mode=ro", uri=True)
            check_equal("purchases recorded", ledger.execute("SELECT product_id FROM purchases").fetchall(),
                        [("twelveheroes.recharge.1",)])
            ledger.close()
            if args.capture_audio:
                check_no_clipping(game.captured)
        except Exception:
            try:
                screen.screenshot(os.path.join(args.shots, "failure.png"))
            except Failure:
                pass
            if game.alive():
                game.proc.kill()
                game.proc.wait()
            with open(out, encoding="utf-8", errors="replace") as f:
                tail = f.read()[-3000:]
            print(f"--- the game's output (last lines)\n{tail}", file=sys.stderr)
            raise


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the twelve-heroes binary")
    parser.add_argument("--renderer", default="auto", choices=["auto", "gl", "software"],
                        help="passed on to the game (default auto)")
    parser.add_argument("--shots", default=None, help="folder for the screenshots (default: e2e-shots beside the game)")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder (data dir, game output)")
    parser.add_argument("--capture-audio", default=None, metavar="DIR",
                        help="play with SDL's disk audio driver, keep the sound of each start in DIR and fail on "
                             "any clipped sample (needs sox)")
    args = parser.parse_args()
    args.game = os.path.abspath(args.game)
    args.shots = os.path.abspath(args.shots or os.path.join(os.path.dirname(args.game), "e2e-shots"))
    if args.capture_audio:
        args.capture_audio = os.path.abspath(args.capture_audio)
        os.makedirs(args.capture_audio, exist_ok=True)
    tools = ("Xvfb", "xdotool", "xprop", "ffmpeg") + (("sox",) if args.capture_audio else ())
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        print(f"SKIPPED: the window play-through needs {', '.join(missing)} "
              "(scripts/install-deps.sh installs them)", flush=True)
        return SKIP
    scratch = tempfile.mkdtemp(prefix="th-window-")
    try:
        play(args, scratch)
    except Exception as e:
        what = str(e) if isinstance(e, Failure) else f"{type(e).__name__}: {e}"
        print(f"FAILED: {what}", file=sys.stderr, flush=True)
        if args.keep:
            print(f"kept {scratch}", file=sys.stderr)
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(scratch, ignore_errors=True)
    log(f"passed; screenshots in {args.shots}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
