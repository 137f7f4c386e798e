#!/usr/bin/env bash
# Plays a first visit to the character maker headless with a scripted mouse, from a fresh data
# folder, keeping every N-th frame to look at:
#   tools/character_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar or ja)
# The run: the grown-up's get-started, the home menu's pink icon and its tile; the intro, the
# loader and the editor in portrait. A tap on the head zooms onto it, an up-and-down stroke paints
# a band round it, a tap on the chest zooms there (the head is saved), and the home button goes
# home. A second run on the same data folder (the title's play button, the icon, the tile) finds
# the head as it was painted.
# OUT_DIR gets frame-NNNNN.png and log.txt, and OUT_DIR/again/ the second run's. Needs a built app
# (tools/build.sh build pipkin). The taps are timed in frames for a 1280 x 720 window that turns
# to 720 x 1280 in the game: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
into_game="700:1230,630;800:1003,418;860:1003,418;920:1003,418"          # the pink icon, the tile
taps="$(first_run_taps);$into_game"
taps="$taps;1600:360,510"                                                  # the head: zoom onto it
taps="$taps;1750:300,450>300,850/40"                                       # a stroke: a band of paint
taps="$taps;1900:360,1000"                                                 # the chest (the head is saved)
taps="$taps;2100:103,103"                                                  # home
run() {
  PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$root/build/app/pipkin" --headless --frames "$1" --seed 1 \
    --screenshot-every "$every" "$2" --taps "$3" > "$2/log.txt" 2>&1
}
run 2300 "$out" "$taps"
mkdir -p "$out/again"
run 1500 "$out/again" "300:877,337;$into_game"                            # the title's play, in again
echo "character_session: pictures and logs in $out and $out/again"
