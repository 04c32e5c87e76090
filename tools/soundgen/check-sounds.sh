#!/usr/bin/env bash
# check-sounds.sh ASSETS: verifies ASSETS/MyS holds every sound of sounds.tsv once, as Ogg
# Vorbis or 16-bit PCM WAV at 22050 Hz, mono, with a length in the listed range. Prints one
# line per fault and exits 1 if there was any.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -eq 1 ] || { echo "usage: check-sounds.sh ASSETS_FOLDER" >&2; exit 2; }
dir="$1/MyS"
faults=0
fault() { echo "$1" >&2; faults=$((faults + 1)); }

while IFS=$'\t' read -r name kind lo hi; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  if [ -f "$dir/$name.ogg" ] && [ -f "$dir/$name.wav" ]; then
    fault "$dir/$name: both .ogg and .wav; the game plays the .ogg, remove one"
    continue
  fi
  f="$dir/$name.ogg"
  [ -f "$f" ] || f="$dir/$name.wav"
  if [ ! -f "$f" ]; then
    fault "missing sound $dir/$name.ogg: run tools/soundgen/make-sounds.sh to make it"
    continue
  fi
  if ! info="$(soxi "$f" 2>&1)"; then
    fault "unreadable sound $f: $info"
    continue
  fi
  rate="$(soxi -r "$f")" chans="$(soxi -c "$f")" bits="$(soxi -b "$f")" enc="$(soxi -e "$f")"
  secs="$(soxi -D "$f")"
  [ "$rate" = 22050 ] || fault "$f: sample rate $rate, the game's sounds are 22050 Hz"
  [ "$chans" = 1 ] || fault "$f: $chans channels, the game's sounds are mono"
  case "$f" in
    *.ogg) [ "$enc" = "Vorbis" ] || fault "$f: $enc, a .ogg sound of the game is Ogg Vorbis" ;;
    *) [ "$bits" = 16 ] && [ "$enc" = "Signed Integer PCM" ] ||
         fault "$f: $bits-bit $enc, a .wav sound of the game is 16-bit signed PCM" ;;
  esac
  awk -v s="$secs" -v lo="$lo" -v hi="$hi" 'BEGIN { exit !(s >= lo && s <= hi) }' ||
    fault "$f: lasts $secs s, a $kind named $name should last $lo to $hi s"
done < "$here/sounds.tsv"

if [ "$faults" -gt 0 ]; then
  echo "check-sounds: $faults fault(s) in $dir" >&2
  exit 1
fi
echo "check-sounds: all sounds of sounds.tsv present in $dir"
