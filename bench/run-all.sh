#!/usr/bin/env bash
# Every benchmark of the project with one command, and its figures:
#   - each Google Benchmark program bench_* (bench/bench_*.cpp, built in BUILD/bench/), with
#     the options its figures in bench/README.md were taken with;
#   - bench/frontend.sh (window start-up, frame cost, idle CPU, memory), when it is there.
# Every figure is compared with a floor measured in the same run; the summary at the end
# gives figure, floor, ratio and goal, with the machine (cores, CPU model, load average).
#
# usage: bench/run-all.sh [BUILD_DIR] [--readme FILE]   (default: build; `make bench` calls it)
#   --readme FILE: also puts the summary of this run into FILE, between the lines
#   "<!-- summary of the last make bench -->" and "<!-- end of the summary -->"
#   (make bench: bench/README.md); nothing else in the source tree is written
#   BENCH_ONLY="bench_store bench_video"          run only these (frontend: "frontend")
#   BENCH_ARGS="--benchmark_filter=raw"           more options for every Google Benchmark program
# Output: the console, and BUILD/bench-results/ (each program's console and JSON output,
# frontend.md, summary.md). Nothing in the source tree is written.
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
readme=
while [ $# -gt 0 ]; do
  case "$1" in
    --readme) readme=$2; shift 2 ;;
    *) build=$1; shift ;;
  esac
done
[ -d "$build" ] || { echo "run-all.sh: no build folder $build (configure it first: cmake -S . -B $build -G Ninja)" >&2; exit 2; }
build=$(cd "$build" && pwd)
out="$build/bench-results"
mkdir -p "$out"
rm -f "$out"/*.json "$out"/*.txt "$out"/*.md

# The options each program's figures are taken with.
options_for() {
  case "$1" in
    bench_engine) echo "--benchmark_min_time=0.5 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true" ;;
    bench_store) echo "--benchmark_repetitions=5 --benchmark_report_aggregates_only=true" ;;
    *) echo "" ;;
  esac
}

wanted() { [ -z "${BENCH_ONLY:-}" ] || [[ " $BENCH_ONLY " == *" $1 "* ]]; }

programs=()
for src in "$root"/bench/bench_*.cpp; do
  name=$(basename "$src" .cpp)
  wanted "$name" && programs+=("$name")
done

{
  echo "cores: $(nproc)"
  echo "cpu: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)"
  echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "date: $(date -u +%Y-%m-%dT%H:%MZ)"
} > "$out/machine.txt"
cat "$out/machine.txt"

if [ ${#programs[@]} -gt 0 ]; then
  echo "run-all.sh: building ${programs[*]}" >&2
  if ! cmake --build "$build" -j "${JOBS:-4}" --target "${programs[@]}" >"$out/build.log" 2>&1; then
    if grep -q "unknown target" "$out/build.log"; then
      echo "run-all.sh: $build has no benchmark programs: Google Benchmark was not found when it was configured" \
           "(Debian: libbenchmark-dev, installed by scripts/install-deps.sh; then cmake -S . -B $build)" >&2
    else
      tail -30 "$out/build.log" >&2
    fi
    exit 1
  fi
fi

failed=()
for name in "${programs[@]}"; do
  echo
  echo "==== $name $(options_for "$name") ${BENCH_ARGS:-}"
  # shellcheck disable=SC2046
  if ! (cd "$build" && "$build/bench/$name" $(options_for "$name") ${BENCH_ARGS:-} \
          --benchmark_out="$out/$name.json" --benchmark_out_format=json) 2>&1 | tee "$out/$name.txt"; then
    failed+=("$name")
  fi
done

if [ -f "$root/bench/frontend.sh" ] && wanted frontend; then
  echo
  echo "==== frontend (bench/frontend.sh)"
  # frontend.sh writes its figures beside itself (bench/results/frontend.md); it runs from a
  # shadow of the tree here, so that a run leaves the committed figures alone.
  shadow=$(mktemp -d)
  mkdir -p "$shadow/bench/results"
  cp "$root/bench/frontend.sh" "$shadow/bench/"
  for f in "$root"/bench/*; do [ -e "$shadow/bench/$(basename "$f")" ] || ln -s "$f" "$shadow/bench/"; done
  ln -s "$root/assets" "$shadow/assets"
  if bash "$shadow/bench/frontend.sh" "$build" 2>&1 | tee "$out/frontend.txt"; then
    cp "$shadow/bench/results/frontend.md" "$out/frontend.md"
  else
    failed+=("frontend")
  fi
  rm -rf "$shadow"
fi

echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)" >> "$out/machine.txt"

python3 - "$out" <<'PY' | tee "$out/summary.md"
import json, os, re, sys

out = sys.argv[1]

def runs(program):
    """name -> the run to quote (the median when there were repetitions)."""
    try:
        data = json.load(open(os.path.join(out, program + ".json")))
    except (OSError, ValueError):
        return None
    found = {}
    for b in data.get("benchmarks", []):
        name = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                found[name] = b
        elif name not in found:
            found[name] = b
    return found

def get(found, name):
    """The run of a benchmark, also when Google Benchmark added options to its name
    ("BM_X/iterations:5")."""
    if not found:
        return None
    if name in found:
        return found[name]
    return next((r for n, r in found.items() if n.startswith(name + "/")), None)

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}

def seconds(run):
    return run["real_time"] * UNIT[run.get("time_unit", "ns")]

def show(s):
    for unit, k in (("s", 1), ("ms", 1e-3), ("µs", 1e-6), ("ns", 1e-9)):
        if s >= k:
            return f"{s / k:.3g} {unit}"
    return f"{s / 1e-9:.3g} ns"

rows = []

def row(what, figure, floor, ratio, goal, ok):
    met = "–" if ok is None else "yes" if ok else "NO"
    rows.append(f"| {what} | {figure} | {floor} | {ratio} | {goal} | {met} |")

# (program, benchmark, floor benchmark or None, what, goal text, goal test on (seconds, ratio))
PAIRS = [
    ("bench_engine", "BM_FramePending10k", "BM_FrameEmpty", "engine frame, 10,000 calls + 10,000 routines pending",
     "well under 1 ms", lambda s, r: s < 1e-3),
    ("bench_engine", "BM_SceneLoad300", None, "load a 300-object scene, bind 100 references", "under 2 ms",
     lambda s, r: s < 2e-3),
    ("bench_engine", "BM_HitTest300", "BM_HitTestFloor300", "pointer hit test over 300 objects", "under 20 µs",
     lambda s, r: s < 20e-6),
    ("bench_store", "store/setInt", "raw/setInt", "store setInt (raw SQLite upsert)", "ratio ≤ 1.2",
     lambda s, r: r <= 1.2),
    ("bench_store", "store/getInt", "raw/getInt", "store getInt (raw SQLite select)", "ratio ≤ 1.2",
     lambda s, r: r <= 1.2),
    ("bench_store", "store/getString", "raw/getString", "store getString (raw SQLite select)", "ratio ≤ 1.2",
     lambda s, r: r <= 1.2),
    ("bench_store", "store/open100k", "raw/open100k",
     "start with a 100,000-key store (reading its rows with SQLite)", "ratio ≤ 2", lambda s, r: r <= 2),
    ("bench_input", "BM_PasteRegistrationField1MB", "BM_Sanitize1MB",
     "paste 1 MB into a registration field (one pass over the text)", "ratio ≤ 4", lambda s, r: r <= 4),
    ("bench_input", "BM_PastePlainField1MB", "BM_Sanitize1MB", "paste 1 MB into a plain field (one pass over the text)",
     "ratio ≤ 4", lambda s, r: r <= 4),
]
for program, name, floor_name, what, goal, test in PAIRS:
    found = runs(program)
    run, floor = get(found, name), get(found, floor_name) if floor_name else None
    if not run:
        continue
    s = seconds(run)
    if floor:
        f = seconds(floor)
        row(what, show(s), show(f), f"{s / f:.2f}", goal, test(s, s / f))
    else:
        row(what, show(s), "–", "–", goal, test(s, None))

battle = runs("bench_battle")
for name, what in (("BM_BattleStep", "battle rule, per 100 ticks of a level-10 battle"),
                   ("BM_BattleScreenTick", "battle screen, per 100 ticks of a level-10 battle")):
    c = get(battle, name)
    if c:
        s = c["us_per_100_ticks"] * 1e-6
        row(what, show(s), show(c["floor_us_per_100_ticks"] * 1e-6) + " (empty engine frame)", f"{c['ratio']:.2f}",
            "well under 1 ms CPU per 100 ticks", s < 1e-3)

c = get(runs("bench_video"), "BM_DecodeConvertFrame")
if c:
    row("decode one 640x360 H.264 frame, copy out its planes", show(c["ns_per_frame"] * 1e-9),
        show(c["ffmpeg_ns_per_frame"] * 1e-9) + " (ffmpeg -threads 1)", f"{c['ratio']:.2f}", "ratio ≤ 1.3",
        c["ratio"] <= 1.3)

try:
    md = open(os.path.join(out, "frontend.md")).read()
except OSError:
    md = ""
if md and "<!-- summary rows -->" in md:
    # frontend.sh writes its rows in this table's form, between two markers.
    block = md.split("<!-- summary rows -->", 1)[1].split("<!-- end of summary rows -->", 1)[0]
    rows += [l for l in block.splitlines() if l.startswith("| ") and not l.startswith("| figure ")]

print("\n## Summary\n")
print(open(os.path.join(out, "machine.txt")).read().strip().replace("\n", "; "))
print()
print("| figure | today | floor, same run | ratio | goal | met |")
print("|---|---|---|---|---|---|")
print("\n".join(rows) if rows else "| (no figures) | | | | | |")
print(f"\nEverything: {out}/")
PY

if [ -n "$readme" ]; then
  python3 - "$out/summary.md" "$readme" <<'PY'
import sys
summary, readme = sys.argv[1:3]
begin, end = "<!-- summary of the last make bench -->", "<!-- end of the summary -->"
text = open(readme).read()
if begin not in text or end not in text:
    sys.exit(f"run-all.sh: {readme} has no lines {begin} and {end} to put the summary between")
lines = [l for l in open(summary).read().splitlines() if not l.startswith("Everything: ")]
head, rest = text.split(begin, 1)
open(readme, "w").write(head + begin + "\n" + "\n".join(lines).strip() + "\n" + end + rest.split(end, 1)[1])
PY
fi

if [ ${#failed[@]} -gt 0 ]; then
  echo "run-all.sh: these did not finish: ${failed[*]} (their output is in $out/)" >&2
  exit 1
fi
