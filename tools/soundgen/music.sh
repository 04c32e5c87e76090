# The three looping tracks, sourced by make-sounds.sh. Each is a whole number of bars of
# eighth notes; a note "X:n" lasts n eighths. Every track ends on a chord that leads back
# to its first bar, so the loop sounds like the piece going round, not like a restart.

# arpeggio "C4 E4 G4 C5" ...: each chord spelled up and down over one bar of eighths.
arpeggio() {
  local bar line=""
  for bar in "$@"; do
    read -r a b c d <<< "$bar"
    line+=" $a:1 $b:1 $c:1 $d:1 $c:1 $b:1 $a:1 $b:1"
  done
  echo "$line"
}

# Chord spellings for the hub piece, one bar each: the arpeggio's four notes, the pad's
# three, and the bass's root and fifth (half a bar each).
declare -A ARP=([C]="C4 E4 G4 C5" [Am]="A3 C4 E4 A4" [F]="F3 A3 C4 F4" [G]="G3 B3 D4 G4"
                [Em]="E3 G3 B3 E4" [Dm]="D3 F3 A3 D4" [E]="E3 G#3 B3 E4" [G7]="G3 B3 D4 F4")
declare -A PAD=([C]="C4,E4,G4" [Am]="A3,C4,E4" [F]="F3,A3,C4" [G]="G3,B3,D4"
                [Em]="E3,G3,B3" [Dm]="D3,F3,A3" [E]="E3,G#3,B3" [G7]="G3,B3,F4")
declare -A BASS=([C]="C3:4 G2:4" [Am]="A2:4 E3:4" [F]="F2:4 C3:4" [G]="G2:4 D3:4"
                 [Em]="E2:4 B2:4" [Dm]="D3:4 A2:4" [E]="E2:4 B2:4" [G7]="G2:4 D3:4")

# arpeggiated "C Am ...": each chord of the list spelled up and down over one bar.
arpeggiated() {
  local c bars=()
  for c in $1; do bars+=("${ARP[$c]}"); done
  arpeggio "${bars[@]}"
}
# padded "C Am ...": each chord held for a bar.
padded() { local c line=""; for c in $1; do line+=" ${PAD[$c]}:8"; done; echo "$line"; }
# walked "C Am ...": root and fifth of each chord, half a bar each.
walked() { local c line=""; for c in $1; do line+=" ${BASS[$c]}"; done; echo "$line"; }
# rests N: N silent bars.
rests() { local i line=""; for ((i = 0; i < $1; i++)); do line+=" r:8"; done; echo "$line"; }

make_NormalMusic() {
  # Calm, 90 beats a minute in C major, six eight-bar sections, about 128 s before it
  # repeats: the theme on bells; a minor answer on the harp; a rising bell line; a quiet
  # passage of pads alone that turns to E major; a brighter climb on the harp; the theme
  # again under a high counter-line, ending on G7 so the loop leads back to the first bar.
  local unit=14700
  local A="C Am F G C Em F G" B="Am F C G Am F G G" C="F G Em Am Dm G C C"
  local D="Am Em F C Dm Am E E" E="Am Dm G C F Dm G G" F="C Am F G C Em F G7"
  local themeA="E5:3 D5:1 C5:2 E5:2  A5:4 G5:2 E5:2  F5:3 E5:1 D5:2 C5:2  D5:6 r:2
                E5:3 G5:1 C6:2 B5:2  B5:2 G5:2 E5:4  F5:2 A5:2 G5:2 D5:2  C5:6 r:2"
  local themeB="A4:2 C5:2 E5:3 D5:1  C5:2 A4:2 F4:4  G4:2 C5:2 E5:2 G5:2  F5:3 E5:1 D5:4
                E5:2 A5:2 G5:2 E5:2  F5:2 E5:2 C5:2 A4:2  B4:2 D5:2 G5:2 F5:2  D5:6 r:2"
  local themeC="A5:4 G5:2 F5:2  G5:4 D5:4  E5:2 G5:2 B5:3 A5:1  A5:6 E5:2
                F5:2 E5:2 D5:2 F5:2  B4:2 D5:2 G5:4  E5:3 D5:1 C5:2 G4:2  C5:6 r:2"
  local themeD="r:2 E5:2 A5:4  G5:2 E5:2 B4:4  C5:2 F5:2 A5:4  G5:4 E5:4
                D5:2 F5:2 A5:2 C6:2  B5:2 A5:2 E5:4  G#5:3 B5:1 E6:4  D6:2 B5:2 G#5:2 B5:2"
  local themeE="C6:2 B5:1 A5:1 E5:2 A5:2  F5:2 A5:2 D6:3 C6:1  B5:2 G5:2 D5:2 G5:2  E5:2 G5:2 C6:4
                A5:2 C6:2 F6:3 E6:1  D6:2 C6:2 A5:2 F5:2  G5:2 B5:2 D6:2 B5:2  G5:4 F5:2 D5:2"
  local counterF="r:4 G6:4  r:4 E6:4  r:4 F6:4  r:4 D6:4  r:4 G6:4  r:4 B5:4  r:4 A6:4  r:2 B6:2 D7:4"
  local r8; r8=$(rests 8)

  scratch; local bells=$REPLY
  melody "$bells" bell $unit "$themeA $r8 $themeC $themeD $r8 $themeA"
  scratch; local harpTune=$REPLY
  melody "$harpTune" harp $unit "$r8 $themeB $r8 $r8 $themeE $r8"
  scratch; local high=$REPLY
  melody "$high" bell $unit "$(rests 40) $counterF"
  scratch; local harp=$REPLY
  melody "$harp" harp $unit "$(arpeggiated "$A") $(arpeggiated "$B") $(arpeggiated "$C") \
                              $r8 $(arpeggiated "$E") $(arpeggiated "$F")"
  scratch; local bass=$REPLY
  melody "$bass" bass $unit "$(walked "$A $B $C") $r8 $(walked "$E $F")"
  scratch; local pad=$REPLY
  chords "$pad" pad $unit "$(padded "$A $B $C $D $E $F")"
  loop NormalMusic "$bells:0.55 $harpTune:0.5 $high:0.2 $harp:0.4 $bass:0.6 $pad:0.4"
}

make_Battle() {
  # Driving, 140 beats a minute in A minor, 24 bars (about 41 s before it repeats): three
  # phrases over Am F G E, then a second section over Dm Am E Am / F C G E / Dm F E E with
  # half-time drums, whose last E pulls back to the opening Am.
  local unit=9450
  scratch; local lead=$REPLY
  melody "$lead" lead $unit "A4:2 C5:1 E5:1 A5:3 G5:1  F5:2 E5:1 D5:1 C5:2 A4:2  B4:2 D5:1 G5:1 F5:2 D5:2  E5:4 G#4:2 B4:2
                             A4:1 A4:1 C5:1 E5:1 A5:2 B5:1 C6:1  A5:2 G5:1 F5:1 E5:2 C5:2  D5:2 G5:2 B5:2 D6:2  E6:4 B5:2 G#5:2
                             A5:3 G5:1 F5:2 C5:2  B5:3 A5:1 G5:2 D5:2  C6:2 B5:1 A5:1 E5:2 A5:2  G#5:2 E5:2 B4:2 G#4:2
                             D5:2 F5:1 A5:1 D6:2 C6:1 A5:1  C6:2 B5:1 A5:1 E5:2 A5:2  G#5:2 B5:1 E6:1 D6:2 B5:2  A5:4 E5:2 C5:2
                             F5:2 A5:1 C6:1 F6:2 E6:1 C6:1  E6:2 D6:1 C6:1 G5:2 E5:2  D5:2 G5:1 B5:1 D6:2 B5:2  E6:3 D6:1 B5:2 G#5:2
                             A5:1 A5:1 F5:1 D5:1 A5:2 D6:2  C6:2 A5:1 F5:1 C6:2 F6:2  E6:2 B5:1 G#5:1 E5:2 G#5:2  B5:4 G#5:2 E5:2"
  local pump="" root
  for root in A2 F2 G2 E2 A2 F2 G2 E2 F2 G2 A2 E2 D2 A2 E2 A2 F2 C3 G2 E2 D2 F2 E2 E2; do
    local up="${root%?}$(( ${root: -1} + 1 ))"
    pump+=" $root:1 $root:1 $up:1 $root:1 $root:1 $root:1 $up:1 $root:1"
  done
  scratch; local bass=$REPLY
  melody "$bass" saw $unit "$pump"
  scratch; local pad=$REPLY
  chords "$pad" pad $unit "A3,C4,E4:8 F3,A3,C4:8 G3,B3,D4:8 E3,G#3,B3:8
                           A3,C4,E4:8 F3,A3,C4:8 G3,B3,D4:8 E3,G#3,B3:8
                           F3,A3,C4:8 G3,B3,D4:8 A3,C4,E4:8 E3,G#3,B3:8
                           D3,F3,A3:8 A3,C4,E4:8 E3,G#3,B3:8 A3,C4,E4:8
                           F3,A3,C4:8 C4,E4,G4:8 G3,B3,D4:8 E3,G#3,B3:8
                           D3,F3,A3:8 F3,A3,C4:8 E3,G#3,B3:8 E3,G#3,B3:8"
  scratch; local kick=$REPLY; twoPart drums "$kick" $unit 12 "x...x.x." "x.......x...x..."
  scratch; local snare=$REPLY; twoPart drums "$snare" $unit 12 "..s...s." "....s.......s..."
  scratch; local hat=$REPLY; twoPart drums "$hat" $unit 12 "hhhhhhhh" "h.h.h.h."
  loop Battle "$lead:0.45 $bass:0.5 $pad:0.3 $kick:0.8 $snare:0.45 $hat:0.35"
}

# twoPart drums OUT UNIT BARS FIRST SECOND: BARS bars of the FIRST pattern, then BARS bars
# of the SECOND (a pattern twice as long as a bar lasts two bars, so it counts them half).
twoPart() {
  local make=$1 outf=$2 unit=$3 bars=$4 first=$5 second=$6
  scratch; local firstPart=$REPLY; "$make" "$firstPart" "$unit" "$bars" "$first"
  scratch; local secondPart=$REPLY
  "$make" "$secondPart" "$unit" "$(( bars * 8 / ${#second} ))" "$second"
  "${SOX[@]}" "$firstPart" "$secondPart" "$outf"
}

make_Train() {
  # Upbeat, 126 beats a minute in G major, off-beat hats, 24 bars (about 46 s before it
  # repeats): G D Em C / G D C D / Em C G D, then a climbing section over C G Am D /
  # Em C D G / C D G G with a busier chime and straight hats.
  local unit=10500
  scratch; local tune=$REPLY
  melody "$tune" harp $unit "G5:1 B5:1 D6:2 B5:1 G5:1 A5:2  F#5:1 A5:1 D6:2 C6:1 A5:1 F#5:2  E5:1 G5:1 B5:2 A5:1 G5:1 E5:2  C5:2 E5:2 G5:2 E5:2
                             D6:1 B5:1 G5:1 B5:1 D6:2 G6:2  F#6:2 E6:1 D6:1 A5:4  E6:1 D6:1 C6:1 B5:1 C6:2 E6:2  D6:3 C6:1 B5:2 A5:2
                             B5:2 G5:1 E5:1 G5:2 B5:2  C6:2 B5:1 A5:1 G5:2 E5:2  D5:1 G5:1 B5:1 D6:1 B5:2 G5:2  A5:2 F#5:2 D5:2 r:2
                             E5:2 G5:1 C6:1 E6:2 D6:1 C6:1  D6:2 B5:1 G5:1 D5:2 G5:2  A5:1 C6:1 E6:2 D6:1 C6:1 A5:2  F#5:2 A5:1 D6:1 F#6:4
                             G6:2 F#6:1 E6:1 B5:2 G5:2  E5:1 G5:1 C6:2 B5:1 A5:1 G5:2  A5:2 F#5:1 D5:1 A5:2 C6:2  B5:4 G5:2 D5:2
                             C6:1 E6:1 G6:2 E6:1 C6:1 G5:2  D6:1 F#6:1 A6:2 F#6:1 D6:1 A5:2  G6:2 D6:1 B5:1 G5:2 B5:2  D6:4 A5:2 F#5:2"
  scratch; local chime=$REPLY
  melody "$chime" bell $unit "r:8 r:8 r:8 r:8  r:6 G6:2 r:6 F#6:2 r:6 E6:2 r:6 F#6:2  r:8 r:8 r:8 r:4 A6:4
                              r:4 G6:4 r:4 D6:4 r:4 E6:4 r:4 F#6:4  r:4 B6:4 r:4 G6:4 r:4 A6:4 r:4 G6:4
                              r:4 E6:4 r:4 F#6:4 r:2 G6:2 B6:4 r:8"
  local bounce="" root
  for root in G2:D3 D2:A2 E2:B2 C3:G2 G2:D3 D2:A2 C3:G2 D2:A2 E2:B2 C3:G2 G2:D3 D2:A2 \
              C3:G2 G2:D3 A2:E3 D2:A2 E2:B2 C3:G2 D2:A2 G2:D3 C3:G2 D2:A2 G2:D3 D2:A2; do
    local r=${root%%:*} f=${root##*:}
    local up="${r%?}$(( ${r: -1} + 1 ))"
    bounce+=" $r:1 r:1 $up:1 $r:1 $f:1 r:1 $up:1 $f:1"
  done
  scratch; local bass=$REPLY
  melody "$bass" bass $unit "$bounce"
  scratch; local pad=$REPLY
  chords "$pad" pad $unit "G3,B3,D4:8 F#3,A3,D4:8 E3,G3,B3:8 E3,G3,C4:8
                           G3,B3,D4:8 F#3,A3,D4:8 E3,G3,C4:8 F#3,A3,D4:8
                           E3,G3,B3:8 E3,G3,C4:8 G3,B3,D4:8 F#3,A3,D4:8
                           C4,E4,G4:8 G3,B3,D4:8 A3,C4,E4:8 F#3,A3,D4:8
                           E3,G3,B3:8 E3,G3,C4:8 F#3,A3,D4:8 G3,B3,D4:8
                           E3,G3,C4:8 F#3,A3,D4:8 G3,B3,D4:8 F#3,A3,D4:8"
  scratch; local kick=$REPLY; twoPart drums "$kick" $unit 12 "x..xx..." "x...x..."
  scratch; local snare=$REPLY; twoPart drums "$snare" $unit 12 "..s...s." "..s...ss"
  scratch; local hat=$REPLY; twoPart drums "$hat" $unit 12 ".h.h.h.h" "hhhhhhhh"
  loop Train "$tune:0.55 $chime:0.25 $bass:0.55 $pad:0.3 $kick:0.7 $snare:0.4 $hat:0.4"
}
