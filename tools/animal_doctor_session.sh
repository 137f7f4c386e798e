#!/usr/bin/env bash
# Plays a visit to the animal doctor headless with a scripted mouse, from a fresh data folder,
# keeping every N-th frame to look at:
#   tools/animal_doctor_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures,
# 100 unless given; LANGUAGE: en unless given, e.g. ar)
# The run: the grown-up's get-started; on the home menu the animal doctor's paw icon and its tile
# (the game turns the window portrait, 720 x 1280); the menu's Play; in the waiting room the row is
# dragged left and back, the cat tapped (it cheers; the curtain closes on it); the treatment's
# stand-in's play button leads through the stars to the feeding's stand-in, whose clouds bring the
# child back to the waiting room with the cat healed; the home button goes home. Then the same
# icon and tile again, Play again, and home.
# OUT_DIR gets frame-NNNNN.png and log.txt. Needs a built app (tools/build.sh build pipkin). The
# taps are timed in frames: run it while the machine is quiet and look at the pictures.
source "$(dirname "$0")/session_start.sh"
# The paw icon, then its tile's play button twice.
into_game() {
  local at=$1
  echo "$at:301,630;$((at + 100)):1003,418;$((at + 160)):1003,418"
}
taps="$(first_run_taps);$(into_game 620)"
taps="$taps;1300:360,370"                                  # the menu's Play
taps="$taps;2000:600,900>100,900/40;2300:100,900>600,900/40" # the row dragged along and back
taps="$taps;2600:130,960"                                  # the cat
taps="$taps;3400:360,640"                                  # the treatment's stand-in: done
taps="$taps;4400:90,90"                                    # home
taps="$taps;$(into_game 4700)"                             # in again
taps="$taps;5400:360,370"                                  # Play again
taps="$taps;6200:90,90"                                    # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$root/build/app/pipkin" --headless --frames 6600 --seed 1 \
  --screenshot-every "$every" "$out" --taps "$taps" > "$out/log.txt" 2>&1
echo "animal_doctor_session: pictures and log in $out"
