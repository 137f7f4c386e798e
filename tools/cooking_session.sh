#!/usr/bin/env bash
# Plays a visit to the cooking kitchen headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/cooking_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; on the home menu the kitchen's tile and its play button;
# in character select the boy's plate; the loading mill; the kitchen on the cutting board; back to
# the character view (the boy at the table); back to character select; the corner home button.
# OUT_DIR gets frame-NNNNN.png and log.txt. Needs a built app (tools/build.sh build pipkin). The
# taps are timed in frames for a 1280 x 720 window: run it while the machine is quiet and look at
# the pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);620:452,630;700:1003,418"    # the tile, its play button
taps="$taps;1150:640,360"                            # the boy's plate
taps="$taps;1800:72,72"                              # back: the character view
taps="$taps;2300:72,72"                              # back: character select
taps="$taps;2800:72,72"                              # the corner home button
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$root/build/app/pipkin" --headless --frames 3100 --seed 1 \
  --screenshot-every "$every" "$out" --taps "$taps" > "$out/log.txt" 2>&1
echo "cooking_session: pictures and logs in $out"
