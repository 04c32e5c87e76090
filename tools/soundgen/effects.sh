# The eight effects, sourced by make-sounds.sh (uses its GEN, SOX, scratch, cached,
# melody, chords, later, mixed and finish). Lengths at 44100 Hz unless given in seconds.

make_Click() {
  scratch; local tick=$REPLY
  "${GEN[@]}" "$tick" synth 0.035 sine 2400-900 fade q 0.001 0.035 0.03
  scratch; local snap=$REPLY
  "${GEN[@]}" "$snap" synth 0.035 whitenoise gain -6 highpass 3000 fade q 0.0005 0.012 0.011 pad 0 0.023
  mixed "$tick:0.8 $snap:0.35"
  finish "$REPLY" Click -8
}

make_Gift() {
  # A rising sparkle of bells, each a little after the one before.
  local parts="" note i=0
  for note in C6 E6 G6 C7 E7 G7; do
    cached bell "$note" 33075
    later "$REPLY" "$(awk -v i="$i" 'BEGIN { printf "%.2f", i * 0.06 }')"
    parts+=" $REPLY:0.4"
    i=$((i + 1))
  done
  mixed "$parts"
  apply gain -4 reverb 40 50 80
  finish "$REPLY" Gift -3
}

make_Dice() {
  # Dice knocking on a board: bright ticks at uneven gaps, dying away.
  local parts="" at vol i=0
  for at in 0 0.05 0.09 0.16 0.21 0.30 0.36 0.47 0.55; do
    scratch; local knock=$REPLY
    "${GEN[@]}" "$knock" synth 0.03 pinknoise gain -6 bandpass 2600 1.2q synth 0.03 sine mix "$((700 + i * 90))" \
      fade q 0.0005 0.03 0.028
    later "$knock" "$at"
    vol=$(awk -v i="$i" 'BEGIN { printf "%.2f", 1 - i * 0.08 }')
    parts+=" $REPLY:$vol"
    i=$((i + 1))
  done
  mixed "$parts"
  finish "$REPLY" Dice -4
}

make_Win() {
  # Pickup, a leap and a held bright chord (units of 0.1 s).
  local unit=4410
  scratch; local line=$REPLY
  melody "$line" lead $unit "G4:1 C5:1 E5:1 G5:2 E5:1 G5:1 C6:11"
  scratch; local doubled=$REPLY
  melody "$doubled" harp $unit "G4:1 C5:1 E5:1 G5:2 E5:1 G5:1 C6:11"
  scratch; local chord=$REPLY
  chords "$chord" pad $unit "r:7 C4,E4,G4,C5:11"
  scratch; local bass=$REPLY
  melody "$bass" bass $unit "r:7 C3:11"
  mixed "$line:0.5 $doubled:0.7 $chord:0.8 $bass:0.6"
  apply gain -4 pad 0 0.4 reverb 30 50 60 fade q 0 2.2 0.4
  finish "$REPLY" Win -2
}

make_Lose() {
  # A muted horn sliding down by semitones, the last note wavering.
  local unit=4410
  scratch; local line=$REPLY
  melody "$line" saw $unit "G4:3 F#4:3 F4:3 E4:10"
  scratch; local sway=$REPLY
  "${SOX[@]}" "$line" "$sway" tremolo 5 35
  scratch; local bass=$REPLY
  melody "$bass" bass $unit "C3:3 B2:3 Bb2:3 A2:10"
  mixed "$sway:0.8 $bass:0.5"
  apply gain -4 pad 0 0.4 reverb 30 50 60 fade q 0 2.3 0.5
  finish "$REPLY" Lose -2
}

make_Hit() {
  scratch; local body=$REPLY
  "${GEN[@]}" "$body" synth 0.22 sine 170-42 fade q 0.002 0.22 0.18
  scratch; local smack=$REPLY
  "${GEN[@]}" "$smack" synth 0.22 brownnoise gain -6 lowpass 900 fade q 0.001 0.07 0.065 pad 0 0.15
  mixed "$body:0.9 $smack:0.7"
  finish "$REPLY" Hit -3
}

make_CountDown() {
  scratch
  "${GEN[@]}" "$REPLY" synth 0.16 sine 1046.5 synth 0.16 sine mix 2093 fade q 0.003 0.16 0.05
  finish "$REPLY" CountDown -6
}

make_BattleStart() {
  # A struck gong (inharmonic partials, each dying at its own pace) under a horn call.
  # Each partial: frequency in Hz, seconds until silent, volume.
  local parts="" partial f d v
  for partial in 98:2.4:0.9 147.5:2.0:0.6 201:1.6:0.55 263:1.3:0.4 331:1.0:0.35 412:0.8:0.3; do
    IFS=: read -r f d v <<< "$partial"
    scratch
    "${GEN[@]}" "$REPLY" synth "$d" sine "$f" fade q 0.002 "$d" "$(awk -v d="$d" 'BEGIN { print d - 0.01 }')" \
      pad 0 "$(awk -v d="$d" 'BEGIN { print 2.4 - d }')"
    parts+=" $REPLY:$v"
  done
  scratch; local horn=$REPLY
  chords "$horn" saw 4410 "A3,E4,A4:7 r:17"
  parts+=" $horn:0.9"
  mixed "$parts"
  apply gain -4 reverb 40 50 80
  finish "$REPLY" BattleStart -2
}
