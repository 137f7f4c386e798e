#!/usr/bin/env bash
# Plays a first visit to the elements lab headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/elements_lab_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures,
# 100 unless given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; on the home menu the elements lab's flask icon and its
# tile's play button; in the lab the creature is dragged about and thrown at the wall, and the
# round home button goes home.
# OUT_DIR gets frame-NNNNN.png and log.txt. Needs a built app (tools/build.sh build pipkin). The taps
# are timed in frames for a 1280 x 720 window: run it while the machine is quiet and look at the
# pictures.
source "$(dirname "$0")/session_start.sh"
# The flask icon (left of the bar), then its tile's play button (twice, as the tile grows in).
into_game() {
  local at=$1
  echo "$at:139,630;$((at + 100)):1003,418;$((at + 160)):1003,418"
}
taps="$(first_run_taps);$(into_game 620)"
taps="$taps;1150:@Blob>400,300/40"                                           # the creature lifted left
taps="$taps;1300:@Blob>1100,250/12"                                          # and thrown right
taps="$taps;1700:72,72"                                                      # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$root/build/app/pipkin" --headless --frames 2000 --seed 1 \
  --screenshot-every "$every" "$out" --taps "$taps" > "$out/log.txt" 2>&1
echo "elements_lab_session: pictures and log in $out"
