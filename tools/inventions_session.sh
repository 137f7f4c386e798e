#!/usr/bin/env bash
# Plays a first visit to the inventions workshop headless with a scripted mouse, from a fresh data
# folder, keeping every N-th frame to look at:
#   tools/inventions_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar or ja)
# The run: the grown-up's get-started (gate passed with a year forty years back), the home menu's
# workshop icon and its tile; the camera flies to the grid of levels and the new-level tile opens the
# first level on the island. The camera pans down to the jump man, who plays the one-time tutorial
# (he walks, turns, builds two pillars and falls down stairs) and is given his controls; used a
# little (walk, jump, the lever), they bring in the row of machines, whose first button selects the
# furry ball, which is rolled with the ball control (bottom right) up and then left, painting the
# ground. Back saves the level with its thumbnail and
# returns to the grid, where the saved level's tile (the second slot) opens the same world again;
# back once more, then the grid's delete mode, the tile's delete button twice (armed, then gone),
# and the home button leaves for the home menu.
# OUT_DIR gets frame-NNNNN.png, log.txt and audio.txt (the audio trace); the script ends by checking
# the sounds the run must play. Needs a built app (tools/build.sh build pipkin). The taps
# are timed in frames for a 1280 x 720 window: run it while the machine is quiet and look at the
# pictures.
source "$(dirname "$0")/session_start.sh"
taps="$(first_run_taps);700:933,630;800:1003,418;860:1003,418;920:1003,418" # get started, the icon, the tile
taps="$taps;1500:387,228"                                                    # the new-level tile
taps="$taps;2650:1195,527;2700:1195,527;2750:1195,360;2800:1195,360"        # after the tutorial: walk twice, jump twice
taps="$taps;2900:315,628>400,628/30"                                         # the lever: a turn; the row comes in
taps="$taps;3000:640,645"                                                    # the row opened
taps="$taps;3100:440,680"                                                    # the ball's button
taps="$taps;3300:1061,586>1061,420/90;3500:1061,586>915,586/90"              # roll the ball: up, then left
taps="$taps;3800:66,60"                                                      # back: saved, to the grid
taps="$taps;4400:640,229"                                                    # the saved level's tile
taps="$taps;5300:66,60"                                                      # back again
taps="$taps;5900:1214,669;6100:745,124;6250:745,124"                         # delete mode; the tile's delete, twice
taps="$taps;6700:66,60"                                                      # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 7300 --seed 1 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "inventions_session: pictures and log in $out"
# The ball's rolling, from its own source; the grid's and the level's music and the buttons' press
# are played through the workshop's sound player and music, which no scene of it places yet.
check_sounds "$out/audio.txt" footstep1 jumping blockPlacedVertical falling landing ballRolling
known_missing "$out/audio.txt" "the workshop places its audio" MenuMusic 'Track[0-9]' buttonPressed
