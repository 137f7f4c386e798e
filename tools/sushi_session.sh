#!/usr/bin/env bash
# Plays a visit to the sushi restaurant headless with a scripted finger, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/sushi_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100 unless
# given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; the restaurant's icon and tile; the loader; at the bench the
# radio is tapped (next station), the first select-station button tapped (into the cutting board)
# and the back button brings the bench again; the right corner arrow steps to the plating table, the
# left one back to the bench and on to the fridge; a finger slides the view one station along; the
# home button goes home.
# OUT_DIR gets frame-NNNNN.png and log.txt. Needs a built app (tools/build.sh build pipkin). The
# taps are timed in frames: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);620:603,630;720:1003,418;780:1003,418"
taps="$taps;1300:849,432"                 # the radio
taps="$taps;1500:459,512"                 # the first select-station button
taps="$taps;1800:84,636"                  # the back button
taps="$taps;2100:1196,384"                # the right corner arrow
taps="$taps;2400:84,384"                  # the left corner arrow
taps="$taps;2700:84,384"                  # the left corner arrow again (the fridge)
taps="$taps;3000:900,400>300,400/20"      # a slide along the row
taps="$taps;3400:72,72"                   # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$root/build/app/pipkin" --headless --frames 3700 --seed 1 \
  --screenshot-every "$every" "$out" --taps "$taps" > "$out/log.txt" 2>&1
echo "sushi_session: pictures and log in $out"
