#!/usr/bin/env bash
# Plays a first visit to the elements lab headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/elements_lab_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures,
# 100 unless given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; on the home menu the elements lab's flask icon and its
# tile's play button (the game turns the window portrait, 720 x 1280, and every tap after is in
# its pixels). The intro's picture moves on to the title, where a finger is followed by the eyes
# and the play button is pressed; the first start sweeps the camera past the shaking tools. Then:
#   the room dragged so the toy box shows, the box tapped (a toy jumps out), the room dragged
#   again and the toy carried back into the box's opening;
#   the tools: the creature carried to the screen's edge and held there while the camera follows
#   it across the room, let down in the middle, then carried onto the tool, whose scene opens (or,
#   from the table, an icon on the cell of an element the creature turns into tapped, which opens
#   that tool at once); the tool played until the creature turns into another element, then its
#   back button: a new element brings the congratulations, whose chart rolls down into the
#   periodic table, whose back button gives the lab back;
#   the lithium jelly is spun to sodium (its first congratulations; in the table its current cell
#   tapped, which names it, and the table panned), the sodium heated to magnesium; from the table
#   the oscillator charges the magnesium into iron, and from the table again the mixer bursts the
#   iron into uranium; the uranium, carried across the room and slid onto the mixer, bursts into
#   helium there; the helium, carried to the room's left wall and let go over the freezer, is
#   chilled by its nozzle into neon (each new element its congratulations and the table);
#   the lab's home button.
# A second run on the same data folder (the tile again) opens without the introduction's sweep;
# there the app goes to the background, the parents' erase ("zintra_delete_progress") is stored
# while it is away, and on its return the lab starts over; then home. The table's pinch has no
# one-finger form: the script's fingers are one at a time per item, and two overlapping drags
# would pinch, which the table's own hosted tests do instead.
# Every finger on the creature, the toys, a tool, an icon or a back button starts or ends where it
# shows at that frame ("@Blob", "@ToyBox", "@Toy", "@ToyBoxOpening", "@Tool<Scene>", "@GasSlider",
# "@Nozzle", "@OscillatorSlider", "@<Colour>TestTube", "@Icon<Tool>", "@BackButton",
# "@ToolBackButton", "@HomeButton"), since the lab's camera follows the creature.
# OUT_DIR gets frame-NNNNN.png, taps.txt, log.txt and audio.txt (the audio trace), OUT_DIR/again/ the
# second run's; the script ends by checking the sounds each run must play. Needs a built app
# (tools/build.sh build pipkin content). The taps are timed in frames (the run is in lockstep, so
# the same every time); look at the pictures.
source "$(dirname "$0")/session_start.sh"
# The flask icon, then its tile's play button twice (as the tile grows in).
into_game() {
  local at=$1
  echo "$at:139,630;$((at + 100)):1003,418;$((at + 160)):1003,418"
}
taps="$(first_run_taps);$(into_game 620)"
add() { taps="$taps;$1"; }
add "1000:360,300>600,900/60"         # the title's eyes follow the finger
add "1150:@PlayButton>@PlayButton/2"  # play: the lab, its first-start sweep until about 1900
# The toys: the room dragged left (the box shows for a second), the box tapped, then the toy back.
add "1950:500,500>250,500/20;1980:@ToyBox>@ToyBox/2"
add "2100:500,500>250,500/20;2125:@Toy>@ToyBoxOpening/40"
t=2350
# Carries the creature to the side X (30 left, 690 right) high over the tools and keeps it there
# while the camera follows it across the room (the finger wiggles N times on the spot, 20 frames
# each), brings it down to window x DOWN away from the walls (sodium and magnesium stick to them)
# and lets it go there: with the camera held at a wall (N 10) that is over the tool's stand; then
# carries it onto the tool TOOL's stand, should it not be in yet, which opens the tool's scene;
# leaves t where that scene is up.
carry() {
  local x=$1 n=$2 tool=$3 down=${4:-360} y=${5:-420} i path="" frames
  for ((i = 0; i < n; i++)); do path="$path>$x,$((y + 60))>$x,$y"; done
  frames=$(((1175 + 120 * n) / 6))
  add "$t:@Blob>$x,$y$path>$down,950/$frames"
  t=$((t + frames + 50))
  add "$t:@Blob>@Tool$tool/60"
  t=$((t + 240))
}
# The tool's back button (tagged BACK, "-" for a tool that leaves by itself: the mixer's
# explosion); a new element's congratulations roll the chart down into the table. Leaves t where
# the table is up.
to_table() {
  local back=${1:-BackButton}
  if [ "$back" != - ]; then add "$t:@$back>@$back/2"; fi
  t=$((t + 700))   # the veil, the congratulations' confetti, the chart rolling down
}
# The table's back button gives the lab back; leaves t where the lab is up again.
from_table() {
  add "$t:@BackButton>@BackButton/2"
  t=$((t + 300))
}
# In the table (cells 141 pixels apart at its first zoom, the current cell in the middle): the
# view panned twice by a finger from X,Y to X2,Y2, then the icon ICON tapped on the cell of an
# element the current one turns into (while fewer than five are made an icon leads to its tool,
# whose scene opens at once). Leaves t where the tool is up.
to_tool_by_icon() {
  local pan=$1 icon=$2
  add "$t:$pan/30"; t=$((t + 50))
  add "$t:$pan/30"; t=$((t + 70))
  add "$t:@$icon>@$icon/2"
  t=$((t + 380))
}
# Two tubes (tagged FIRST and SECOND) poured into the mixer's big tube in turn until it bursts
# (the pair that bursts a creature goes by its form: red and blue a soft one, blue and yellow a
# solid one): its white veil leaves for the congratulations by itself; leaves t where the table is
# up.
mix() {
  add "$t:@$1>430,68/150"; t=$((t + 200))
  add "$t:@$2>430,68/150"; t=$((t + 400))
  to_table -
}

# The spinner: ten swipes round the wheel, then a finger held still on it brakes; lithium turns
# into sodium; in the table its current cell says its name, then the table is panned.
carry 690 10 Spinner
for n in 0 1 2 3 4 5 6 7 8 9; do add "$((t + 22 * n)):190,410>530,410/12"; done
add "$((t + 240)):360,340>360,340/90"
t=$((t + 450))
to_table
add "$t:360,640"; t=$((t + 120))             # the current cell: it says its name
add "$t:360,900>360,500/30"; t=$((t + 90))   # panned
from_table

# The burner: the gas slider pulled up and left; the flame heats the sodium into magnesium. In the
# table magnesium's icon on iron (six cells right, one down) leads to the oscillator: the sticky
# magnesium is never carried across the room.
carry 30 10 Burner 130 640
add "$t:@GasSlider>560,1100/60"
t=$((t + 800))
to_table
to_tool_by_icon "650,700>228,630" IconOscillator

# The oscillator: its slider drawn to four tenths and left there; the voltage held in magnesium's
# band turns it into iron. In the table iron's icon on uranium (two cells left, six down) leads to
# the mixer.
add "$t:@OscillatorSlider>303,1150/60"
t=$((t + 500))
to_table ToolBackButton
to_tool_by_icon "300,1000>441,578" IconMixer

# The mixer: iron bursts into uranium (its congratulations; with five made the table's icons only
# shake and lead nowhere).
mix BlueTestTube YellowTestTube
from_table

# The mixer again: the heavy uranium carried towards the room's left edge and let down beside the
# mixer, then slid onto it. The camera follows a carried creature, so a finger held still on the
# screen keeps carrying it on, about five times the finger's distance from the screen's middle each
# second: a finger sent straight to the tool where it shows at the start ends a long way past it
# (by the burner at the wall). Instead the finger goes a part of the way: from the uranium 2.6 units
# right of the mixer it slides 130 pixels (a unit) left in 40 frames, the camera brings the rest,
# and it is lifted over the mixer. The blue and yellow tubes burst the solid uranium into helium (its
# congratulations).
add "$t:@Blob>60,700>60,760>60,700>360,900/80"
t=$((t + 240))
add "$t:@Blob>231,1000/40"
t=$((t + 300))
mix BlueTestTube YellowTestTube
from_table

# The freezer: the floating helium carried to the room's left edge with the camera held at the wall
# (the burner then under x 240, the freezer under 560) and let down at 470, a little right of the
# screen's middle: the camera, following it that far, brings it over the freezer's middle (let down
# at 400 it opens the burner). The nozzle held on chills it to half cold, which turns it into neon
# (its congratulations).
carry 30 10 Freezer 470
add "$t:@Nozzle>500,360/320"
t=$((t + 500))
to_table
from_table
add "$t:@HomeButton>@HomeButton/2"   # home
t=$((t + 200))
frames=${PIPKIN_SESSION_FRAMES:-$t}
echo "$taps" | tr ';' '\n' > "$out/taps.txt"
run() {
  PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "${pipkin[@]}" --headless --frames "$1" --seed 1 \
    --screenshot-every "$every" "$2" --audio-trace "$2/audio.txt" --taps "$3" > "$2/log.txt" 2>&1
}
run "$frames" "$out" "$taps"
# Again: the app's title screen's play, the bar's icon and the tile (no sweep now), the game's
# title's play, then the app away; the erase is stored while
# it is, and the lab starts over as it comes back; home.
mkdir -p "$out/again"
again="300:877,337;$(into_game 400);1000:@PlayButton>@PlayButton/2;1400:pause/120;1450:pref:zintra_delete_progress=1"
again="$again;1800:@HomeButton>@HomeButton/2"
run 2100 "$out/again" "$again"
echo "elements_lab_session: pictures and logs in $out ($frames frames) and $out/again"
# The title's music, its play and the chart; the lab's music and room; the toys picked; the
# creature picked up, carried and let go on a tool (selecting it), turning into its new element;
# each tool's own sounds as the run plays it; the congratulations' fanfare and confetti; the table's
# cell saying its element; the uranium's and the neon's names as they are made (helium has none).
check_sounds "$out/audio.txt" titleMusic titlePlay labMusic labAmbience toyPick 'pickedUp[0-9]+' selectTool \
  toolAmbience spinLoop 'spark[1-3]' brakeLoop elementSticks splash pullSlider flameHiss boilLoop elementEvolves \
  backButton fanfare confetti Na Mg curtainDown pullOscillatorSlider oscillatorHum grabTube pourTube explosion \
  showerOn sprayLoop showerOff mixerRumble U Ne
check_sounds "$out/again/audio.txt" TitleMusic titleMusic titlePlay labMusic
