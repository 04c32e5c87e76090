#!/usr/bin/env bash
# Figures of the desktop frontend, each against a floor measured in the same run, for both
# of the window's renderers: SDL's software renderer (what --renderer auto takes where GL
# would run on the CPU, as on this Xvfb) and SDL's GL renderer (--renderer gl):
#   start   time from launch to the first presented frame of the start screen, against
#           floor_sdl, a bare SDL2 program that opens a window, draws one text and one
#           picture and quits, with the same renderer
#   memory  peak resident set size of those first-frame runs
#   battle  CPU of the battle screen in a window, as % of one core after start-up: CPU of
#           an 8 s run minus CPU of a first-frame run, over the difference of their wall
#           times; floor: floor_sdl copying as many pixels a frame as the battle's changed
#           regions cover (measured offscreen, below), at 60 Hz
#   frame   CPU per frame offscreen at 1280x720 (software renderer): a full redraw against
#           one background blit; the battle's changed regions against blitting the same
#           regions; the training video playing (its decoding included), as % of a core
#   video   CPU of a training course played in the game's window (frontend_window takes the
#           left road at every fork) from the video's first frame to its result, against
#           floor_sdl redrawing the whole window at 60 Hz (--redraw)
#   idle    CPU of the game's window left alone on the level map under the hub
#           (frontend_window), against floor_sdl waking at 60 Hz
#   cpu     CPU time to the first present, as each program counts it
# Windows open on a private Xvfb server large enough for a 1280x720 window; sound goes to
# SDL's dummy driver.
# usage: bench/frontend.sh [BUILD_DIR]      (default: build; results in bench/results/frontend.md)
#   FRAMES, IDLE_SECONDS, BATTLE_SECONDS, RUNS override the counts
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$root/bench/results/frontend.md"
frames=${FRAMES:-1200}
idle_seconds=${IDLE_SECONDS:-10}
battle_seconds=${BATTLE_SECONDS:-8}
runs=${RUNS:-20}

for tool in Xvfb hyperfine /usr/bin/time fc-match python3; do
  command -v "$tool" >/dev/null || { echo "frontend.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cmake --build "$build" --target twelve-heroes frontend_frames frontend_window >/dev/null
game="$build/twelve-heroes"
frames_bin="$build/bench/frontend_frames"
window_bin="$build/bench/frontend_window"
# The floor links SDL2 and its two helpers only, nothing of ours.
# shellcheck disable=SC2046
c++ -O2 -std=c++17 "$root/bench/floor_sdl.cpp" -o "$work/floor_sdl" $(pkg-config --cflags --libs sdl2 SDL2_ttf SDL2_image)
font=$(fc-match -f '%{file}' 'DejaVu Sans')
picture="$root/assets/Image/bg/start.png"
[ -f "$picture" ] || { echo "frontend.sh: $picture is missing" >&2; exit 1; }

display=
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "frontend.sh: no free X display number" >&2; exit 1; }
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER || true

data="$work/data"
floor_sw="$work/floor_sdl $font $picture --software"
floor_gl="$work/floor_sdl $font $picture"
game_sw="$game --data-dir $data --renderer auto --quit-after-first-frame"
game_gl="$game --data-dir $data --renderer gl --quit-after-first-frame"
$game_sw >/dev/null 2>&1  # the first run writes the fresh profile; later runs are returning players
renderer_line=$(grep -h "renderer: " "$data/twelve-heroes.log" | tail -n 1 | sed 's/.*renderer: /renderer: /')

echo "frontend.sh: start-up (hyperfine, $runs runs each)" >&2
hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/start.json" "$floor_sw" "$game_sw" "$floor_gl" "$game_gl" >&2

cpu_of() {  # user+system seconds of a command
  /usr/bin/time -f "%U %S" -o "$work/t" "$@" >/dev/null 2>&1
  awk '{print $1 + $2}' "$work/t"
}
median3() { printf '%s\n' "$@" | sort -g | sed -n 2p; }

# Launch to the present itself (without the exit): the programs print the wall-clock time
# of their first present; the launch time is taken just before exec.
# Also the CPU time each took to that present ("cpu to first frame: N ms"): min, median, max.
present_ms() {
  local total=0 i cpus=()
  for i in $(seq "$runs"); do
    local out line
    out=$(bash -c 'date +%s%N >&2; exec "$@"' _ "$@" 2>"$work/launched")
    line=$(grep "first frame presented at" <<<"$out")
    cpus+=("$(sed -n 's/^cpu to first frame: \([0-9.]*\) ms$/\1/p' <<<"$out")")
    total=$(python3 -c "print($total + (${line##* } - $(head -n 1 "$work/launched")) / 1e6)")
  done
  printf '%s\n' "${cpus[@]}" | sort -g | awk '{a[NR]=$1} END {print a[1] "," a[int((NR+1)/2)] "," a[NR]}' >>"$work/cpu_first"
  python3 -c "print(f'{$total / $runs:.1f}')"
}
: >"$work/cpu_first"
# shellcheck disable=SC2086
present="$(present_ms $floor_sw) $(present_ms $game_sw) $(present_ms $floor_gl) $(present_ms $game_gl)"
cpu_first=$(tr '\n' ' ' <"$work/cpu_first")

echo "frontend.sh: peak memory" >&2
rss_of() {
  /usr/bin/time -f "%M" -o "$work/t" "$@" >/dev/null 2>&1
  cat "$work/t"
}
# shellcheck disable=SC2086
rss="$(rss_of $floor_sw) $(rss_of $game_sw) $(rss_of $floor_gl) $(rss_of $game_gl)"

echo "frontend.sh: CPU per frame, offscreen" >&2
per_frame() {  # CPU ms per frame of frontend_frames ARGS: N frames minus 0 frames, median of 3
  local z=() n=()
  for _ in 1 2 3; do
    z+=("$(cpu_of "$frames_bin" "$@" --frames 0)")
    n+=("$(cpu_of "$frames_bin" "$@" --frames "$frames")")
  done
  python3 -c "print(f'{($(median3 "${n[@]}") - $(median3 "${z[@]}")) * 1000 / $frames:.3f}')"
}
frame_lines=()
for run in "StartScene full" "StartScene floor" "BattleScene full" "BattleScene floor" \
           "BattleScene changes" "BattleScene regions" "TrainScene changes 1"; do
  read -r scene mode course <<<"$run"
  args=(--scene "$scene" --mode "$mode" --regions "$work/$scene.regions")
  [ -n "$course" ] && args+=(--course "$course")
  # The regions floor replays what the changes run before it painted (its last run had N frames).
  per=$(per_frame "${args[@]}")
  inner=$("$frames_bin" "${args[@]}" --frames "$frames" | sed 's/^[^:]*: //')
  frame_lines+=("| $scene | $mode${course:+ (course $course)} | $per ms | $inner |")
done
# The pixels the battle changes a frame while it is fought (as long as the window run lasts;
# it ends after about 9 s, and the won screen after it changes little).
battle_area=$("$frames_bin" --scene BattleScene --mode changes --regions "$work/battle.regions" \
  --frames $((battle_seconds * 60)) | sed -n 's/.* \([0-9]*\) pixels a frame.*/\1/p')

usage_of() {  # "cpu-seconds wall-seconds" of a command
  /usr/bin/time -f "%U %S %e" -o "$work/t" "$@" >/dev/null 2>&1 || true
  tail -n 1 "$work/t" | awk '{print $1 + $2, $3}'
}
# % of one core after start-up: (CPU of the long run - CPU of a first-frame run) over the
# difference of their wall times. Reads "cpu wall" of the long run on standard input.
after_start() {
  read -r c2 e2
  read -r c1 e1 <<<"$(usage_of "$@")"
  python3 -c "print(f'{($c2 - $c1) * 100 / ($e2 - $e1):.2f}')"
}

echo "frontend.sh: the battle in a window (${battle_seconds}s each)" >&2
battle=""
for renderer in auto gl; do
  floor_args=(); [ "$renderer" = auto ] && floor_args=(--software)
  g=$(usage_of timeout -s INT "$battle_seconds" "$game" --data-dir "$data" --renderer "$renderer" --scene BattleScene |
      after_start "$game" --data-dir "$data" --renderer "$renderer" --scene BattleScene --quit-after-first-frame)
  f=$(usage_of "$work/floor_sdl" "$font" "$picture" "${floor_args[@]}" --idle "$battle_seconds" --blit "$battle_area" |
      after_start "$work/floor_sdl" "$font" "$picture" "${floor_args[@]}")
  battle="$battle $g $f"
done

# The in-process figures: "P% of a core over S s" (frontend_window) and "idle cpu: P% of a
# core" (floor_sdl), each from its own clock over a stretch that leaves start-up out.
core_of() { sed -n 's/.* \([0-9.]*\)% of a core.*/\1/p' | head -n 1; }

echo "frontend.sh: a training course in a window, against a full redraw at 60 Hz" >&2
video_line=$("$window_bin" --data-dir "$data" --course 1 | tail -n 1)
video_game=$(core_of <<<"$video_line")
video_floor=$("$work/floor_sdl" "$font" "$picture" --software --idle 20 --redraw | core_of)

echo "frontend.sh: idle CPU (${idle_seconds}s each)" >&2
idle_line=$("$window_bin" --data-dir "$data" --scene AdvScene --seconds "$idle_seconds" | tail -n 1)
idle_game=$(core_of <<<"$idle_line")
idle_floor=$("$work/floor_sdl" "$font" "$picture" --software --idle $((idle_seconds + 1)) | core_of)

python3 - "$work/start.json" "$out" "$frames" "$idle_seconds" "$battle_seconds" "$runs" "$(nproc)" \
  "$(cut -d' ' -f1-3 /proc/loadavg)" "$renderer_line" "$present" "$rss" "$battle" "$battle_area" "$idle_game" \
  "$idle_floor" "$video_game" "$video_floor" "$video_line" "$idle_line" "$cpu_first" "${frame_lines[@]}" <<'PY'
import json, re, sys
(start, out, frames, idle_s, battle_s, runs, cores, load, renderer_line, present, rss, battle, battle_area,
 idle_game, idle_floor, video_game, video_floor, video_line, idle_line, cpu_first) = sys.argv[1:21]
frame_lines = sys.argv[21:]
c_fsw, c_gsw, c_fgl, c_ggl = ([float(x) for x in t.split(",")] for t in cpu_first.split())
r = json.load(open(start))["results"]
floor_sw, game_sw, floor_gl, game_gl = r
p_fsw, p_gsw, p_fgl, p_ggl = map(float, present.split())
m_fsw, m_gsw, m_fgl, m_ggl = (int(x) / 1024 for x in rss.split())
b_sw, bf_sw, b_gl, bf_gl = map(float, battle.split())
def ms(x): return f'{x * 1000:.1f} ms'
def frame(scene, mode):
    for l in frame_lines:
        m = re.match(rf"\| {scene} \| {mode}[^|]* \| ([\d.]+) ms", l)
        if m: return float(m.group(1))
    return float("nan")

rows = []
def row(what, figure, floor, ratio, goal, ok):
    rows.append(f"| {what} | {figure} | {floor} | {ratio} | {goal} | {'–' if ok is None else 'yes' if ok else '**no**'} |")
row("start to first present, software renderer (auto here)", f"{p_gsw:.0f} ms", f"{p_fsw:.0f} ms (bare SDL2, software)",
    f"{p_gsw / p_fsw:.2f}", "≤ 1.3 (≤ 1.5 of the software floor)", p_gsw / p_fsw <= 1.3)
row("start to first present, --renderer gl", f"{p_ggl:.0f} ms", f"{p_fgl:.0f} ms (bare SDL2, GL)",
    f"{p_ggl / p_fgl:.2f}", "≤ 1.3", p_ggl / p_fgl <= 1.3)
row("CPU to the first present, software (min / median / max)", f"{c_gsw[0]:.0f} / {c_gsw[1]:.0f} / {c_gsw[2]:.0f} ms",
    f"{c_fsw[0]:.0f} / {c_fsw[1]:.0f} / {c_fsw[2]:.0f} ms (bare SDL2, software)", f"{c_gsw[1] / c_fsw[1]:.2f}",
    "≤ 1.3", c_gsw[1] / c_fsw[1] <= 1.3)
row("launch to exit with the first frame, software", ms(game_sw['mean']), ms(floor_sw['mean']) + " (bare SDL2, software)",
    f"{game_sw['mean'] / floor_sw['mean']:.2f}", "≤ 1.2", game_sw['mean'] / floor_sw['mean'] <= 1.2)
row("launch to exit with the first frame, GL", ms(game_gl['mean']), ms(floor_gl['mean']) + " (bare SDL2, GL)",
    f"{game_gl['mean'] / floor_gl['mean']:.2f}", "≤ 1.3", game_gl['mean'] / floor_gl['mean'] <= 1.3)
row("peak memory of a first-frame run, software", f"{m_gsw:.1f} MB", f"{m_fsw:.1f} MB (bare SDL2, software)",
    f"{m_gsw - m_fsw:+.1f} MB", "≤ floor + 25 MB", m_gsw - m_fsw <= 25)
row("peak memory of a first-frame run, GL", f"{m_ggl:.1f} MB", f"{m_fgl:.1f} MB (bare SDL2, GL)",
    f"{m_ggl - m_fgl:+.1f} MB", "≤ floor + 25 MB", m_ggl - m_fgl <= 25)
row("battle in a window, software", f"{b_sw:.1f}% of a core", f"{bf_sw:.1f}% (SDL2 copying {int(battle_area):,} px a frame)",
    f"{b_sw / bf_sw:.2f}" if bf_sw else "–", "≤ 2, and under 8%", (b_sw / bf_sw <= 2 if bf_sw else False) and b_sw < 8)
row("battle in a window, GL", f"{b_gl:.1f}% of a core", f"{bf_gl:.1f}% (SDL2 GL, a frame at 60 Hz)",
    f"{b_gl / bf_gl:.2f}" if bf_gl else "–", "for comparison", None)
a, b = frame("BattleScene", "changes"), frame("BattleScene", "regions")
row("battle changed regions, CPU per frame offscreen", f"{a:.3f} ms", f"{b:.3f} ms (blitting the same regions)",
    f"{a / b:.2f}" if b > 0 else "–", "≤ 2", a / b <= 2 if b > 0 else False)
vg, vf = float(video_game or "nan"), float(video_floor or "nan")
row("training course playing in a window, software", f"{vg:.2f}% of a core", f"{vf:.2f}% (SDL2 full redraw at 60 Hz)",
    f"{vg / vf:.2f}" if vf else "–", "≤ 2", vg / vf <= 2 if vf else False)
v = frame("TrainScene", "changes")
row("training video, offscreen, at 60 frames a second", f"{v * 6:.1f}% of a core", "–", "–", "under 10%", v * 6 < 10)
for scene in ("StartScene", "BattleScene"):
    a, b = frame(scene, "full"), frame(scene, "floor")
    row(f"CPU per full redraw, {scene}, 1280x720 software", f"{a:.2f} ms", f"{b:.2f} ms (one background blit)",
        f"{a / b:.2f}", "at most 2 ms", a <= 2)
ig, iflo = float(idle_game or "nan"), float(idle_floor or "nan")
row("idle CPU on the level map under the hub, software", f"{ig:.2f}% of a core", f"{iflo:.2f}% (SDL2 loop at 60 Hz)",
    f"{ig / iflo:.2f}" if iflo else "–", "≤ 1.5", ig / iflo <= 1.5 if iflo else False)

lines = f"""# Frontend figures

Measured by `bench/frontend.sh` ({cores} cores, load average {load} when it finished;
windows on Xvfb, 1920x1080, so the game's window is 1280x720; sound on SDL's dummy driver).
The game's own choice here: "{renderer_line}".

## Against the floors

<!-- summary rows -->
| figure | today | floor, same run | ratio | goal | met |
|---|---|---|---|---|---|
""" + "\n".join(rows) + f"""
<!-- end of summary rows -->

## Start-up, whole process (hyperfine, {runs} runs)

| program | mean | sd | min |
|---|---|---|---|
| floor_sdl --software | {ms(floor_sw['mean'])} | {ms(floor_sw['stddev'])} | {ms(floor_sw['min'])} |
| twelve-heroes --renderer auto --quit-after-first-frame | {ms(game_sw['mean'])} | {ms(game_sw['stddev'])} | {ms(game_sw['min'])} |
| floor_sdl (GL) | {ms(floor_gl['mean'])} | {ms(floor_gl['stddev'])} | {ms(floor_gl['min'])} |
| twelve-heroes --renderer gl --quit-after-first-frame | {ms(game_gl['mean'])} | {ms(game_gl['stddev'])} | {ms(game_gl['min'])} |

Launch to the first present as the programs count it (mean of {runs} runs): floor software
{p_fsw:.1f} ms, game software {p_gsw:.1f} ms, floor GL {p_fgl:.1f} ms, game GL {p_ggl:.1f} ms.
Peak memory: {m_fsw:.1f}, {m_gsw:.1f}, {m_fgl:.1f}, {m_ggl:.1f} MB in the same order.

## CPU per frame, offscreen at 1280x720, software renderer

Whole-process CPU for {frames} frames minus that for 0 frames, median of 3 each; the last
column is the program's own count of its loop. `floor` is one plain blit of the screen's
background per frame; `changes` repaints the changed regions only, as the window does;
`regions` blits the background over the same regions, frame by frame, with no game at all.

| screen | mode | CPU per frame | in-loop |
|---|---|---|---|
""" + "\n".join(frame_lines) + f"""

## In a window

Battle ({battle_s} s, CPU after start-up as % of a core): software {b_sw:.2f}% against
{bf_sw:.2f}% for floor_sdl --software copying {int(battle_area):,} pixels a frame; GL {b_gl:.2f}%
against {bf_gl:.2f}% for floor_sdl drawing a frame at 60 Hz with GL.
Idle level map under the hub ({idle_s} s, frontend_window): {ig:.2f}% against {iflo:.2f}% for
floor_sdl --software waking at 60 Hz. Its line: `{idle_line}`.
Training course 1 in the window, every fork's left road taken (frontend_window --course 1):
{vg:.2f}% against {vf:.2f}% for floor_sdl --software --redraw. Its line: `{video_line}`.
CPU to the first present, min / median / max of {runs} runs: floor software {c_fsw}, game
software {c_gsw}, floor GL {c_fgl}, game GL {c_ggl} (ms).

## Commands

```
bench/frontend.sh [BUILD_DIR]     # FRAMES, IDLE_SECONDS, BATTLE_SECONDS, RUNS override the counts
hyperfine -N --warmup 3 --runs {runs} "floor_sdl FONT PICTURE --software" "twelve-heroes --data-dir DIR --renderer auto --quit-after-first-frame" \\
  "floor_sdl FONT PICTURE" "twelve-heroes --data-dir DIR --renderer gl --quit-after-first-frame"
/usr/bin/time -f "%U %S" bench/frontend_frames --scene SCENE --mode full|floor|changes|regions [--course 1] --frames 0|{frames}
/usr/bin/time -f "%U %S %e" timeout -s INT {battle_s} twelve-heroes --data-dir DIR --renderer auto|gl --scene BattleScene
/usr/bin/time -f "%U %S %e" floor_sdl FONT PICTURE [--software] --idle {battle_s} --blit PIXELS
frontend_window --data-dir DIR --course 1;  floor_sdl FONT PICTURE --software --idle 20 --redraw
frontend_window --data-dir DIR --scene AdvScene --seconds {idle_s};  floor_sdl FONT PICTURE --software --idle {idle_s}
/usr/bin/time -f "%M" <each first-frame command>
```
(floor_sdl is bench/floor_sdl.cpp compiled against SDL2, SDL2_ttf and SDL2_image alone;
FONT is `fc-match -f '%{{file}}' 'DejaVu Sans'`, PICTURE assets/Image/bg/start.png.)
"""
open(out, "w").write(lines)
print(lines)
PY
