#!/usr/bin/env bash
# Plays the sushi restaurant's food loop headless with a scripted finger, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/sushi_food_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; the restaurant's icon and tile; the loader; at the bench the
# left corner arrow goes to the fridge, two taps on it put two foods on the tray; the right arrow
# goes back to the bench; a finger drags the first food off the tray onto the table, then onto the
# hot plate's button, which zooms into the pan; the back button comes out with the food on the
# tray again; the home button goes home.
# OUT_DIR gets frame-NNNNN.png and log.txt. Needs a built app (tools/build.sh build pipkin). The
# taps are timed in frames: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);620:603,630;720:1003,418;780:1003,418"
taps="$taps;1300:84,384"                  # the left corner arrow (the fridge)
taps="$taps;1450:640,330;1520:640,330"    # the fridge, twice
taps="$taps;1650:1196,384"                # the right corner arrow (the bench)
taps="$taps;1800:371,627>640,300/20"      # the first food off the tray onto the table
taps="$taps;2000:905,470>550,512/20"      # the food (resting by the radio) onto the hot plate's button
taps="$taps;2700:84,636"                  # the back button
taps="$taps;3100:72,72"                   # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$root/build/app/pipkin" --headless --frames 3300 --seed 1 \
  --screenshot-every "$every" "$out" --taps "$taps" > "$out/log.txt" 2>&1
echo "sushi_food_session: pictures and log in $out"
