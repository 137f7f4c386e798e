#!/usr/bin/env bash
# Plays a visit to the sushi restaurant headless with a scripted finger, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/sushi_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100 unless
# given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; on the home menu the restaurant's icon and its tile; the
# loader brings the restaurant in at the door (the first visit: the home button waits); a finger
# slides the view on from the door past its empty corner to the fridge; the right corner arrow
# steps on to the bench; the radio is tapped (next station); the bench's hot-plate button zooms
# into the frying pan and the back button zooms out again; the left corner arrow leads to the
# fridge, a slide back to the serving counter and its left arrow to the door, where the home button
# now shows and goes home.
# OUT_DIR gets frame-NNNNN.png and log.txt. Needs a built app (tools/build.sh build pipkin). The
# taps are timed in frames: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);620:603,630;720:1003,418;780:1003,418"
taps="$taps;1300:900,400>380,400/12"      # slide on from the door: the fridge
taps="$taps;1600:1196,384"                # the right corner arrow: the bench
taps="$taps;1900:832,410"                 # the radio
taps="$taps;2100:484,620"                 # the hot-plate button: into the frying pan
taps="$taps;2500:84,636"                  # the back button: out to the bench
taps="$taps;2900:84,384"                  # the left corner arrow: the fridge
taps="$taps;3200:380,400>900,400/12"      # slide back: the serving counter
taps="$taps;3500:84,384"                  # the left corner arrow: the door
taps="$taps;3900:72,72"                   # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$root/build/app/pipkin" --headless --frames 4200 --seed 1 \
  --screenshot-every "$every" "$out" --taps "$taps" > "$out/log.txt" 2>&1
echo "sushi_session: pictures and log in $out"
