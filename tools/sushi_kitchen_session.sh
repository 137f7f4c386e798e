#!/usr/bin/env bash
# Plays a visit to the sushi restaurant's kitchen headless with a scripted mouse, from a fresh data
# folder, keeping every N-th frame to look at:
#   tools/sushi_kitchen_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures,
# 100 unless given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; on the home menu the restaurant's icon and its tile; the
# loader brings the restaurant in at the bench; the view is slid left (the plating table) and back;
# the bench's hot-plate button zooms into the frying pan, the view's back corner zooms out again;
# slides right to the fridge, the serving counter and the door; the home button goes home.
# OUT_DIR gets frame-NNNNN.png and log.txt. Needs a built app (tools/build.sh build pipkin). The
# taps are timed in frames: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
into_game() {
  local at=$1
  echo "$at:603,630;$((at + 100)):1003,418;$((at + 160)):1003,418"
}
taps="$(first_run_taps);$(into_game 620)"
taps="$taps;1500:900,300>380,300/12"   # slide left: the plating table
taps="$taps;1800:380,300>900,300/12"   # and back to the bench
taps="$taps;2100:484,620"              # the bench's hot-plate button: into the frying pan
taps="$taps;2500:1100,120"             # the view's back corner: out to the bench
taps="$taps;2900:380,300>900,300/12"   # slide right: the fridge
taps="$taps;3200:380,300>900,300/12"   # slide right: the serving counter and its back door
taps="$taps;3500:380,300>900,300/12"   # slide right: the door, its pinwheel, banner and wind
taps="$taps;3900:72,72"                # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$root/build/app/pipkin" --headless --frames 4200 --seed 1 \
  --screenshot-every "$every" "$out" --taps "$taps" > "$out/log.txt" 2>&1
echo "sushi_kitchen_session: pictures and log in $out"
