#!/usr/bin/env bash
# Plays a first visit to the plant lab headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/plant_lab_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; on the home menu the icon bar is dragged right until the
# plant lab's green flower-pot icon shows, then the icon and its tile; in the lab the lily is
# tapped (it waves), the seed packet swaps it for the alga, a finger drags the room left and right,
# and the back button goes home. A second run on the same data folder (the title's play button,
# the bar, the icon, the tile) opens on the alga.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace), and OUT_DIR/again/ the
# second run's; the script ends by checking the sounds each run must play. Needs a built app
# (tools/build.sh build pipkin). The taps are timed in frames for a 1280 x 720 window: run it while
# the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
# The bar dragged right (the plant lab's icon comes in from the left), the icon, the tile (twice:
# a third tap would land on the lab's seed packet).
into_game() {
  local at=$1
  echo "$at:400,630>700,630/40;$((at + 100)):392,630;$((at + 200)):1003,418;$((at + 260)):1003,418"
}
taps="$(first_run_taps);$(into_game 620)"
taps="$taps;1500:720,500"                                                    # the lily: a wave
taps="$taps;1800:1000,500"                                                   # the seed packet: the alga
taps="$taps;2100:100,695>550,695/40;2300:550,695>100,695/50"                 # the room dragged and back
taps="$taps;2600:72,72"                                                      # home
run() {
  PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "${pipkin[@]}" --headless --frames "$1" --seed 1 \
    --screenshot-every "$every" "$2" --audio-trace "$2/audio.txt" --taps "$3" > "$2/log.txt" 2>&1
}
run 2900 "$out" "$taps"
mkdir -p "$out/again"
run 1600 "$out/again" "300:877,337;$(into_game 400)"                         # the title's play, in again
echo "plant_lab_session: pictures and logs in $out and $out/again"
# The lab's ambient music (its snippets), the lily's call as it waves, the back button; the second
# run's title music and play button. (The seed packet's swap and the room's drag play nothing.)
check_sounds "$out/audio.txt" 'Snippet[0-9]+' FlowerLily backButton
check_sounds "$out/again/audio.txt" TitleMusic StartSound 'Snippet[0-9]+'
