#!/usr/bin/env bash
# Figures of the desktop frontend, each against a floor measured in the same run:
#   start  time from launch to the first presented frame of the start screen, against a
#          bare SDL2 program that opens a window, draws one text and one picture and quits
#   frame  CPU per frame of a full redraw of a screen at 1280x720 (software renderer,
#          offscreen): whole-process CPU for N frames minus that for 0 frames, divided by N;
#          floor: one plain blit of the screen's background per frame
#   idle   CPU of the game left alone on the start screen, as % of one core: CPU of a long
#          run minus CPU of a first-frame run, over the difference of their wall times (so
#          start-up is not counted); floor: the bare SDL2 program waking at 60 Hz
#   memory peak resident set size of the first-frame runs
# Windows open on a private Xvfb server; sound goes to SDL's dummy driver.
# usage: bench/frontend.sh [BUILD_DIR]      (default: build; results in bench/results/frontend.md)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out="$root/bench/results/frontend.md"
frames=${FRAMES:-1200}
idle_seconds=${IDLE_SECONDS:-10}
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

cmake --build "$build" --target twelve-heroes frontend_frames >/dev/null
game="$build/twelve-heroes"
frames_bin="$build/bench/frontend_frames"
# The floor links SDL2 and its two helpers only, nothing of ours. A second build of it also
# links FFmpeg (which the engine's video player needs), to show what loading that costs.
# shellcheck disable=SC2046
c++ -O2 -std=c++17 "$root/bench/floor_sdl.cpp" -o "$work/floor_sdl" $(pkg-config --cflags --libs sdl2 SDL2_ttf SDL2_image)
# shellcheck disable=SC2046
c++ -O2 -std=c++17 "$root/bench/floor_sdl.cpp" -o "$work/floor_ffmpeg" -Wl,--no-as-needed \
  $(pkg-config --cflags --libs sdl2 SDL2_ttf SDL2_image libavformat libavcodec libswscale libavutil)
font=$(fc-match -f '%{file}' 'DejaVu Sans')
picture="$root/assets/Image/bg/start.png"
[ -f "$picture" ] || { echo "frontend.sh: $picture is missing" >&2; exit 1; }

display=
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "frontend.sh: no free X display number" >&2; exit 1; }
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER || true

data="$work/data"
floor_cmd="$work/floor_sdl $font $picture"
floor_ffmpeg_cmd="$work/floor_ffmpeg $font $picture"
game_cmd="$game --data-dir $data --quit-after-first-frame"
$game_cmd >/dev/null 2>&1  # the first run writes the fresh profile; later runs are returning players

echo "frontend.sh: start-up (hyperfine, $runs runs each)" >&2
hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/start.json" "$floor_cmd" "$game_cmd" "$floor_ffmpeg_cmd" >&2
# Launching alone (dynamic loading and exit): the floor prints its usage, the game its help.
hyperfine -N -i --warmup 3 --runs "$runs" --export-json "$work/launch.json" "$work/floor_sdl" "$game --help" \
  "$work/floor_ffmpeg" >&2

cpu_of() {  # user+system seconds of a command
  /usr/bin/time -f "%U %S" -o "$work/t" "$@" >/dev/null 2>&1
  awk '{print $1 + $2}' "$work/t"
}
median3() { printf '%s\n' "$@" | sort -g | sed -n 2p; }

# Launch to the present itself (without the exit): the programs print the wall-clock time
# of their first present; the launch time is taken just before exec.
present_ms() {
  local total=0 i
  for i in $(seq "$runs"); do
    local line
    line=$(bash -c 'date +%s%N >&2; exec "$@"' _ "$@" 2>"$work/launched" | grep "first frame presented at")
    total=$(python3 -c "print($total + (${line##* } - $(head -n 1 "$work/launched")) / 1e6)")
  done
  python3 -c "print(f'{$total / $runs:.1f}')"
}
# shellcheck disable=SC2086
present_floor=$(present_ms $floor_cmd)
# shellcheck disable=SC2086
present_game=$(present_ms $game_cmd)

echo "frontend.sh: CPU per frame" >&2
frame_lines=()
for scene in StartScene BattleScene; do
  for mode in full floor; do
    z=(); n=()
    for _ in 1 2 3; do
      z+=("$(cpu_of "$frames_bin" --scene "$scene" --mode "$mode" --frames 0)")
      n+=("$(cpu_of "$frames_bin" --scene "$scene" --mode "$mode" --frames "$frames")")
    done
    per=$(python3 -c "print(f'{($(median3 "${n[@]}") - $(median3 "${z[@]}")) * 1000 / $frames:.3f}')")
    inner=$("$frames_bin" --scene "$scene" --mode "$mode" --frames "$frames" | sed 's/.*, //')
    frame_lines+=("| $scene | $mode | $per ms | $inner |")
  done
done

echo "frontend.sh: idle CPU (${idle_seconds}s each)" >&2
usage_of() {  # "cpu-seconds wall-seconds" of a command
  /usr/bin/time -f "%U %S %e" -o "$work/t" "$@" >/dev/null 2>&1 || true
  tail -n 1 "$work/t" | awk '{print $1 + $2, $3}'
}
# % of one core after start-up: (CPU of the long run - CPU of a first-frame run) over the
# difference of their wall times. Reads "cpu wall" of the long run on standard input.
idle_after() {
  read -r c2 e2
  read -r c1 e1 <<<"$(usage_of "$@")"
  python3 -c "print(f'{($c2 - $c1) * 100 / ($e2 - $e1):.2f}')"
}
# shellcheck disable=SC2086
idle_game=$(usage_of timeout -s INT "$idle_seconds" "$game" --data-dir "$data" | idle_after $game_cmd)
# shellcheck disable=SC2086
idle_floor=$(usage_of "$work/floor_sdl" "$font" "$picture" --idle "$idle_seconds" | idle_after $floor_cmd)
echo "frontend.sh: peak memory" >&2
rss_of() {
  /usr/bin/time -f "%M" -o "$work/t" "$@" >/dev/null 2>&1
  cat "$work/t"
}
rss_floor=$(rss_of $floor_cmd)
rss_game=$(rss_of $game_cmd)

python3 - "$work/start.json" "$work/launch.json" "$present_floor" "$present_game" "$out" "$frames" "$idle_seconds" "$idle_game" "$idle_floor" "$rss_floor" "$rss_game" \
  "$runs" "$(nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)" "${frame_lines[@]}" <<'PY'
import json, sys
start, launch, present_floor, present_game, out, frames, idle_s, idle_game, idle_floor, rss_floor, rss_game, runs, cores, load = sys.argv[1:15]
frame_lines = sys.argv[15:]
r = json.load(open(start))["results"]
floor, game, floor_ff = r[0], r[1], r[2]
l = json.load(open(launch))["results"]
lfloor, lgame, lfloor_ff = l[0], l[1], l[2]
ratio = game["mean"] / floor["mean"]
rf, rg = int(rss_floor) / 1024, int(rss_game) / 1024
def ms(x): return f'{x * 1000:.1f} ms'
lines = f"""# Frontend figures

Measured by `bench/frontend.sh` ({cores} cores, load average {load} when it finished;
windows on Xvfb with SDL's default renderer, sound on SDL's dummy driver).

## Start to the first presented frame of the start screen (goal: at most 1.3 x the floor)

| program | mean | sd | min |
|---|---|---|---|
| floor: bare SDL2 window, one text, one picture | {ms(floor['mean'])} | {ms(floor['stddev'])} | {ms(floor['min'])} |
| twelve-heroes --quit-after-first-frame | {ms(game['mean'])} | {ms(game['stddev'])} | {ms(game['min'])} |
| the floor linked with FFmpeg as well | {ms(floor_ff['mean'])} | {ms(floor_ff['stddev'])} | {ms(floor_ff['min'])} |

Whole process (launch to exit), by hyperfine. Ratio: **{ratio:.2f} x** the floor;
{game['mean'] / floor_ff['mean']:.2f} x the floor linked with FFmpeg.

Launch to the first present itself (the programs print its time; mean of {runs} runs):

| program | launch to first present |
|---|---|
| floor | {float(present_floor):.1f} ms |
| twelve-heroes | {float(present_game):.1f} ms |

Ratio: **{float(present_game) / float(present_floor):.2f} x** the floor.

Launching alone, without a window (dynamic loading, then exit at once):

| program | mean |
|---|---|
| floor_sdl (prints its usage) | {ms(lfloor['mean'])} |
| twelve-heroes --help | {ms(lgame['mean'])} |
| floor_sdl linked with FFmpeg as well | {ms(lfloor_ff['mean'])} |

Where the difference goes: loading FFmpeg's libraries and theirs (libavformat alone brings
in well over a hundred shared libraries; the engine links them for the video player), the
game's set-up before the window (stores, scene, sound), and after the present the orderly
exit, which closes the sound device (SDL joins its audio thread, which sleeps a buffer at a
time) and the stores. Fonts are found and the first screen's pictures decoded on workers
while the display is set up, and clips load on a worker, so none of those waits.

## CPU per frame, full redraw at 1280x720, software renderer offscreen (goal: at most 2 ms)

Whole-process CPU for {frames} frames minus that for 0 frames, median of 3 each; the last
column is the program's own count of its loop. `floor` is one plain blit of the screen's
background per frame, the least any full redraw costs.

| screen | mode | CPU per frame | in-loop |
|---|---|---|---|
""" + "\n".join(frame_lines) + f"""

## Idle CPU on the start screen (goal: under 5% of one core)

| program | CPU over {idle_s} s |
|---|---|
| floor: bare SDL2 window waking at 60 Hz | {idle_floor}% |
| twelve-heroes, start screen left alone | {idle_game}% |

## Peak memory of the first-frame runs (goal: at most floor + 40 MB)

| program | maximum resident set |
|---|---|
| floor | {rf:.1f} MB |
| twelve-heroes | {rg:.1f} MB |

Difference: **{rg - rf:+.1f} MB**.

## Commands

```
bench/frontend.sh [BUILD_DIR]          # FRAMES, IDLE_SECONDS, RUNS override the counts
hyperfine -N --warmup 3 --runs {runs} "floor_sdl FONT PICTURE" "twelve-heroes --data-dir DIR --quit-after-first-frame"
/usr/bin/time -f "%U %S" bench/frontend_frames --scene SCENE --mode full|floor --frames 0|{frames}
/usr/bin/time -f "%U %S %e" timeout -s INT {idle_s} twelve-heroes --data-dir DIR
/usr/bin/time -f "%U %S %e" floor_sdl FONT PICTURE --idle {idle_s}
/usr/bin/time -f "%M" <each first-frame command>
```
(floor_sdl is bench/floor_sdl.cpp compiled against SDL2, SDL2_ttf and SDL2_image alone;
FONT is `fc-match -f '%{{file}}' 'DejaVu Sans'`, PICTURE assets/Image/bg/start.png.)
"""
open(out, "w").write(lines)
print(lines)
PY
