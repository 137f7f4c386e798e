#!/usr/bin/env bash
# Plays a first visit to the inventions workshop headless with a scripted mouse, from a fresh data
# folder, keeping every N-th frame to look at:
#   tools/inventions_session.sh OUT_DIR [EVERY] [LANGUAGE]   (EVERY: frames between pictures, 100
# unless given; LANGUAGE: en unless given, e.g. ar or ja)
# The run: the grown-up's get-started (gate passed with a year forty years back), the home menu's
# workshop icon and its tile; the camera flies to the grid of levels and the new-level tile opens a
# level on the island. The camera pans down to the furry ball, which is rolled with the ball control
# (bottom right) up and then left, painting the ground. The bar's toggle opens the row of machines
# and its middle button chooses that machine; the paint button opens the colour wheel, where an outer
# and an inner swatch are tapped and a tap beyond the rings closes it; the photo button takes a
# photo, and a tap on its frame closes it. Back saves the level with its thumbnail and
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
taps="$taps;2300:1061,586>1061,420/90;2500:1061,586>915,586/90"              # roll the ball: up, then left
taps="$taps;2700:640,647;2800:640,683"                                       # the bar's row, its middle machine
taps="$taps;2900:232,78;3000:784,335;3100:520,381;3200:884,360"              # the wheel: a colour, another, closed
taps="$taps;3300:366,78;3700:640,360"                                        # a photo, framed, closed
taps="$taps;3900:66,60"                                                      # back: saved, to the grid
taps="$taps;4500:640,229"                                                    # the saved level's tile
taps="$taps;5400:66,60"                                                      # back again
taps="$taps;6000:1214,669;6200:745,124;6350:745,124"                         # delete mode; the tile's delete, twice
taps="$taps;6800:66,60"                                                      # home
PIPKIN_HOME="$home" LANGUAGE="$language" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "${pipkin[@]}" --headless --frames 7400 --seed 1 \
  --screenshot-every "$every" "$out" --audio-trace "$out/audio.txt" --taps "$taps" > "$out/log.txt" 2>&1
echo "inventions_session: pictures and log in $out"
# The ball's rolling, from its own source; the menu's music and the ball's track, through the
# workshop's music in each scene. The controls' press is the other machines' (they have buttons).
check_sounds "$out/audio.txt" ballRolling MenuMusic 'Track0'
known_missing "$out/audio.txt" "the row has machines with buttons" buttonPressed
