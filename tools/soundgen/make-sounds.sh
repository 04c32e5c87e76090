#!/usr/bin/env bash
# make-sounds.sh ASSETS: makes every sound of sounds.tsv as ASSETS/MyS/<name>.ogg (Ogg
# Vorbis) or, where that is smaller (a sound of a few milliseconds), <name>.wav (16-bit
# signed PCM WAV); 22050 Hz, mono, with sox alone.
#
# Everything is synthesised at 44100 Hz (sox's plucked string needs it) in 32-bit float,
# mixed with volumes that never add up past full scale (sox clips while it sums), then
# leveled and written at 22050 Hz. Note lengths are whole
# samples, so a track is exactly its number of bars long; music gets its reverb from a
# doubled copy, which makes the end flow into the start when the track loops. sox runs
# in repeatable mode: the same script makes the same files.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -eq 1 ] || { echo "usage: make-sounds.sh ASSETS_FOLDER" >&2; exit 2; }
command -v sox >/dev/null || {
  echo "make-sounds: sox is not installed; run scripts/install-deps.sh" >&2; exit 1; }
out="$1/MyS"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

RATE=44100
GEN=(sox -R -r "$RATE" -c 1 -n -e floating-point -b 32)  # followed by file and effects
SOX=(sox -R)
count=0
scratch() { count=$((count + 1)); REPLY="$work/s$count.wav"; }

# Semitones from A4 of a note name such as C4, F#3 or Bb5.
semis() {
  local name=${1%[0-9]} octave=${1: -1} pc
  case $name in
    C) pc=0 ;; C#|Db) pc=1 ;; D) pc=2 ;; D#|Eb) pc=3 ;; E) pc=4 ;; F) pc=5 ;;
    F#|Gb) pc=6 ;; G) pc=7 ;; G#|Ab) pc=8 ;; A) pc=9 ;; A#|Bb) pc=10 ;; B) pc=11 ;;
    *) echo "make-sounds: unknown note $1" >&2; exit 1 ;;
  esac
  echo $(( (octave - 4) * 12 + pc - 9 ))
}

# layered FILE SAMPLES "SYNTH1" VOL1 "SYNTH2" VOL2 FADE...: two synth layers of one note
# mixed at the given volumes (sox's own synth mixing is always half and half).
layered() {
  local f=$1 n=$2 a b
  scratch; a=$REPLY; "${GEN[@]}" "$a" synth "${n}s" $3
  scratch; b=$REPLY; "${GEN[@]}" "$b" synth "${n}s" $5
  "${SOX[@]}" -m -v "$4" "$a" -v "$6" "$b" "$f" "${@:7}"
}

# tone FILE VOICE NOTE SAMPLES: one note (or the rest "r") of exactly SAMPLES samples.
# Every voice fades out inside its own length so notes join without clicks.
tone() {
  local f=$1 voice=$2 note=$3 n=$4
  if [ "$note" = r ]; then "${GEN[@]}" "$f" trim 0 "${n}s"; return; fi
  local p s
  s=$(semis "$note"); p="%$s"
  case $voice in
    harp)  layered "$f" "$n" "pluck $p" 0.8 "sine %$((s + 12))" 0.2 fade q 40s "${n}s" 900s ;;
    bell)  layered "$f" "$n" "sine $p" 0.8 "sine %$((s + 19))" 0.2 fade l 60s "${n}s" "$((n - 60))s" ;;
    lead)  "${GEN[@]}" "$f" synth "${n}s" square "$p" gain -8 lowpass 2600 fade h 200s "${n}s" 1500s gain -1 ;;
    bass)  "${GEN[@]}" "$f" synth "${n}s" triangle "$p" fade h 120s "${n}s" 1200s ;;
    saw)   "${GEN[@]}" "$f" synth "${n}s" sawtooth "$p" gain -6 lowpass 700 fade h 80s "${n}s" 900s ;;
    pad)   layered "$f" "$n" "sine $p" 0.7 "triangle %$((s + 12))" 0.3 fade h 3000s "${n}s" 4000s gain -6 ;;
    *) echo "make-sounds: unknown voice $voice" >&2; exit 1 ;;
  esac
}

# cached VOICE NOTE SAMPLES: sets REPLY to a file holding that note, making it once.
cached() {
  REPLY="$work/n_$1_${2//#/s}_$3.wav"
  [ -f "$REPLY" ] || tone "$REPLY" "$@"
}

# melody OUT VOICE UNIT "NOTE:UNITS ...": a line of notes, each UNITS x UNIT samples.
melody() {
  local outf=$1 voice=$2 unit=$3 files=() item
  for item in $4; do
    cached "$voice" "${item%%:*}" $(( ${item##*:} * unit ))
    files+=("$REPLY")
  done
  "${SOX[@]}" "${files[@]}" "$outf"
}

# chords OUT VOICE UNIT "N1,N2,N3:UNITS ...": the same with several notes sounding at once.
chords() {
  local outf=$1 voice=$2 unit=$3 files=() item note parts notes
  for item in $4; do
    parts=""
    IFS=, read -r -a notes <<< "${item%%:*}"
    for note in "${notes[@]}"; do
      cached "$voice" "$note" $(( ${item##*:} * unit ))
      parts+=" $REPLY:1"
    done
    mixed "$parts"
    files+=("$REPLY")
  done
  "${SOX[@]}" "${files[@]}" "$outf"
}

# Drum hits, each cut to one step.
hit() {
  local f=$1 kind=$2 n=$3
  case $kind in
    x) "${GEN[@]}" "$f" synth "${n}s" sine 150-45 fade q 20s "${n}s" "$((n - 40))s" gain -1 ;;
    s) "${GEN[@]}" "$f" synth "${n}s" whitenoise gain -8 highpass 900 lowpass 6000 \
         synth "${n}s" sine mix 190 fade q 10s 5000s 4900s gain -1 pad 0 "$((n - 5000))s" ;;
    h) "${GEN[@]}" "$f" synth "${n}s" whitenoise gain -14 highpass 7000 fade q 10s 1400s 1380s \
         pad 0 "$((n - 1400))s" ;;
    .) "${GEN[@]}" "$f" trim 0 "${n}s" ;;
  esac
}

# drums OUT UNIT BARS "PATTERN": PATTERN has one character per step (x kick, s snare,
# h hat, . silence), repeated BARS times.
drums() {
  local outf=$1 unit=$2 bars=$3 pattern=$4 files=() i c
  for ((b = 0; b < bars; b++)); do
    for ((i = 0; i < ${#pattern}; i++)); do
      c=${pattern:i:1}
      REPLY="$work/d_${c/./rest}_$unit.wav"
      [ -f "$REPLY" ] || hit "$REPLY" "$c" "$unit"
      files+=("$REPLY")
    done
  done
  "${SOX[@]}" "${files[@]}" "$outf"
}

# finish IN NAME PEAK_DB: writes the 22050 Hz, 16-bit result with its loudest sample at
# PEAK_DB, as Ogg Vorbis (quality 4) unless the WAV is smaller, and removes the other one.
# The game plays every cue at full volume, so the levels are set here: a click must not be
# as loud as a fanfare.
finish() {
  local wav="$work/$2.wav" ogg="$work/$2.ogg" keep
  "${SOX[@]}" "$1" -r 22050 -b 16 -e signed-integer "$wav" rate -v 22050 gain -n "$3"
  "${SOX[@]}" "$wav" -C 4 "$ogg"
  keep=$ogg
  [ "$(stat -c %s "$wav")" -le "$(stat -c %s "$ogg")" ] && keep=$wav
  rm -f "$out/$2.wav" "$out/$2.ogg"
  cp "$keep" "$out/"
  echo "make-sounds: $out/${keep##*/} ($(soxi -D "$keep") s)"
}

# later FILE SECONDS: sets REPLY to a copy of FILE starting SECONDS later.
later() {
  scratch
  "${SOX[@]}" "$1" "$REPLY" pad "$2"
}

# mixed "FILE:VOLUME ...": sets REPLY to the mix of the files. sox clips while it sums
# its inputs, so the volumes are scaled to add up to at most 1, keeping their
# proportions; finish sets the final level anyway.
mixed() {
  local parts=() item sum
  sum=$(for item in $1; do echo "${item##*:}"; done | awk '{ s += $1 } END { print (s > 1 ? s : 1) }')
  for item in $1; do
    parts+=(-v "$(awk -v v="${item##*:}" -v s="$sum" 'BEGIN { printf "%.4f", v / s }')" "${item%%:*}")
  done
  scratch
  if [ ${#parts[@]} -gt 3 ]; then
    "${SOX[@]}" -m "${parts[@]}" "$REPLY"
  else
    "${SOX[@]}" "${parts[@]}" "$REPLY"  # a single part: sox mixes two or more only
  fi
}

# apply EFFECT...: sets REPLY to the file in REPLY run through the given sox effects.
apply() {
  local in=$REPLY
  scratch
  "${SOX[@]}" "$in" "$REPLY" "$@"
}

# loop NAME "FILE:VOLUME ...": mixes the parts, adds room reverb that wraps around the
# loop point (the second of two copies carries the first one's tail), and finishes the
# track a little below full scale so effects stand out over it.
loop() {
  local name=$1 len
  mixed "$2"; local dry=$REPLY
  len=$(soxi -s "$dry")
  scratch; local twice=$REPLY
  "${SOX[@]}" "$dry" "$dry" "$twice"
  scratch; local wet=$REPLY
  "${SOX[@]}" "$twice" "$wet" gain -4 reverb 35 50 70 trim "${len}s"
  finish "$wet" "$name" -4
}

. "$here/effects.sh"
. "$here/music.sh"

while IFS=$'\t' read -r name _; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  "make_$name"
done < "$here/sounds.tsv"
